// The sheet that stays loaded for the whole game.
import {
    art, barTrack, badge, bubble, bubbleTail, button, circle, closeButton, coin, coinPile, digits, fade, goldKey, icon, inner,
    lettering, linear, lit, metal, path, radial, rosette, roundButton, sheet, sparkle, spinner, symbol,
    times, videoIcon, wand,
} from '#kit';

const buttons = {
    Btn_Green: button(560, 124),
    Btn_Blue: button(560, 124, 'blue'),
    Btn_Green_Mid: button(420, 124),
    Btn_Green_small: button(310, 112),
    Btn_Blue_small: button(310, 112, 'blue'),
    Btn_Green_small1: button(200, 80),
    close: closeButton(84),
    close1: closeButton(76),
    Add: roundButton(56, 'green', 'plus'),
};

const tick = symbol('check', 46, '#7dea54').padded(5).outlined('#12451a', 2.5);
const controls = {
    checkBox_Bg: art(64, 64, inner(64, 64, 6, 18, metal()), inner(64, 64, 9, 18, linear(['#071f2c', '#12465a']))),
    checkBox_draw: tick,
    New: badge(40, '!'),
    ADicon: videoIcon(64, 'blue'),
    ADicon_Green: videoIcon(68),
    LoadingIcon: spinner(56),
    LoadingIcon_white: spinner(76),
    // Three dots say "loading" in every language.
    Loading: art(120, 40, times(3, (dot) => circle(24 + dot * 36, 20, 10, fade('white', 1 - dot * 0.25)))),
    DiscountBg: rosette(140),
    '3off': lettering('-70%', { size: 38, color: 'ivory', outline: '#8c1410', tight: true }),
};

const treasure = {
    gold: coin(76),
    gold4: coinPile(96),
    magic: wand(84),
    goldBg: art(
        240,
        60,
        inner(240, 60, 0, 30, fade('#06222b', 0.96)),
        inner(240, 60, 1.5, 30, { stroke: metal(), width: 3 }),
    ),
};

const arrow = 'M30 5L55 34H41V62H19V34H5Z';
const tips = {
    TipBg: bubble(340, 170),
    TipBg1: bubbleTail(44, 28),
    FishBubble: bubble(72, 72, { color: 'white', rim: '#6cc3ea', radius: 20 }),
    FishBubble1: bubbleTail(30, 18, { color: 'white', rim: '#6cc3ea' }),
    CardTip: art(60, 68, path(arrow, { fill: lit('gold', 0.5), stroke: '#8a4a08', width: 3.5 })),
};

const sign = (name) => symbol(name, 54).padded(3).shadowed({ y: 2, blur: 0.8 });
const menuSigns = {
    home: sign('home'),
    replayIcon: sign('replay'),
    newDealIcon: sign('cards'),
    rankedMatchIcon: sign('trophy'),
    giveUpIcon: sign('flag'),
};

const dome = circle(64, 62.7, 49, radial([fade('#9be7ff', 0.3), fade('#9be7ff', 0)]));
const events = {
    itemBg: roundButton(128, 'teal').with(dome),
    missionThemeIcon: icon('party-popper', 100, { shadow: true }),
    mergeMain1: icon('high-voltage', 96, { outline: '#8a4a08', shadow: true }),
    redudavuvPassHomeIcon: goldKey(112),
    RankedMatchFlyIcon: icon('trophy', 64, { shadow: true }).with(sparkle(22).at(48, 14)),
};

const figures = {
    ...digits('goldBonusNum/', { size: 52, signs: { A: '+' } }),
    ...digits('yellowNum/', { size: 56, signs: { A: '+' } }),
    ...digits('magicNum/', { size: 36, color: 'white', signs: { A: 'x', B: roundButton(40, 'green', 'plus') } }),
};

sheet('MainMenu/CommonResources', {
    ...buttons,
    timePlate: barTrack(250, 60),
    ...controls,
    ...treasure,
    ...tips,
    ...menuSigns,
    ...events,
    ...figures,
});
