// The two reward wheels: a fairground one at home, and a jewelled one on the table.
import {
    art, circle, closeButton, coin, coinPile, darken, digits, fade, flash, flicker, glow, icon, inner, lettering, lighten, line, lit,
    metal, part, path, perLanguage, picture, polar, radial, ribbon, rotatingRays, sheet, skeleton, sparkle,
    sparkleBurst, star, symbol, times, twinkles, wand, well,
} from '#kit';

const [faceRadius, ringRadius, bulbCount] = [300, 346, 18];
const bulbPlaces = (centre) => times(bulbCount, (index) => polar(centre, centre, 322, ((index + 0.5) * 360) / bulbCount));

function face(colors) {
    const r = faceRadius;
    const edge = (index) => polar(r, r, r, index * 60 - 30);
    const wedge = (index) => path(`M${r} ${r}L${edge(index)}A${r} ${r} 0 0 1 ${edge(index + 1)}Z`, colors[index % colors.length]);
    const depth = radial([[0.15, fade('black', 0.3)], [0.45, fade('black', 0)], [0.72, fade('white', 0.2)], [0.92, fade('white', 0)], [1, fade('black', 0.35)]]);
    const spoke = (index) => [line(r, r, ...edge(index), '#8a5210', 9), line(r, r, ...edge(index), '#ffdf7a', 5)];
    return art(2 * r, 2 * r, times(6, wedge), circle(r, r, r, depth), times(6, spoke));
}

function rim(color, stud) {
    const r = ringRadius;
    return art(2 * r, 2 * r, circle(r, r, r, '#5c300a'), circle(r, r, r - 2, metal('gold')), circle(r, r, r - 10, lit(color)),
        circle(r, r, faceRadius + 8, metal('gold')), bulbPlaces(r).map(stud));
}

const bulb = ([x, y]) => [circle(x, y, 11, '#7c470e'), circle(x, y, 9, radial(['#fffdf0', '#ffcf57']))];
const jewel = ([x, y], index) => (index % 2 ? star(x, y, 12, metal('gold')) : [circle(x, y, 10, metal('gold')), circle(x, y, 7, radial(['white', '#43d7f5'], [0.35, 0.3, 0.6]))]);

const hub = (color, sign) =>
    art(132, 132, circle(66, 66, 58, '#6b3a0c'), circle(66, 66, 56, metal('gold')), circle(66, 66, 44, lit(color)), sign).shadowed({ y: 3, blur: 4 });

const pointer = (color) =>
    art(84, 100, path('M42 94L14 50A32 32 0 1 1 70 50Z', { fill: metal('gold'), stroke: '#6b3a0c', width: 3 }),
        circle(42, 35, 19, radial([lighten(color, 0.6), color, darken(color, 0.3)], [0.35, 0.3, 0.7]))).shadowed({ y: 3, blur: 2 });

const prizes = [
    coinPile(116, 1),
    coinPile(122, 2),
    wand(120),
    art(110, 100, coin(72).at(38, 52, { rotate: -12 }), coin(72).at(72, 60, { rotate: 10 })),
    coinPile(130, 3),
    art(150, 120, wand(112).at(54, 60, { rotate: -28 }), wand(112).at(96, 64)),
];

function wheel(name, ringName, { color, wedges, stud, sign, title, extras }) {
    picture(`AlertLayer/${name}BG.png`, face(wedges));
    picture(`AlertLayer/${ringName}.png`, rim(color, stud));
    sheet(`AlertLayer/${name}`, {
        titleBg: ribbon(640, 140, color),
        close: closeButton(76),
        hub: hub(color, sign),
        spinCursor: pointer(color),
        ...Object.fromEntries(prizes.map((prize, index) => [`bonusItem${index + 1}`, prize])),
        ...digits('gold/', { size: 96, color: 'white', signs: { '+': '+' } }),
        ...perLanguage(`${name}/LuckySpin_Tiltle`, title, (words, language) => lettering(words, { size: 62, language, maxWidth: 420 })),
        ...extras,
    }, { texture: 'webp' });
}

const fairground = ['#e8483f', '#1f9ad6', '#8f4bd8', '#2fa84f', '#f08a1d', '#e24f9a'];

wheel('GameOverSpinLayer', 'GameOverSpinLightBG', {
    color: 'ruby',
    wedges: fairground,
    stud: bulb,
    sign: symbol('star', 56, 'gold'),
    title: 'GameOver_SpinTitle',
    extras: {
        gouBg: art(60, 60, inner(60, 60, 2, 14, metal('gold')), inner(60, 60, 6, 14, '#0c2733')),
        gou: symbol('check', 46, '#7df06a'),
    },
});

wheel('LuckySpinLayer', 'LuckySpinLightBG', {
    color: '#5a2bb0',
    wedges: ['#7b45d6', '#1b93b8'],
    stud: jewel,
    sign: icon('four-leaf-clover', 66),
    title: `Lucky Spin | 幸运转盘 | 幸運轉盤 | Колесо удачи | Giro da sorte | Glücksrad | Roue de la chance | Giro de la suerte
        | Koło szczęścia | Giro fortunato | Geluksrad | ラッキースピン | 행운의 룰렛 | Vòng\u00a0quay may\u00a0mắn`,
});

picture('AlertLayer/GameOverSpinShadowBG.png', art(200, 200, circle(100, 100, 100, '#080418')));

const smallWheel = art(692, 692, rim('ruby', bulb), face(fairground), hub('ruby', symbol('star', 56, 'gold')),
    prizes.map((prize, index) => prize.at(...polar(346, 346, 200, index * 60), { rotate: index * 60, scale: 1.15 })),
    pointer('ruby').at(346, 50));
const winningCard = (suit, color) => art(76, 108, inner(76, 108, 0, 10, '#26323c'), inner(76, 108, 2, 10, 'white'), symbol(suit, 50, color));

picture('AlertLayer/spinHelpBG.png', art(600, 530, well(600, 530, { radius: 28 }), glow(480).at(380, 220, { opacity: 0.5 }),
    smallWheel.at(380, 215, { scale: 0.56 }),
    winningCard('spade', '#1d2430').at(72, 400, { rotate: -16 }), winningCard('heart', '#d42330').at(164, 400, { rotate: 16 }),
    icon('trophy', 140, { shadow: true }).at(118, 436),
    path('M92 318Q84 220 146 186', { stroke: '#ffdc55', width: 12 }), path('M112 172L156 180L140 222', { stroke: '#ffdc55', width: 12 }),
    coinPile(130, 3).at(420, 456), wand(110).at(524, 452), sparkle(46).at(330, 470), sparkle(40).at(70, 80)));

// The bulbs of the rim chase one another.
skeleton('GameEffect/GameOverSpinLight/GameOverSpinLight', { GameOverSpinLight: 1.2 },
    ...bulbPlaces(0).map(([x, y], index) => part(glow(76, '#fff3b8'), { x, y, additive: true }, flicker(0, { phase: (index % 3) / 3 }))));

skeleton('GameEffect/LuckySpin/LuckySpin', { LuckySpin: 4 },
    rotatingRays({ size: 480, count: 14, scale: 1.6 }),
    twinkles({ count: 9, width: 560, height: 560, size: 64 }));

// Fireworks beyond the rim. The game draws this one at 0.625.
const rockets = [[-270, 320, '#ffd75e'], [285, -310, '#6fe3ff'], [280, 330, '#ff8ad0'], [-285, -300, '#9dff8a']];
skeleton('GameEffect/LuckySpin/LuckySpin_FireFlower', { LuckySpin_FireFlower: 2.8 },
    part(null, {
        scale: 1.6,
        children: rockets.flatMap(([x, y, color], index) => [
            flash({ x, y, color, at: index * 0.55, size: 220 }),
            sparkleBurst({ x, y, color, at: index * 0.55, length: 1.1, count: 18, radius: 150, seed: index + 1 }),
        ]),
    }));
