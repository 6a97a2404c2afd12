// The themes screen: its tray, tabs, and the marks on its cells.
import {
    art, circle, coin, darken, fade, flash, icon, inner, lighten, linear, lit, metal, part, path, picture, radial,
    rect, sheet, shockwave, shownAt, skeleton, sparkle, sparkleBurst, suitPattern, symbol,
} from '#kit';

const tray = art(
    768, 684,
    rect(0, 0, 768, 684, radial([lighten('teal', 0.1), 'teal', darken('teal', 0.4)], [0.5, 0.3, 0.85])),
    rect(0, 0, 768, 684, suitPattern()),
    rect(0, 10, 768, 22, linear([fade('black', 0.35), fade('black', 0)])),
    rect(0, 0, 768, 11, linear(['#fff1b0', 'gold', '#a8650f'])),
);
picture('AlertLayer/ThemesBg.png', shownAt(1.6, tray));

/** Its foot runs on below the picture, so only the top corners are round. */
const tab = (h, color, rim) =>
    art(154, h, rect(1, 0, 152, h + 30, { fill: rim, r: 24 }), rect(5, 4, 144, h + 30, { fill: lit(color, 0.18), r: 20 }),
        rect(14, 9, 126, 22, { fill: linear([fade('white', 0.3), fade('white', 0)]), r: 11 }));

const miniCard = (fill, ...layers) =>
    art(42, 58, inner(42, 58, 0, 7, '#26323c'), inner(42, 58, 1.5, 7, 'white'), inner(42, 58, 5, 7, fill), ...layers);
const pair = (behind, front) => art(76, 66, behind.at(27, 33, { rotate: -14 }), front.at(48, 34, { rotate: 10 }));
const ace = (suit, color) => miniCard('white', symbol(suit, 30, color));
const back = (color) => miniCard(lit(color), symbol('diamond', 20, '#ffe9a0'));

const shackle = art(70, 66, path('M11 66V35a24 24 0 0 1 48 0V66', { stroke: '#39434f', width: 18 }),
    path('M11 66V35a24 24 0 0 1 48 0V66', { stroke: metal('silver'), width: 12 }));
const lockBody = art(96, 74, inner(96, 74, 0, 16, '#6b3a0c'), inner(96, 74, 3, 16, metal('gold')),
    circle(48, 31, 10, '#5a2f08'), path('M44 34L41 55H55L52 34Z', '#5a2f08'));
const [shackleLift, bodyDrop, lockScale] = [28, 22, 0.5];
const padlock = art(120, 136, shackle.at(60, 68 - shackleLift), lockBody.at(60, 68 + bodyDrop)).shadowed({ y: 3, blur: 4 });

const corners = (outline) =>
    art(72, 72, inner(72, 72, 0, 18, fade('night', 0.7)), path(outline, { stroke: 'white', width: 6 }));

export const strike = art(110, 24, path('M4 19L106 5', { stroke: '#ff4438', width: 3.5 }));

sheet('AlertLayer/ThemesLayer', {
    btn_green: tab(116, '#1c7f3c', metal('gold')),
    btn_blue: tab(92, '#1d5f93', '#0b2c47'),
    Bg_icon: icon('national-park', 60).clipped(10).padded(3, 3).outlined('white', 3),
    face_icon: pair(ace('spade', '#1d2430'), ace('heart', '#d42330')),
    back_icon: pair(back('blue'), back('ruby')),
    bgEff_icon: art(76, 66, icon('cherry-blossom', 46).at(28, 38), icon('snowflake', 36).at(57, 20), sparkle(24).at(62, 52)),
    cardEff_icon: art(76, 66, sparkle(50).at(26, 22), icon('backhand-index-pointing-up', 54).at(42, 38, { rotate: -25 })),
    cardFaceBg: shownAt(1.6, art(565, 204, inner(565, 204, 0, 22, '#0a3324'),
        inner(565, 204, 3, 22, radial(['#2b9462', '#17623f'], [0.5, 0.4, 0.75])))),
    Select: art(85, 85, inner(85, 85, 2, 26, { stroke: fade('#ffd34d', 0.4), width: 4 }),
        inner(85, 85, 7, 26, { stroke: '#ffdc55', width: 7 })),
    right: art(84, 84, circle(42, 42, 37, 'white'), circle(42, 42, 32, lit('green')), symbol('check', 44, 'white'))
        .shadowed({ y: 2, blur: 2 }),
    lock: padlock.scaled(lockScale),
    GlodBg_small: art(136, 46, inner(136, 46, 0, 23, metal('gold')), inner(136, 46, 2.5, 23, '#0c2733')),
    Gold_small: coin(46),
    line: strike,
    fullScreen: corners('M16 30V16H30M42 16H56V30M56 42V56H42M30 56H16V42'),
    screen: corners('M16 28H28V16M44 16V28H56M56 44H44V56M28 56V44H16'),
}, { texture: 'webp' });

// The padlock rattles, springs open and falls apart, in time for the check mark.
const gone = { alpha: [[0.6, 1], [0.83, 0]] };
skeleton('GameEffect/Lock/Lock', { active: 1 },
    part(null, {
        scale: lockScale,
        children: [
            part(shackle, { y: shackleLift }, [{ move: [[0.32, 0, 0], [0.44, 0, 22, 'backOut'], [0.83, 26, 70, 'out']], rotate: [[0.44, 0], [0.83, 50]] }, gone]),
            part(lockBody, { y: -bodyDrop }, [{ move: [[0.46, 0, 0], [0.83, -14, -70, 'in']], rotate: [[0.46, 0], [0.83, -24]] }, gone]),
        ],
    }, { rotate: [0, 12, -12, 10, -8, 0].map((angle, step) => [0.06 * step, angle]), scale: [[0, 1], [0.35, 1.2]] }),
    flash({ at: 0.36, size: 240 }),
    shockwave({ at: 0.38, size: 220, length: 0.5 }),
    sparkleBurst({ at: 0.38, radius: 130 }));
