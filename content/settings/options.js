// The settings list and the language list.
import { art, circle, fade, icon, inner, linear, metal, plate, rect, sheet, symbol, text, well } from '#kit';

const rowIcons = {
    sound: 'speaker-high-volume',
    hints: 'light-bulb',
    finger: 'backhand-index-pointing-up',
    moveTip: 'sparkles',
    autoCard: 'magnet',
    leftHand: 'raised-back-of-hand',
    noMoves: 'bell',
    speed: 'high-voltage',
    earthIcon: 'globe-showing-europe-africa',
    Save: 'cloud',
    statistics: 'bar-chart',
    howToPlay: 'open-book',
    support: 'envelope',
    privacy: 'locked',
    privacyOptions: 'shield',
    terms: 'scroll',
    quit: 'door',
};

const tile = (...layers) => art(76, 76, well(76, 76, { opacity: 0.45, radius: 20 }), ...layers);
const card = (w, h, ...layers) =>
    art(w, h, inner(w, h, 0, 6, { fill: '#fffdf5', stroke: '#7d6a48', width: 1.2 }), ...layers);
const smallCard = (suit, color) => card(28, 40, symbol(suit, 17, color));

const track = (fill, rim) =>
    art(124, 64, inner(124, 64, 0, 32, rim), inner(124, 64, 3, 32, fill));
const pill = (fill, rim) => art(174, 72, inner(174, 72, 0, 36, rim), inner(174, 72, 3, 36, fill));
const dark = linear(['#03170e', '#06261a']);
const separator = linear([fade('white', 0), [0.1, fade('white', 0.2)], [0.9, fade('white', 0.2)], fade('white', 0)], [0, 0, 1, 0]);

sheet('AlertLayer/SettingLayer', {
    ...Object.fromEntries(Object.entries(rowIcons).map(([frame, name]) => [frame, tile(icon(name, 54))])),
    drawThree: tile(
        smallCard('club', '#1c2330').at(24, 41, { rotate: -16 }),
        smallCard('diamond', 'red').at(38, 36),
        smallCard('spade', '#1c2330').at(52, 41, { rotate: 16 }),
    ),
    fontSize: tile(text('Aa', 38, 38, { size: 40, fill: 'ivory', font: 'bold' })),
    cardNumbers: tile(card(40, 56, text('7', 20, 28, { size: 44, fill: '#c8202f', font: 'bold' }))),

    line: art(724, 2, rect(0, 0, 724, 2, separator)),
    arrow: symbol('right', 40, '#ffe08a'),
    switchOn: track(linear(['#3fb52a', '#86e553']), metal('gold')).with(symbol('check', 28, '#12500f').at(35, 32)),
    switchOff: track(dark, '#5f9c80'),
    switchTopIcon: art(
        64,
        64,
        circle(32, 34, 26, fade('black', 0.3)),
        circle(32, 32, 25, { fill: linear(['#ffffff', '#eadcb8']), stroke: '#b79a5c', width: 1 }),
    ),
    switchOn1: pill(linear(['#b3263a', '#7c1426']), metal('gold')),
    switchOff1: pill(dark, '#2f7d5a'),
    tipsBar: well(700, 96, { opacity: 0.9, radius: 48 }),
});

sheet('AlertLayer/LanguageLayer', {
    selected: plate(732, 104, { color: '#12566b', radius: 24, rim: '#d9a63a' }),
    circle: art(60, 60, circle(30, 30, 26, { fill: dark, stroke: '#7fb89c', width: 3 })),
    selectedCircle: art(60, 60, circle(30, 30, 29, metal('gold')), symbol('check', 34, '#5a3308')),
});
