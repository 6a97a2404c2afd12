// Cloud save and deleting the account.
import { art, circle, glow, icon, inner, path, plate, coin, roundButton, sheet, shownAt, sparkle, spinner, well } from '#kit';

const lit = (w, h, color, ...layers) => art(w, h, glow(h, color).faded(0.55), ...layers);
const cloud = (size) => icon('cloud', size, { shadow: true });
const phone = (size) => icon('mobile-phone', size, { shadow: true, outline: 'ivory' });
const cloudWith = (color, sign) => lit(300, 240, '#bfe9ff', cloud(210).at(150, 104), roundButton(92, color, sign).at(218, 172));

const stroke = { stroke: 'white', width: 8 };
const arrow = art(48, 48, path('M24 42V8M10 21L24 7L38 21', stroke));
const person = art(64, 64, circle(32, 32, 31, 'white'), circle(32, 24, 10, '#23813a'), path('M14 49Q16 37 32 37Q48 37 50 49Q32 64 14 49Z', '#23813a'));
const syncArrows = art(64, 64, path('M11 27A22 22 0 0 1 51 21M53 8V23H38M53 37A22 22 0 0 1 13 43M11 56V41H26', { ...stroke, width: 7 }));

sheet('AlertLayer/SaveProgressLayer', {
    cloud: lit(420, 200, '#bfe9ff',
        cloud(210).at(210, 96),
        phone(104).at(70, 132, { rotate: -14 }),
        icon('trophy', 96, { shadow: true }).at(352, 132, { rotate: 12 }),
        roundButton(70, 'blue', syncArrows.scaled(0.66)).at(210, 118),
        sparkle(44).at(310, 40),
        sparkle(30).at(112, 46)),
    Google: person,
    Login: syncArrows,
});

sheet('AlertLayer/SelectProgressLayer', {
    item2: shownAt(1.6, plate(308, 592, { color: '#0b3b4c', radius: 26, rim: '#d9a63a' }).with(
        well(284, 112).at(154, 320), well(284, 78).at(154, 430), well(284, 78).at(154, 520))),
    device: lit(220, 170, '#ffe08a', phone(140)),
    cloud: lit(220, 170, '#bfe9ff', cloud(170)),
    gold: coin(58),
});

sheet('AlertLayer/SaveProgressStateLayer', {
    Error: cloudWith('red', 'close'),
    Complete: cloudWith('green', 'check'),
    Cloud: lit(300, 240, '#ffe08a', cloud(190).at(110, 90), phone(130).at(210, 160, { rotate: 10 }), sparkle(50).at(250, 60), roundButton(64, 'green', 'check').at(150, 190)),
    Download: cloudWith('blue', arrow.rotated(180)),
    Upload: cloudWith('orange', arrow),
    Warning: lit(300, 240, '#ffe08a', icon('warning', 190, { shadow: true })),
});

sheet('AlertLayer/SaveProgressLoadingLayer', {
    Loading: spinner(84),
    plate: plate(500, 170, { color: '#12566b', radius: 40, rim: '#d9a63a' }),
});

sheet('AlertLayer/DeleteAccountLayer', {
    bin: lit(300, 230, '#ff9a8a', icon('wastebasket', 180, { shadow: true }), icon('warning', 84, { shadow: true }).at(222, 172)),
    DellteTextBg: shownAt(1.6, art(480, 104, inner(480, 104, 0, 24, '#d9a63a'), inner(480, 104, 4, 24, '#061f2a'))),
});
