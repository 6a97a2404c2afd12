// The home screen: its top bar, play buttons and side buttons.
import {
    art, badge, bob, button, circle, fade, glow, goldKey, icon, inner, jigsawPiece, linear, lit, metal, part, picture, pulse,
    rect, roundButton, sheet, shineSweep, shownAt, skeleton, sparkle, sparkleBurst, star, sway, symbol, texts, twinkles, wiggle,
} from '#kit';
import { ace } from '../shell/logo.js';
import { wheelFace, wheelPointer } from './offers.js';

// The band is tall enough to fill the room under a cut-out too; its lowest 12 pixels are its shadow.
picture(
    'AlertLayer/HomeLayerTopBG.png',
    shownAt(1.6, art(
        768, 192,
        rect(0, 180, 768, 12, linear([fade('black', 0.35), fade('black', 0)])),
        rect(0, 0, 768, 180, linear(['#082c3d', [0.45, '#0b3d52'], '#14607a'])),
        rect(0, 175, 768, 5, linear(['#fff0a8', '#c98a1e'])),
    )),
);

const red = '#d6202f';
const black = '#1b2433';
const oneCard = art(120, 100, ace('heart', red).fit(66, 91).at(60, 50, { rotate: -6 }));
const threeCards = art(
    120, 100,
    [['club', black, -20], ['diamond', red, 0], ['spade', black, 20]].map(([suit, color, rotate]) =>
        ace(suit, color).fit(58, 80).at(60 + rotate * 0.95, 48 + Math.abs(rotate) * 0.25, { rotate }),
    ),
);

const chosen = art(
    192, 104,
    inner(192, 104, 0, 46, '#14561c'),
    inner(192, 104, 2, 46, linear(['#4cb843', '#1f7d2a'])),
    inner(192, 104, 3.5, 46, { stroke: fade('white', 0.45), width: 2 }),
);

const calendar = art(
    84, 84,
    rect(5, 12, 74, 70, { fill: fade('black', 0.25), r: 12 }),
    rect(5, 8, 74, 70, { fill: linear(['#ffffff', '#f7ecd4']), stroke: '#7a3507', width: 2.5, r: 12 }),
    `<path d="M6 30V20Q6 9 17 9H67Q78 9 78 20V30Z" fill="${red}"/>`,
    [25, 59].map((x) => rect(x - 4, 1, 8, 18, { fill: metal('silver'), stroke: '#7a3507', width: 1.5, r: 4 })),
    icon('crown', 48).at(42, 53),
);

const bars = art(
    48, 48,
    [[4, 18], [19, 30], [34, 42]].map(([x, tall]) => rect(x, 44 - tall, 11, tall, { fill: 'white', r: 3 })),
);

const shadowed = (name, size) => icon(name, size, { shadow: true });
const checklist = art(100, 100, shadowed('clipboard', 92), roundButton(42, 'green', 'check').at(74, 74));

sheet('HomeLayer/HomeLayer', {
    itemBg_min: roundButton(80, 'blue'),
    statistics: bars.scaled(0.78),
    seting: symbol('gear', 46),

    btn_gray: art(412, 116, inner(412, 116, 0, 52, fade('#062430', 0.9)), inner(412, 116, 1.5, 52, { stroke: metal('gold'), width: 3 })),
    select1: chosen,
    select2: chosen,
    '1cardIcon': oneCard,
    '3cardIcon': threeCards,
    '1cardIcon_1': oneCard.faded(0.6),
    '3cardIcon_1': threeCards.faded(0.6),
    btn_green: button(493, 140, 'green'),
    btn_yellow: button(493, 117, '#f7a418'),
    challengeIcon: calendar,

    themeIcon: shadowed('artist-palette', 86),
    missionIcon: checklist,
    missionIcon1: art(100, 100, shadowed('clipboard', 92), shadowed('wrapped-gift', 56).at(72, 72)),
    rankedMatchHomeIcon: shadowed('crossed-swords', 88),
    redudavuvPassHomeIcon: art(104, 100, shadowed('admission-tickets', 92).at(50, 46, { rotate: -14 }), goldKey(70).at(58, 54)),
    merge1: art(96, 90, shadowed('seedling', 46).at(22, 58), shadowed('sunflower', 78).at(56, 42)),
    numBg: art(128, 38, inner(128, 38, 0, 19, '#082c3d'), inner(128, 38, 1.2, 19, { stroke: metal('gold'), width: 2.4 })),
    countMark: badge(46),

    spinBg: art(104, 104, circle(52, 52, 51, '#062430')),
    spinProgress: art(104, 104, circle(52, 52, 45, { stroke: '#7dff5a', width: 9 })),
    spinCircle: wheelFace(76),
    spinIcon: wheelPointer.scaled(0.85),
    homeSpinItem: art(56, 56, star(28, 29, 25, { fill: lit('gold'), stroke: '#7a3507', width: 2.5 })),
});

const cup = shadowed('trophy', 84);
skeleton(
    'GameEffect/CupItem/CupItem',
    { idle: 4 },
    part(cup, { y: -40, pivot: [0.5, 1] }, wiggle(7, { at: 1.6, length: 0.8 })),
    shineSweep(cup, { at: 0.6, y: 2 }),
    twinkles({ size: 28, points: [[-30, 28], [32, 14]] }),
);

skeleton(
    'GameEffect/PuzzleItem/PuzzleItem',
    { idle: 3 },
    part(jigsawPiece(66, '#ffd23f'), { x: -15, y: -10, rotation: -12 }, sway(4)),
    part(jigsawPiece(66, '#7be85f'), { x: 15, y: 14, rotation: 14 }, [bob(4), pulse(1.05)]),
    twinkles({ size: 26, points: [[-24, 28], [30, -22]] }),
);

skeleton(
    'MapEffect/HomePlayLight/HomePlayLight',
    { active: 1.3 },
    part(glow(128, '#eaffb0'), { alpha: 0, additive: true, scale: 4 }, {
        alpha: [[0.3, 0], [0.45, 0.7], [1.2, 0]],
        scale: [[0.3, 1, 0.3], [1.2, 1.5, 0.55, 'out']],
    }),
    shineSweep(button(493, 140).scaled(0.5), { at: 0.65, length: 0.55, scale: 2 }),
    [-150, 150].map((x) => sparkleBurst({ x, at: 0.35, length: 0.9, radius: 150, count: 9, seed: 200 + x, art: sparkle(44) })),
);

texts({
    HomeBottomItem_1Card: '1 Card | 翻一张 | 翻一張 | 1 карта | 1 carta | 1 Karte | 1 carte | 1 carta | 1 karta | 1 carta | 1 kaart | 1枚めくり | 1장 | 1 lá',
    HomeBottomItem_3Card: '3 Cards | 翻三张 | 翻三張 | 3 карты | 3 cartas | 3 Karten | 3 cartes | 3 cartas | 3 karty | 3 carte | 3 kaarten | 3枚めくり | 3장 | 3 lá',
    HomeBottomItem_Play: 'Play | 开始 | 開始 | Играть | Jogar | Spielen | Jouer | Jugar | Graj | Gioca | Spelen | プレイ | 플레이 | Chơi',
    HomeBottomItem_Challenge: 'Challenge | 每日挑战 | 每日挑戰 | Вызов дня | Desafio | Tages-Challenge | Défi du jour | Reto diario | Wyzwanie | Sfida | Uitdaging | チャレンジ | 일일\u00a0도전 | Thử\u00a0thách',
});
