// The result of a won deal, and the day's wins.
import {
    art, badge, bar, barTrack, bitmapFont, chest, circle, coin, coinPile, fade, glow, icon, inner, jigsawPiece, linear, lit,
    metal, panel, perLanguage, polar, polygon, roundButton, sheet, shownAt, sparkle, symbol, times, wand,
} from '#kit';
import { doublingButton, face, fan, helpArrow, timesTwo, videoBadge } from './pieces.js';

const sand = '#e2dcb8';

export const resultRow = (w, h, color, rim) =>
    art(w, h, inner(w, h, 0, h, linear([fade(color, 0.96), fade(color, 0.86)])), inner(w, h, 1, h, { stroke: rim, width: 2 }));

const slices = ['red', 'gold', 'green', 'blue', 'purple', 'orange', 'pink', '#35c4c8'];
export const spinIcon = art(
    76, 76,
    circle(38, 38, 37, { fill: metal(), stroke: '#7a3f08', width: 1.5 }),
    slices.map((fill, index) => polygon([[38, 38], ...times(5, (step) => polar(38, 38, 31, 45 * (index + step / 4)))], fill)),
    circle(38, 38, 8, { fill: lit('gold'), stroke: 'white', width: 2 }),
);
export const puzzleIcon = jigsawPiece(76);

const winsPlate = panel(720, 160, { radius: 44, rim: 6 }).with(barTrack(562, 50).at(317, 109));

sheet('AlertLayer/GameOverLayer', {
    textBg: resultRow(600, 74, '#11495c', fade('gold', 0.55)),
    time: symbol('clock', 44, sand),
    steps: symbol('cards', 44, sand),
    else: symbol('star', 44, sand),
    else1: icon('crown', 54),
    ...perLanguage(
        'GameOverLayer/Bast',
        'BEST | 最佳 | 最佳 | РЕКОРД | RECORDE | REKORD | RECORD | RÉCORD | REKORD | RECORD | RECORD | ベスト | 최고 | KỶ LỤC',
        (words) => badge(44, words, { width: 120 }),
    ),
    SpinIcon: spinIcon,
    puzzleIcon,
    adBg: doublingButton,
    adGold: coinPile(116, 3),
    x2: timesTwo,
    ad: videoBadge,

    topBg: shownAt(1.6, winsPlate),
    progressBar: bar(60, 38, 'green'),
    boxBg: art(150, 150, glow(150).faded(0.8), circle(75, 75, 56, { fill: lit('#0d3f52'), stroke: metal(), width: 5 })),
    Box: chest(100, { color: 'ruby' }),
    boxOpen: chest(108, { color: 'ruby', open: true }),
    help: roundButton(52, 'blue', 'help'),
});

bitmapFont('GameText/GameTextY60', { keys: ['GameOver_Title'] });

sheet('AlertLayer/DailyWinHelpLayer', {
    icon1: art(200, 180, fan([face('Spades', 1), face('Hearts', 1), face('Clubs', 1)]).fit(200, 160), roundButton(64, 'green', 'check').at(160, 140)),
    icon2: art(200, 180, chest(120, { color: 'ruby' }).at(100, 64), barTrack(190, 40).at(100, 150), bar(124, 30).at(72, 150)),
    icon3: art(200, 190, glow(190), chest(150, { color: 'ruby', open: true }).at(100, 112), coin(52).at(44, 44), wand(76).at(158, 46), sparkle(36).at(100, 22)),
    arrows: helpArrow(),
});
