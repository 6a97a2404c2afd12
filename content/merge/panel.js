// The merge panel, its board and its pop-ups.
import {
    art, badge, bar, bubble, bubbleTail, button, chest, coin, digits, fade, icon, inner, lettering, linear, metal, panel,
    perLanguage, picture, pictures, plate, rect, sheet, shownAt, spinner, times, videoIcon, well, circle,
} from '#kit';
import { garden } from './garden.js';
import { baseChain, bolt, gemChain, goldChain, piece } from './items.js';

// The top 50 pixels stay clear, for the counters.
const frame = panel(700, 1236, { header: 118, accent: '#6a35c2' });
picture('AlertLayer/MergeLayerBG.png', shownAt(1.6, art(700, 1286, frame.at(350, 668))));
picture(
    'AlertLayer/MergeTopBG.webp',
    garden(678, 274).with(
        rect(0, 214, 678, 60, fade('#07301f', 0.72)),
        rect(0, 269, 678, 5, linear(['#fff1b0', 'gold', '#a8650f'])),
    ),
);

const description = perLanguage('AlertLayer/Merge/mergeDec/mergeDec', 'Merge_Start_Hint', (words, language) =>
    lettering(words, { size: 32, color: 'white', outline: '#07301f', font: 'bold', maxWidth: 640, language }),
);
pictures(description);

const [boardSize, step] = [586, 110.4];
const tile = (dark) =>
    art(
        110,
        110,
        inner(110, 110, 2, 16, dark ? '#b99a62' : '#c9ad78'),
        inner(110, 107, 2, 16, linear(dark ? ['#ead3a2', '#dfc38c'] : ['#fbf0d2', '#f1dfb4'])),
    );
const board = art(
    boardSize,
    boardSize,
    inner(boardSize, boardSize, 0, 28, '#4a2408'),
    inner(boardSize, boardSize, 2, 28, linear(['#c98a45', '#96592a'])),
    inner(boardSize, boardSize, 12, 30, '#6b3f1a'),
    times(25, (index) =>
        tile(index % 2).at(boardSize / 2 + ((index % 5) - 2) * step, boardSize / 2 + (Math.floor(index / 5) - 2) * step),
    ),
);

const numbered = (name, arts) => Object.fromEntries(arts.map((drawing, index) => [`${name}_${index + 1}`, drawing]));
const onBoard = (drawing) => piece(drawing, 92);
const medal = (drawing) =>
    art(58, 58, circle(29, 29, 27, { fill: '#0b3a49', stroke: '#5b97a6', width: 2 }), drawing.fit(42).greyed().faded(0.6));
const speech = (w, h) => art(w, h + 18, bubble(w, h, { radius: 22 }).at(w / 2, h / 2), bubbleTail(36, 24).at(w / 2, h + 6));
const offerButton = (color) => button(102, 98, color, { radius: 20 });

sheet('AlertLayer/MergeLayer', {
    tileBg: board,
    tile: tile(false),
    tileDark: tile(true),
    ...numbered('base', baseChain.map(onBoard)),
    ...numbered('gold', goldChain.map(onBoard)),
    ...numbered('gem', gemChain.map(onBoard)),
    ...numbered('gray', baseChain.map(medal)),
    highLevel: art(110, 110, icon('crown', 42, { outline: '#8a4a08' }).at(24, 86, { rotate: -14 })),
    ...digits('yellowNum/', { size: 28, color: 'white', outline: '#0d3558', signs: { X: ':' } }),

    proggressBottomBG: art(640, 68, inner(640, 68, 0, 34, metal()), inner(640, 68, 3, 34, '#082b38')),
    proggressStartBG: art(16, 16, circle(8, 8, 6.5, { fill: metal(), stroke: '#8a4a08', width: 1.5 })),
    progressBg: well(60, 18, { color: '#2a6a7c', opacity: 1, radius: 9 }),
    progress: bar(60, 18),

    btnMagic: bolt(76),
    redPoint: badge(68),

    bubbleVideo: speech(240, 122),
    bubbleVideo2: speech(132, 122),
    bubbleBlueBtn: offerButton('blue').with(videoIcon(62, 'blue').at(51, 43)),
    bubbleGreenBtn: offerButton('green').with(coin(46).at(51, 32)),
    adBtn: art(102, 98, inner(102, 98, 0, 20, fade('#0d3558', 0.85))),
    loading: spinner(56),

    MaxTextBg: speech(250, 140),
    maxLvBtn: button(190, 72),
    TextTipsBG: plate(680, 110, { color: '#0b3442', radius: 36, rim: '#d9a63a' }),
    tipsBg: bubble(560, 130),
    tipsIcon2: chest(100, { open: true }),
});
