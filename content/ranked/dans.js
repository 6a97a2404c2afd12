// The emblems of the 29 dans. Each tier adds to the one below: stars, laurel, wings, gems, a crown.
import {
    art, circle, darken, fade, glow, group, icon, lettering, lighten, linear, lit, metal, path, picture, polar, polygon, radial,
    ribbon, sparkle, star, symbol, times,
} from '#kit';
import { wreath } from '../dialogs/pieces.js';

const size = 320;
const middle = size / 2;

const shapes = {
    disc: 'M0 -84A84 84 0 1 1 0 84A84 84 0 1 1 0 -84Z',
    shield: 'M0 -92Q36 -72 76 -72V4Q76 62 0 98Q-76 62 -76 4V-72Q-36 -72 0 -92Z',
    hexagon: 'M0 -94L80 -48V48L0 94L-80 48V-48Z',
    kite: 'M-48 -80H48L90 -26L0 100L-90 -26Z',
    crest: 'M-60 -76H60Q62 -52 82 -48V10Q82 66 0 96Q-82 66 -82 10V-48Q-62 -52 -60 -76Z',
};

/** A field of enamel in a metal rim. */
function body(shape, rim, enamel) {
    const scaled = (factor, style) => group(`translate(${middle} ${middle + 4}) scale(${factor})`, path(shapes[shape], style));
    return [
        scaled(1, { fill: metal(rim), stroke: darken(rim, 0.62), width: 4 }),
        scaled(0.93, { stroke: fade('white', 0.55), width: 2 }),
        scaled(0.8, { fill: radial([lighten(enamel, 0.35), enamel, darken(enamel, 0.4)], [0.4, 0.3, 0.85]), stroke: darken(rim, 0.55), width: 4 }),
    ];
}

function wings(color, feathers, span) {
    const feather = (index) => {
        const length = span * (0.62 + (0.38 * index) / (feathers - 1));
        const blade = `M0 0Q${length * 0.45} -26 ${length} -14Q${length * 0.8} 20 0 20Z`;
        return group(`rotate(${28 - (70 * index) / (feathers - 1)})`, path(blade, { fill: lit(color, 0.5), stroke: darken(color, 0.55), width: 2.5 }));
    };
    return [1, -1].map((side) => group(`translate(${middle + side * 46} ${middle + 4}) scale(${side} 1)`, times(feathers, feather)));
}

const pips = (count, y, color = 'gold') =>
    times(count, (index) => {
        const offset = index - (count - 1) / 2;
        return star(middle + offset * 50, y - Math.abs(offset) * 12, 28, { fill: lit(color, 0.55), stroke: '#6b3a0c', width: 3.5 });
    });

const jewel = (x, y, radius, color) => [
    polygon(times(6, (corner) => polar(x, y, radius, corner * 60)), { fill: lit(color, 0.5), stroke: '#fff1b0', width: 2.5 }),
    circle(x - radius * 0.25, y - radius * 0.3, radius * 0.22, fade('white', 0.8)),
];

const engraved = (suit, color) => symbol(suit, 84, lighten(color, 0.6)).padded(6).shadowed({ y: 3, blur: 1.5, opacity: 0.6 });
const crown = (width) => icon('crown', width, { shadow: true }).at(middle, 100 - width * 0.38);
const glints = (count) => [[72, 70], [256, 88], [244, 236], [70, 226]].slice(0, count).map(([x, y]) => sparkle(50, 'white').at(x, y));

const tiers = [
    { shape: 'shield', rim: '#c9803f', enamel: '#7a3f1c', sign: engraved('club', '#e2a060'), behind: () => [] },
    { shape: 'shield', rim: 'silver', enamel: '#47627f', sign: engraved('diamond', 'silver'), behind: (step) => wreath(96 + 4 * step, 'silver', { leaves: 5 + step, to: 275 + 15 * step }) },
    { shape: 'crest', rim: 'gold', enamel: 'ruby', sign: engraved('heart', 'gold'), behind: (step) => wreath(100 + 3 * step, 'gold', { leaves: 7 + step, to: 305 + 10 * step }) },
    { shape: 'hexagon', rim: '#bfeee6', enamel: '#12807f', sign: engraved('spade', '#bfeee6'), behind: (step) => wings('#a5e3dc', 3 + step, 96 + 7 * step) },
    { shape: 'kite', rim: '#cfe4ff', enamel: '#2456c9', sign: icon('gem-stone', 96, { shadow: true }), behind: (step) => wings('#8fc4ff', 4 + step, 102 + 5 * step), sparkles: true },
];

const metalDan = ({ shape, rim, enamel, sign, behind, sparkles }, step) =>
    art(size, size, behind(step), body(shape, rim, enamel), sign.at(middle, middle - 4), pips(step + 1, 250), sparkles && glints(step + 1));

const rookie = art(size, size, body('disc', 'wood', '#2f8f4e'), icon('seedling', 100, { shadow: true }).at(middle, middle + 2)).scaled(1.2).cropped(32, 34, size, size);

const topDan = (places, step) =>
    art(
        size, size,
        wings(['#c9a8ff', '#f0a8e0', 'gold'][step], 6, 112),
        body('crest', 'gold', ['#5a35b0', '#7a2fa8', '#9a2478'][step]),
        crown(76 + 8 * step),
        icon('trophy', 84).at(middle, middle - 8),
        ribbon(230, 70, 'purple').at(middle, 246),
        lettering(places, { size: 44, color: 'white', tight: true }).at(middle, 239),
        glints(step + 1),
    );

function topTenDan(place) {
    const rise = 10 - place;
    const [rim, enamel] = { 1: ['gold', '#d01f3c'], 2: ['#dfe8f2', '#1f56d0'], 3: ['#e89a55', '#158a58'] }[place] ?? ['gold', '#27306e'];
    const gems = times(rise + 1, (index) => jewel(...polar(middle, middle + 4, 78, 180 + (index - rise / 2) * 24), 11, ['red', '#39c8f0', '#4fd65a'][Math.min(index, rise - index) % 3]));
    return art(
        size, size,
        place <= 3 && glow(size, lighten(rim, 0.3)),
        star(middle, middle + 4, 112 + 3.5 * rise, { fill: linear([lighten(rim, 0.5), rim]), stroke: darken(rim, 0.5), width: 2 }, { points: 12 + rise, inner: 0.72 }),
        wings(place <= 3 ? lighten(rim, 0.25) : '#ff9a4a', 6, 112),
        place <= 5 && wreath(98, place <= 3 ? '#58c04a' : 'gold', { leaves: 5, to: 250 }).at(middle, middle + 14),
        body('disc', rim, enamel),
        gems,
        lettering(place, { size: place === 10 ? 84 : 108, color: place === 1 ? 'gold' : 'white', tight: true }).at(middle, middle + 6),
        crown(92 + 2 * rise),
        glints(1 + Math.floor(rise / 3)),
    );
}

/** From the lowest dan up. */
export const danEmblems = [
    rookie,
    ...tiers.flatMap((tier) => times(3, (step) => metalDan(tier, step))),
    ...[1000, 500, 100].map(topDan),
    ...times(10, (index) => topTenDan(10 - index)),
].map((emblem) => emblem.shadowed({ y: 4, blur: 3, opacity: 0.45 }));

danEmblems.forEach((emblem, dan) => picture(`RankedMatchDan/${1001 + dan}.png`, emblem));
