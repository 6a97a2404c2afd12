// The daily missions, in their everyday dress and in a mission event's, and the event's notices.
import { art, bar, barTrack, button, closeButton, darken, icon, inner, lettering, linear, panel, path, picture, plate, polygon, ribbon, rosette, roundButton, sheet, shownAt, sparkle, star, times, well } from '#kit';
import { eventBacks } from '../cards/backs/events.js';
import { back } from '../cards/backs/printing.js';
import { wholeFace } from '../cards/faces/faces.js';
import { banner } from './banner.js';
import { rewardChest } from './boxes.js';

const experience = art(
    84, 84,
    star(42, 45, 37, { fill: '#0b3f78', stroke: '#0b3f78', width: 9 }, { inner: 0.55 }),
    star(42, 44, 36, { fill: linear(['#e2fbff', '#4fd0ff', '#1b8fe6']), stroke: '#a5ecff', width: 3 }, { inner: 0.55 }),
    sparkle(30, 'white').at(33, 35),
);

const boxes = { brownBox: 'yellow', blueBox: 'blue', redBox: 'red' };

const missionFrames = (rowColor) => ({
    ...Object.fromEntries(Object.entries(boxes).flatMap(([name, color]) => [
        [name, rewardChest(116, color)],
        [`${name}_open`, rewardChest(116, color, true)],
    ])),
    awardIcon: experience,
    progress_bg_yellow: barTrack(520, 40),
    progress_yellow: bar(510, 30, 'gold'),
    progress_bg_green: well(390, 40, { radius: 20, opacity: 0.8 }),
    progress_green: art(384, 34, inner(384, 34, 0, 17, linear(['#2f9a35', '#1a7226']))),
    missionBg: shownAt(1.6, plate(615, 165, { color: rowColor })),
    finishMissionBg: shownAt(1.6, plate(615, 165, { color: '#1c6b3c', rim: '#d9a63a' })),
    btn_go: button(164, 80),
    right: roundButton(84, 'green', 'check'),
    x2: lettering('x2', { size: 66, color: 'white', outline: darken('green', 0.55) }),
    double: rosette(124).with(lettering('x2', { size: 54, color: 'gold' })),
});

sheet('AlertLayer/DailyMissionLayer', { ...missionFrames('#17667d'), textBg: well(96, 96, { radius: 26 }) }, { texture: 'webp' });

sheet(
    'AlertLayer/DailyMissionActivityLayer',
    {
        ...missionFrames('#6437a0'),
        TitleBg: shownAt(1.6, ribbon(680, 140)),
        BoxTitle: shownAt(1.6, ribbon(680, 140, 'purple')),
        close: closeButton(),
    },
    { texture: 'webp' },
);

const flagColors = ['red', 'gold', 'blue', 'green', 'pink', 'orange'];

/** A string of party flags that sags between two points. */
function bunting(left, right, y, count) {
    const at = (share) => [left + (right - left) * share, y + 80 * share * (1 - share)];
    const flag = (index) => {
        const [from, to] = [at((index + 0.12) / count), at((index + 0.88) / count)];
        return polygon([from, to, [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2 + 36]], flagColors[index % flagColors.length]);
    };
    return [times(count, flag), path(`M${left} ${y}Q${(left + right) / 2} ${y + 40} ${right} ${y}`, { stroke: '#ffe9a0', width: 3 })];
}

picture('AlertLayer/DailyMissionLayerBG.webp', shownAt(1.6, panel(680, 1060, { color: '#3d1f6e' }).with(bunting(12, 340, 112, 7), bunting(340, 668, 112, 7))));

sheet('AlertLayer/StartMissionActivityLayer', {
    StartMissionActivityLayerBg: banner(
        ['#6a3bb5', '#e06aa0'],
        bunting(0, 300, 8, 6),
        bunting(300, 600, 8, 6),
        icon('party-popper', 150, { shadow: true }).at(100, 240),
        icon('balloon', 150, { shadow: true }).at(515, 170),
        icon('wrapped-gift', 130, { shadow: true }).at(470, 285),
        rewardChest(270, 'red', true).at(300, 195),
    ),
    TimeBg: barTrack(250, 60),
});

// In the order of the events, whose card faces start at this set.
const firstEventFace = 8;
const seasons = {
    FatherDay: [['#24508f', '#6fb2e0'], 'necktie', 'top-hat'],
    SummerDay: [['#1fa5dc', '#ffe6a0'], 'palm-tree', 'watermelon'],
    Anniversary: [['#5a2c9c', '#e88ab8'], 'birthday-cake', 'party-popper'],
    AutumnDay: [['#c4501c', '#ffcf70'], 'maple-leaf', 'chestnut'],
    AllSaintsDay: [['#241447', '#b4552a'], 'jack-o-lantern', 'ghost'],
    ThanksgivingDay: [['#8f4a1c', '#f0c070'], 'turkey', 'pie'],
    Christmas: [['#143a6b', '#a5d5f0'], 'christmas-tree', 'snowman'],
    ValentinesDay: [['#c92a5e', '#ffc2d4'], 'heart-with-ribbon', 'love-letter'],
    SpringDay: [['#58b8e8', '#c5f09a'], 'tulip', 'butterfly'],
    MotherDay: [['#c765a8', '#ffe0d0'], 'bouquet', 'teacup-without-handle'],
};

const themeSet = ([name, [sky, left, right]], index) => {
    const card = (face) => face.scaled(1.55).padded(12, 12).shadowed({ y: 4, blur: 5, opacity: 0.4 });
    const picture = banner(
        sky,
        card(back(eventBacks[index])).at(215, 185, { rotate: -14 }),
        card(wholeFace(firstEventFace + index, 'Spades', 1)).at(385, 185, { rotate: 14 }),
        card(wholeFace(firstEventFace + index, 'Hearts', 12)).at(300, 170),
        icon(left, 150, { shadow: true }).at(88, 285),
        icon(right, 140, { shadow: true }).at(515, 290),
        [sparkle(50).at(70, 70), sparkle(38).at(535, 90)],
    );
    return [name, shownAt(1.25, picture)];
};

sheet('AlertLayer/NewThemesLayer', Object.fromEntries(Object.entries(seasons).map(themeSet)));
