// The merge event's dialogs: its start, missing plays, and the announcement.
import { coinPile, digits, halo, icon, picture, ribbon, sheet, shownAt, sparkle, wand } from '#kit';
import { framed, garden } from './garden.js';
import { baseChain, bolt, piece } from './items.js';

const growth = [[1, 100, 235], [4, 130, 345], [10, 230, 505]];
sheet('AlertLayer/ActivityCommon', {
    bg: shownAt(1.6, framed(
        garden(620, 370).with(
            halo(330).at(505, 190),
            icon('woman-fairy', 170, { shadow: true }).at(105, 235),
            growth.map(([level, size, x]) => piece(baseChain[level], size).at(x, 315, { anchor: [0.5, 1] })),
            sparkle(44).at(215, 150),
            sparkle(30).at(275, 120),
        ),
    )),
});

picture(
    'AlertLayer/MergeNotEnoughTopBG.webp',
    framed(
        garden(620, 390).with(
            halo(400).at(425, 190),
            icon('woman-fairy', 250, { shadow: true }).at(150, 250),
            bolt(120).at(330, 235, { rotate: -16 }),
            bolt(120).at(530, 235, { rotate: 16 }),
            bolt(210).at(428, 185),
        ),
    ),
);
sheet('AlertLayer/MergeNotEnoughLayer', { magicIcon: bolt(72) });

sheet('AlertLayer/MergeNewItemLayer', {
    ribbon: ribbon(720, 140, '#6a35c2'),
    ...Object.fromEntries(baseChain.map((drawing, index) => [`base_${index + 1}`, piece(drawing, 276)])),
    goldPile: coinPile(160, 3),
    magic: wand(140),
    mergeMagic: bolt(150),
    ...digits('GoldNum/', { size: 60 }),
});
