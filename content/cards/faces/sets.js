// The eighteen face sets, in the order of their ids. Those from 8 on belong to the seasonal events.
import { circle, fade, icon, linear, path, radial, rect, star } from '#kit';
import { around, grid } from '../card.js';
import { dottedCourts, dottedRank, dottedSuit } from './arcade.js';
import * as courts from './courts.js';
import * as pips from './pips.js';
import { dropShadow, haloed, knifeCut, lettered, shaded } from './ranks.js';

/** What stands behind a court figure: a ground, and a pattern on it. */
const ground = (top, bottom, ...layers) => [rect(0, 0, 100, 109, linear([top, bottom])), layers];
const sunburst = (color) => around(50, 52, 14, path('M0 0L-10 -90H10Z', color));
const dotted = (color) => grid(100, 109, 14, 12, (x, y) => circle(x, y, 1.7, color), 0.5);
const starry = (color) =>
    grid(100, 109, 26, 19, (x, y) => star(x + 10, y + 8, 3.6, color, { points: 4, inner: 0.35 }), 0.5);
const striped = (color) => grid(100, 0, 12, 200, (x) => rect(x + 5, 0, 6, 109, color));
const disc = (color) => circle(50, 56, 44, color);

/** Small pictures at the feet of the big suit sign. */
const sprigs = (left, right = left) => [
    icon(left, 25).at(19, 134, { rotate: -12 }),
    icon(right, 25).at(83, 134, { rotate: 12, flip: left === right }),
];

const hookedJ = { J: ['averia-gwf/AveriaSerifGWF-Bold', 'J'] };
const veil = fade('white', 0.45);

/**
 * `ranks` is a lettering, `pip` a pip style (or `drawSuit` draws both sizes), `red` and `black` the two inks. The
 * `courts` stand before a `backdrop` in a `frame` of one colour; `ornament` goes with the big suit sign.
 */
export const sets = [
    {
        ranks: lettered('noto/NotoSerif-Bold', { weight: 0.9, borrowed: hookedJ }),
        pip: pips.gilded,
        courts: courts.classic,
        backdrop: ground('#fff6dc', '#f5dc9e', sunburst(veil)),
        frame: '#c9982f',
    },
    {
        ranks: lettered('lato/Lato-Black'),
        pip: pips.folded,
        courts: courts.geometric,
        backdrop: ground('#e3edf8', '#e3edf8', disc('#cadcf2')),
    },
    {
        ranks: lettered('fonts-oldstandard/OldStandard-Bold', { weight: 1.3 }),
        red: '#b3211f',
        black: '#2a211b',
        pip: pips.engraved('#f9edd0'),
        courts: courts.tudor,
        backdrop: ground(
            '#ecd9ab',
            '#d5b97f',
            around(50, 52, 60, path('M0 0V-90', { stroke: fade('#8f7444', 0.35), width: 0.6 })),
        ),
        frame: '#8f7444',
    },
    {
        ranks: lettered('comfortaa/Comfortaa-Bold', { weight: 2 }),
        black: '#26291c',
        pip: pips.pawed,
        courts: courts.safari,
        backdrop: ground('#ffe9a3', '#c5e39a', disc(veil)),
        frame: '#9bb562',
    },
    {
        ranks: lettered('quicksand/Quicksand-Bold', { weight: 1.6, finish: dropShadow('#b4e3f2') }),
        black: '#10264a',
        pip: pips.scaly,
        courts: courts.ocean,
        backdrop: ground('#d5f4fb', '#6cc3e6', dotted(veil)),
        frame: '#58aed1',
    },
    {
        ranks: dottedRank,
        black: '#23263d',
        drawSuit: dottedSuit,
        courts: dottedCourts,
        backdrop: ground('#8fd0f5', '#d5efff'),
    },
    {
        ranks: lettered('play/Play-Bold', { weight: 0.6 }),
        red: '#ff6272',
        black: '#eef3ff',
        pip: pips.faceted,
        courts: courts.chess,
        backdrop: disc(radial([fade('#8fa3ff', 0.4), fade('#8fa3ff', 0)])),
    },
    {
        ranks: lettered('klaudia-berenika/Berenika-Bold', { weight: 0.8, borrowed: { K: ['lato/Lato-Heavy', 'K'] } }),
        red: '#cc1745',
        black: '#241748',
        pip: pips.knotted,
        courts: courts.enchanted,
        backdrop: ground('#45317e', '#a183d9', starry('#ffeaa6')),
        frame: '#7f6aa8',
    },
    {
        ranks: lettered('noto/NotoSansMono-Bold', { weight: 1, borrowed: { 0: ['noto/NotoSans-Bold', '0'] } }),
        black: '#16213d',
        pip: pips.argyle,
        courts: courts.gentlefolk,
        backdrop: ground('#dbe8f5', '#b7cde6', striped(veil)),
        frame: '#5f7fa8',
        ornament: sprigs('top-hat', 'trophy'),
    },
    {
        ranks: lettered('lato/Lato-BlackItalic', { finish: dropShadow('#ffd95e') }),
        black: '#0f2c45',
        pip: pips.sunset,
        courts: courts.fruit,
        backdrop: ground('#9be3f7', '#fff0bd', sunburst(veil)),
        frame: '#3cb4d6',
        ornament: sprigs('palm-tree', 'tropical-fish'),
    },
    {
        ranks: lettered('noto/NotoSerifDisplay-Bold', {
            weight: 1.3,
            borrowed: hookedJ,
            finish: dropShadow('#e9bd5c'),
        }),
        black: '#1e1838',
        pip: pips.jubilee,
        courts: courts.masquerade,
        backdrop: ground('#f1e2ff', '#ffe2a8', starry('#e9ad2c')),
        frame: '#c9982f',
        ornament: sprigs('party-popper'),
    },
    {
        ranks: lettered('averia-gwf/AveriaSerifGWF-Bold', { weight: 0.8 }),
        red: '#cf2a14',
        black: '#2b2016',
        pip: pips.veined,
        courts: courts.woodland,
        backdrop: ground('#fff0c4', '#f5b56b', dotted(veil)),
        frame: '#c47a2c',
        ornament: sprigs('fallen-leaf', 'chestnut'),
    },
    {
        ranks: lettered('noto/NotoSans-Bold', {
            weight: 0.9,
            reshape: knifeCut,
            borrowed: { J: ['lato/Lato-Black', 'J'] },
            finish: dropShadow('#c9a8f0'),
        }),
        red: '#de3410',
        black: '#21162f',
        pip: pips.carved,
        courts: courts.haunted,
        backdrop: ground('#41307a', '#9a62c4', circle(50, 46, 38, '#fff0b0')),
        frame: '#41307a',
        ornament: sprigs('spider-web', 'bat'),
    },
    {
        ranks: lettered('averia-gwf/AveriaSerifGWF-BoldItalic', { weight: 0.9, finish: dropShadow('#f3d9a4') }),
        red: '#c4231b',
        black: '#2c2019',
        pip: pips.gingham,
        courts: courts.harvest,
        backdrop: ground('#fdeecb', '#efc47e', sunburst(fade('white', 0.3))),
        frame: '#a5622c',
        ornament: sprigs('sheaf-of-rice', 'ear-of-corn'),
    },
    {
        ranks: lettered('noto/NotoSerif-BoldItalic', { weight: 1, finish: haloed('#d9eefb') }),
        black: '#0f2a22',
        pip: pips.frosted,
        courts: courts.yule,
        backdrop: ground('#4f8fd0', '#cfe9fa', dotted('white')),
        frame: '#1f8a5b',
        ornament: sprigs('christmas-tree', 'snowman-without-snow'),
    },
    {
        ranks: lettered('leckerli-one/LeckerliOne-Regular', {
            weight: 0.6,
            borrowed: { J: ['quicksand/Quicksand-Bold', 'J'] },
        }),
        red: '#de1650',
        black: '#2c1631',
        pip: pips.laced,
        courts: courts.sweethearts,
        backdrop: ground('#ffe6ef', '#ffbcd4', striped(fade('white', 0.35))),
        frame: '#ec7fa9',
        ornament: sprigs('tulip', 'love-letter'),
    },
    {
        ranks: lettered('noto/NotoSansDisplay-Bold', { weight: 1.2, finish: haloed('#dcf3b8') }),
        red: '#de2140',
        black: '#14301f',
        pip: pips.blooming,
        courts: courts.meadow,
        backdrop: ground('#d3f0ff', '#c8ec9c', disc(veil)),
        frame: '#7cbb52',
        ornament: sprigs('seedling', 'honeybee'),
    },
    {
        ranks: lettered('noto/NotoSerifDisplay-BoldItalic', { weight: 1.4, finish: shaded }),
        red: '#d31c4e',
        black: '#271c3d',
        pip: pips.cameo('tulip'),
        courts: courts.family,
        backdrop: ground('#fff0e6', '#f3d3f0', dotted('white')),
        frame: '#c99ad6',
        ornament: sprigs('herb'),
    },
].map((set) => ({ red: '#d5152b', black: '#17181f', ...set }));
