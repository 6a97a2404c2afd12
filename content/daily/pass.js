// The pass season: its screen, its help and its notices.
import { art, bar, barTrack, bubble, bubbleTail, circle, closeButton, coinPile, darken, digits, ellipse, fade, goldKey, icon, lighten, linear, metal, panel, path, picture, plate, radial, rays, rect, ribbon, roundButton, sheet, shownAt, sparkle, symbol, wand } from '#kit';
import { face, helpArrow } from '../dialogs/pieces.js';
import { banner } from './banner.js';
import { rewardChest } from './boxes.js';

const thing = (name, size) => icon(name, size, { shadow: true });
const daySky = ['#2f9be0', '#c9f0ff'];

/** Meadows that rise from the bottom of a picture of that size. */
const hills = (w, h, color = '#58b84a') => [
    ellipse(0.15 * w, h, 0.45 * w, 0.42 * h, lighten(color, 0.2)),
    ellipse(0.9 * w, h, 0.45 * w, 0.48 * h, lighten(color, 0.08)),
    ellipse(0.5 * w, 1.1 * h, 0.7 * w, 0.36 * h, color),
];

picture(
    'AlertLayer/RedudavuvPassLayerTopBG.webp',
    art(
        768, 340,
        rect(0, 0, 768, 340, linear(daySky)),
        rays(900, 'white').faded(0.5).at(384, 150),
        [icon('cloud', 130).at(190, 60), icon('cloud', 100).at(590, 70)],
        hills(768, 340),
        [thing('castle', 170).at(100, 195), thing('deciduous-tree', 130).at(690, 195)],
        [coinPile(110, 3).at(262, 172), thing('gem-stone', 70).at(590, 186)],
        rewardChest(210, 'red', true).at(384, 118),
        goldKey(120).at(516, 140),
        ribbon(640, 118, '#ffd977').at(384, 270),
    ),
);

export const levelBadge = (size, color) =>
    art(
        100, 100,
        circle(50, 52, 47, darken(color, 0.6)),
        circle(50, 49, 47, metal(color === 'gold' ? 'gold' : 'silver')),
        circle(50, 49, 39, { fill: radial([lighten(color, 0.5), color], [0.4, 0.3, 0.8]), stroke: darken(color, 0.4), width: 2 }),
    ).fit(size);

const stripe = (color) => art(24, 24, rect(0, 0, 24, 24, linear([darken(color, 0.25), lighten(color, 0.3), darken(color, 0.25)], [0, 0, 1, 0])));
const tickStroke = (stroke, width) => path('M12 36L29 53L62 14', { stroke, width });

sheet('AlertLayer/RedudavuvPassLayer', {
    bg: art(768, 24, rect(0, 0, 768, 24, linear(['#134a7c', [0.499, '#1a5f96'], [0.501, '#4f3590'], '#3a2470'], [0, 0, 1, 0]))),
    menuBG: shownAt(1.6, art(768, 124, rect(0, 0, 768, 124, linear(['#17667d', '#0d3c4c'])), rect(0, 0, 768, 6, metal()), rect(0, 118, 768, 6, metal()))),
    menuProgressBG: shownAt(1.6, barTrack(300, 48)),
    menuProgress: bar(96, 34, darken('green', 0.1)),
    key: goldKey(88),
    curLv: levelBadge(80, '#1d5fb0'),
    timeBG: barTrack(250, 60),
    help: roundButton(84, 'blue', 'help'),
    closeRed: closeButton(),
    line: shownAt(1.6, art(768, 10, rect(0, 1, 768, 8, linear(['#fff6b8', 'gold', '#c9790c'])))),
    itemIlne: art(720, 3, rect(0, 0, 720, 3, fade('white', 0.13))),
    itemProgressBG: stripe('#10243f'),
    itemProgress: stripe('gold'),
    gold: coinPile(116, 2),
    magic: wand(110),
    caidai: ribbon(180, 62),
    gou: art(74, 66, tickStroke('#0d4a1a', 20), tickStroke('white', 15), tickStroke('#3fc43a', 10)),
    guideBg: bubble(96, 96),
    guideTi: bubbleTail(44, 28),
    ...digits('levelNum/', { size: 36, color: 'white', outline: '#0b2a4a', signs: { A: '/' } }),
    ...digits('rewardNum/', { size: 42, color: 'white', outline: '#3a2410' }),
    ...digits('yellowNum/', { size: 40, color: 'gold', signs: { '+': '+' } }),
});

picture('AlertLayer/PassLastItemBg.png', shownAt(1.6, panel(600, 330, { color: 'ivory', header: 84, accent: '#ffd977', radius: 34 })));

const card = (suit, number) => face(suit, number).scaled(0.85);

sheet('AlertLayer/RedudavuvPassHelpLayer', {
    icon1: art(200, 180, card('Hearts', 13).at(62, 84, { rotate: -14 }), card('Spades', 1).at(106, 80, { rotate: 8 }), goldKey(110).at(142, 124)),
    icon2: art(200, 180, levelBadge(130, 'gold').with(symbol('up', 76, '#a8480a')).at(116, 76), goldKey(120).at(62, 118)),
    icon3: art(200, 180, rewardChest(170, 'red', true).at(96, 86), wand(84).at(158, 132)),
    arrows: helpArrow(),
});

picture(
    'Activity2/RedudavuvPassBG.png',
    banner(daySky, hills(600, 376), thing('castle', 170).at(100, 190), coinPile(130, 3).at(160, 295), rewardChest(270, 'red', true).at(310, 190), goldKey(170).at(490, 170), wand(110).at(480, 295)),
);
picture(
    'Activity2/RedudavuvPassEndBg.png',
    banner(['#3a2470', '#ff9f5a'], hills(600, 376, '#2f6b4a'), thing('castle', 170).at(100, 190), thing('crescent-moon', 90).at(500, 80), rewardChest(240, 'red').at(310, 225), thing('hourglass-done', 140).at(490, 270), sparkle(40).at(220, 60)),
);

// The leftovers notice wears the same panel and ruby title band as the other season notices, with room for the rewards.
picture('Activity2/Activity2EndClaimBg.png', shownAt(1.6, panel(680, 1080, { header: 118 })));

sheet('Activity2/Activity2EndClaimLayer', {
    hero: banner(['#3a2470', '#ff9f5a'], hills(600, 376, '#2f6b4a'), thing('crescent-moon', 80).at(520, 70), sparkle(40).at(90, 70),
        thing('castle', 130).at(80, 230), thing('hourglass-done', 110).at(530, 280),
        rewardChest(250, 'red', true).at(300, 210), coinPile(120, 3).at(196, 300), wand(110).at(410, 292, { rotate: 18 }), sparkle(46).at(330, 90)),
    itmeBg: shownAt(1.6, plate(186, 217, { color: '#4f3590', rim: '#d9a63a', radius: 26 })),
    gold: coinPile(130, 3),
    magic: wand(120),
});
