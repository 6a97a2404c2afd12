// The league screen, its help and its notices.
import {
    art, barTrack, blur, circle, digits, fade, icon, inner, lettering, line, linear, lit, metal, path, perLanguage,
    picture, plate, polygon, radial, rays, rect, ribbon, roundButton, row, seeded, sheet, shownAt, sparkle, spinner, suitPattern, times,
} from '#kit';
import { doublingButton, face, fan, helpArrow, timesTwo, videoBadge } from '../dialogs/pieces.js';
import { puzzleIcon, resultRow, spinIcon } from '../dialogs/result.js';
import { danEmblems } from './dans.js';
import { head } from './heads.js';

const navy = '#1d2957';
const goldEdge = (y) => rect(0, y, 768, 6, linear(['#fff1b0', 'gold', '#a8650f']));
const versus = lettering('VS', { size: 104, tight: true, italic: true }).padded(10);

/** Floodlights, bunting and a crowd, standing on the picture's bottom edge. */
function arena(w, h, bunting) {
    const random = seeded(11);
    const colors = ['red', 'gold', '#39c8f0', 'pink', '#58c04a'];
    const beam = (x, lean) => polygon([[x - 10, h], [x + 10, h], [x + lean + 80, 0], [x + lean - 80, 0]], linear([fade('white', 0), fade('#cfe0ff', 0.3)]));
    const pennant = (index) => {
        const x = 20 + index * 48;
        const y = bunting + 30 * Math.sin((Math.PI * (x % (w / 2))) / (w / 2));
        return polygon([[x - 17, y], [x + 17, y], [x, y + 36]], lit(colors[index % colors.length]));
    };
    const crowd = (y, fill, step) => times(Math.ceil(w / step) + 1, (index) => {
        const [x, top] = [index * step + random(-5, 5), y + random(-6, 6)];
        return [circle(x, top, 12, fill), rect(x - 19, top + 11, 38, 70, { fill, r: 15 })];
    });
    return art(
        w, h,
        rect(0, 0, w, h, linear(['#1b1f5e', '#4335a8', '#8a4fc8'])),
        blur(5, beam(w * 0.1, 150), beam(w * 0.9, -150), beam(w * 0.3, -120), beam(w * 0.7, 120)),
        times(26, () => sparkle(random(10, 26), 'white').at(random(0, w), random(0, h - 80), { opacity: random(0.4, 0.9) })),
        times(Math.floor(w / 48), pennant),
        crowd(h - 58, '#3a2c86', 36),
        crowd(h - 30, '#251f63', 44),
    );
}

const banner = arena(768, 480, 160).with(
    rays(420).faded(0.6).at(384, 370),
    icon('trophy', 116, { shadow: true }).at(384, 346),
    ribbon(520, 100).at(384, 440, { scale: 0.92 }),
);

const arrow = (color, rotate) => art(36, 36, path('M18 4L33 28H3Z', { fill: lit(color), stroke: 'white', width: 2.5 })).rotated(rotate);
const entrantPlate = (color, rim) => art(748, 125, plate(732, 115, { color, rim, radius: 26 }));

sheet('AlertLayer/RankedMatchLayer', {
    TopBg: shownAt(1.6, banner),
    bg1: shownAt(1.6, art(768, 236, rect(0, 0, 768, 230, linear(['#2c3c82', '#24316b'])), rect(0, 0, 768, 230, suitPattern()), goldEdge(0), goldEdge(224))),
    bg2: shownAt(1.6, art(768, 460, rect(0, 0, 768, 460, linear(['#1f56b8', '#4a2f96', '#a82648'], [0, 0, 1, 0])), rect(0, 0, 768, 460, linear([fade('black', 0), fade('black', 0.45)])), rect(0, 0, 768, 460, suitPattern()), goldEdge(0))),
    textBg: shownAt(1.6, plate(352, 128, { color: '#17204a', rim: '#d9a63a', radius: 26 })),
    icon: icon('crown', 52),
    close: roundButton(84, 'red', 'close'),
    help: roundButton(84, 'blue', 'help'),
    loading: spinner(52).tinted('white'),
    vs: versus,
    itemBg1: entrantPlate('#b9ec8a', '#f7d648'),
    itemBg2: entrantPlate('ivory', '#d8b57a'),
    numIcon: art(160, 68, rect(0, 5, 160, 58, { fill: '#2c3c82', r: 29 }), icon('trophy', 50).at(30, 34)),
    up: arrow('green', 0),
    down: arrow('red', 180),
    ...digits('Num/', { size: 33, color: 'white', outlineWidth: 1.5, signs: { '+': '+' } }),
});

const miniRow = (id, color, y) => [plate(176, 52, { color, radius: 14 }).at(100, y), head(id).at(44, y - 2, { scale: 0.36 }), line(78, y - 2, 134, y - 2, '#00000044', 8), icon('trophy', 32).at(164, y - 2)];
sheet('AlertLayer/RankedMatchHelpLayer', {
    icon1: art(210, 190, head(1).at(56, 58, { scale: 0.85 }), head(2).at(154, 132, { scale: 0.85 }), versus.at(105, 96, { scale: 0.55 })),
    icon2: art(200, 190, miniRow(1, '#b9ec8a', 38), miniRow(3, 'ivory', 96), miniRow(7, 'ivory', 154)),
    icon3: danEmblems.at(-1).fit(205),
    arrows: helpArrow(),
});

sheet('AlertLayer/RankedMatchOverLayer', {
    textBg: resultRow(680, 90, '#26336e', fade('white', 0.3)),
    textBg1: resultRow(680, 90, '#1c6038', 'gold'),
    crown: icon('crown', 54).padded(8).rotated(-28),
    SpinIcon: spinIcon,
    puzzleIcon,
    adBg: doublingButton,
    x2: row([icon('trophy', 96, { shadow: true }), timesTwo], 10),
    ad: videoBadge,
    ...perLanguage(
        'RankedMatchOverLayer/Fail',
        'Defeat | 惜败 | 惜敗 | Поражение | Derrota | Niederlage | Défaite | Derrota | Porażka | Sconfitta | Verloren | 敗北 | 패배 | Thua\u00a0cuộc',
        (words, language) => lettering(words, { language, size: 66, color: 'white', maxWidth: 420 }),
    ),
});

const framed = (scene) => shownAt(1.6, scene.clipped(26).with(inner(scene.w, scene.h, 2, 26, { stroke: metal(), width: 5 })));

picture('AlertLayer/RankedMatchStartBG.png', framed(arena(610, 370, 4).with(
    rays(420).faded(0.7).at(305, 180),
    danEmblems[9].at(120, 220, { scale: 0.62, rotate: -10 }),
    danEmblems[15].at(490, 220, { scale: 0.62, rotate: 10 }),
    danEmblems.at(-1).at(305, 185, { scale: 0.92 }),
)));

picture('AlertLayer/RankedMatchGiveUpBG.png', framed(art(
    610, 370,
    rect(0, 0, 610, 370, radial(['#51619e', navy], [0.5, 0.45, 0.7])),
    rect(0, 0, 610, 370, suitPattern()),
    fan([face('Spades', 13), face('Hearts', 12), face('Clubs', 11)]).at(185, 225, { rotate: -12, scale: 1.1 }),
    icon('white-flag', 260, { shadow: true }).at(410, 180, { rotate: 10 }),
)));

sheet('AlertLayer/NewRankedMatchStartLayer', { TimeBg: barTrack(270, 64, { color: navy }) });
sheet('AlertLayer/RankedMatchEndLayer', { icon: icon('crown', 76) });
