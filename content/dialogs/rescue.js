// Help for a stuck deal: the rescue, the gift, the wand shop, and the beginner's prompt.
import {
    art, button, digits, glow, icon, inner, lettering, panel, picture, roundButton, sheet, shownAt, sparkle, symbol, wand,
} from '#kit';
import { cardBack, face, fan } from './pieces.js';

const stuckHand = fan([cardBack, face('Clubs', 7), face('Hearts', 12), cardBack], { step: 20 });
const glints = (...places) => places.map(([x, y, size]) => sparkle(size).at(x, y));

sheet('AlertLayer/NoMovesLayer', {
    MagicBg: shownAt(1.6, art(440, 330, stuckHand.scaled(1.1).at(220, 190), wand(270).at(230, 150), glints([70, 60, 50], [380, 70, 64], [400, 250, 40]))),
    ...digits('MagicNum/', { size: 92, signs: { '+': '+' } }),
});

sheet('AlertLayer/GetStuckLayer', {
    magicIcon: art(
        400, 360,
        icon('wrapped-gift', 190, { shadow: true }).at(100, 255, { rotate: -10 }),
        wand(310).at(210, 165),
        lettering('×5', { size: 110 }).at(305, 290),
        glints([70, 70, 56], [365, 170, 44]),
    ),
    cards: art(520, 340, glow(340).faded(0.55), stuckHand.scaled(1.35), roundButton(124, 'green', 'replay').at(260, 268)),
    checkBox: art(56, 56, inner(56, 56, 2, 14, { fill: '#0b2c3d', stroke: '#ffd766', width: 4 })),
    tick: symbol('check', 48, '#7dff6a'),
});

const wands = (count) =>
    art(150, 120, [[75, 0], [52, -22], [98, 20]].slice(0, count).reverse().map(([x, rotate]) => wand(104).at(x, 60, { rotate })));

picture('AlertLayer/ShopLayerBg.pvr.ccz', shownAt(1.6, panel(680, 790, { header: 118, accent: 'purple' })));
sheet('AlertLayer/ShopLayer', {
    Btn_Green: button(590, 140, 'green', { radius: 36 }),
    Btn_Yellow: button(590, 140, 'orange', { radius: 36 }),
    magic1: wands(1),
    magic2: wands(2),
    magic3: wands(3),
    hot: icon('fire', 62, { outline: true }),
    ...digits('goldNum/', { size: 66, signs: { '+': '+', x: '×' } }),
});
