// The daily challenge's calendar and its notices.
import { art, bar, barTrack, circle, coinPile, fade, icon, linear, metal, part, picture, plate, radial, rect, roundButton, sheet, shineSweep, shownAt, skeleton, sparkle, text, times, well } from '#kit';
import { rewardChest } from './boxes.js';
import { cup } from './cups.js';

const crown = (size) => icon('crown', size, { shadow: true });

const medal = art(
    80, 80,
    circle(40, 41.5, 37, '#6b3a0c'),
    circle(40, 39, 37, metal()),
    circle(40, 39, 32, radial(['#d8384f', '#8c1630'], [0.4, 0.3, 0.8])),
    icon('crown', 52).at(40, 37),
);

picture('AlertLayer/Daily_crown.pvr.ccz', crown(300));

sheet('AlertLayer/DailyChallengeLayer', {
    timeBg: well(420, 84, { radius: 42, opacity: 0.6 }),
    gridBg: well(120, 120, { radius: 26, opacity: 0.72 }),
    textBg: shownAt(1.6, art(768, 64, rect(0, 0, 768, 64, fade('night', 0.62)))),
    arrow_lef: roundButton(76, 'blue', 'left'),
    cupBg: art(112, 124, plate(112, 124, { color: 'teal', radius: 24, rim: '#d9a63a' }), cup(1, 3).fit(76).at(56, 46)),
    ic_crown_round_unsolved: art(80, 80, circle(40, 40, 36, { fill: fade('white', 0.09), stroke: fade('white', 0.16), width: 1.5 })),
    ic_crown_round_gold: medal,
    item_selected: art(92, 92, circle(46, 46, 41, { stroke: '#a6f74a', width: 5 })),
    item_selected1: art(96, 96, circle(48, 48, 44, { stroke: fade('#d7ffa0', 0.8), width: 3 })),
    progressBg: barTrack(540, 40),
    progress: bar(530, 30, 'gold'),
});

skeleton('GameEffect/medalSweep/medalSweep', { idle: 3.5 }, part(null, { alpha: 0.35, children: shineSweep(medal, { at: 1.6, length: 0.7 }) }));

/** A leaf of a wall calendar on which the first days are crowned. */
function calendarLeaf(crowned) {
    const day = (index) => {
        const [x, y] = [58 + 68 * (index % 4), 122 + 66 * Math.floor(index / 4)];
        return index < crowned ? medal.fit(60).at(x, y) : [circle(x, y, 27, '#ecd9ae'), text(index + 1, x, y, { size: 28, fill: 'ink' })];
    };
    return art(
        320, 310,
        plate(320, 290, { radius: 26 }).at(160, 165),
        rect(2, 20, 316, 62, { fill: linear(['#e2475c', 'ruby']), r: 24 }),
        rect(2, 60, 316, 22, 'ruby'),
        [80, 160, 240].map((x) => rect(x - 8, 2, 16, 46, { fill: metal(), r: 8, stroke: '#6b3a0c', width: 2 })),
        times(12, day),
    );
}

picture('AlertLayer/Sweep3.pvr.ccz', art(420, 340, calendarLeaf(5).at(195, 170, { rotate: -5 }), crown(170).at(330, 250, { rotate: 12 })));

sheet('AlertLayer/ChallengeUnlockLayer', {
    help1: art(480, 380, calendarLeaf(7).at(220, 185, { rotate: -5 }), crown(190).at(372, 280, { rotate: 12 }), sparkle(56).at(420, 130), sparkle(38).at(40, 300)),
    help2: art(
        560, 380,
        cup(2, 1).at(110, 160),
        cup(3, 2).at(450, 160),
        cup(1, 3).fit(250).at(280, 135),
        rewardChest(130, 'yellow').at(110, 310),
        rewardChest(130, 'blue').at(450, 310),
        rewardChest(160, 'red', true).at(280, 300),
        coinPile(80, 1).at(196, 338),
    ),
    dot: art(24, 24, circle(12, 12, 10, 'gold')),
});
