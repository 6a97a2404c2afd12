// A banner for each event's theme set. The game writes the event's name and puts a button on the dark strip below.
import {
    art, circle, clip, fade, glow, icon, inner, linear, lit, metal, path, polygon, rays, rect, seeded, sheet, sparkle,
    symbol, text, times,
} from '#kit';
import { strike } from './screen.js';

const [w, h, strip] = [640, 400, 118];
const floor = h - strip;

const hill = (y, swell, color) => path(`M0 ${y}Q${w / 4} ${y - swell} ${w / 2} ${y}T${w} ${y}V${h}H0Z`, lit(color, 0.15));
const light = (x, y, size, color) => glow(size, color).at(x, y);
const sunburst = (color) => rays(760, color, { count: 20 }).at(w / 2, 170, { opacity: 0.6 });
const table = (color) => [rect(0, floor - 46, w, 46, lit(color)), rect(0, floor - 46, w, 4, fade('white', 0.3))];

function scatter(pieces, count, seed) {
    const random = seeded(seed);
    return times(count, (index) =>
        random.pick(pieces).at(((index + random()) * w) / count, random(20, floor - 70), { scale: random(0.5, 1), rotate: random(-35, 35) }));
}

const bunting = (colors) => times(13, (index) => {
    const [x, y] = [index * 50 - 2, 4 + 26 * Math.sin((Math.PI * (index + 0.5)) / 13)];
    return polygon([[x, y], [x + 46, y], [x + 23, y + 42]], lit(colors[index % colors.length]));
});

const snowflake = art(14, 14, circle(7, 7, 6, fade('white', 0.9)));

// The cast of a scene is [illustration, size, x, y, degrees], from back to front.
const events = {
    FatherDay: {
        sky: ['#3f82cf', '#1b3f7d'],
        scenery: [sunburst('#bfe0ff'), bunting(['gold', 'white', '#6cc0ff']), table('#9a6433')],
        cast: [['necktie', 150, 104, 180, -8], ['top-hat', 110, 530, 118, 12], ['trophy', 210, 320, 160],
            ['hot-beverage', 96, 468, 228], ['wrapped-gift', 96, 572, 226], ['glasses', 80, 196, 252, -8]],
    },
    SummerDay: {
        sky: ['#38b4f2', '#c9f3ff'],
        scenery: [light(520, 70, 320, '#fff6b8'), rect(0, 160, w, 130, linear(['#0f8fd0', '#54e0dc'])), hill(238, 34, '#f6d98e')],
        cast: [['sun', 110, 530, 68], ['cloud', 110, 280, 58], ['sailboat', 86, 400, 138], ['palm-tree', 240, 96, 150],
            ['umbrella-on-ground', 160, 270, 196], ['tropical-drink', 104, 560, 216], ['watermelon', 76, 470, 244], ['crab', 56, 380, 254]],
    },
    Anniversary: {
        sky: ['#8d46d6', '#3d1a80'],
        scenery: [sunburst('#ffd9f4'), scatter([sparkle(44), symbol('star', 22, 'gold')], 16, 3), bunting(['pink', 'gold', 'blue', 'green']), table('#e8508d')],
        cast: [['balloon', 130, 80, 120, -12], ['balloon', 104, 570, 110, 14], ['birthday-cake', 220, 320, 166],
            ['party-popper', 124, 150, 212], ['clinking-glasses', 124, 500, 208]],
    },
    AutumnDay: {
        sky: ['#ff9d4d', '#ffe6a8'],
        scenery: [light(330, 160, 420, '#fffbe0'), hill(190, -50, '#d9742b'), hill(232, 44, '#a9481c'), scatter([icon('maple-leaf', 52), icon('fallen-leaf', 52)], 11, 4)],
        cast: [['maple-leaf', 210, 320, 138, 10], ['chipmunk', 140, 520, 206], ['hedgehog', 124, 110, 226], ['mushroom', 66, 214, 248], ['chestnut', 56, 428, 252]],
    },
    AllSaintsDay: {
        sky: ['#1d1147', '#7a3596'],
        scenery: [scatter([sparkle(24)], 14, 5), light(480, 100, 340, '#ffe9a0'), circle(480, 100, 72, '#fff2c2'), hill(226, -50, '#26133f'), light(310, 200, 330, '#ff9a2e')],
        cast: [['bat', 92, 490, 92, -12], ['derelict-house', 160, 96, 176], ['ghost', 100, 200, 76, -10], ['jack-o-lantern', 180, 316, 190],
            ['black-cat', 112, 540, 222], ['candy', 54, 436, 254, 20]],
    },
    ThanksgivingDay: {
        sky: ['#c4622b', '#7a2c17'],
        scenery: [sunburst('#ffd58a'), scatter([icon('fallen-leaf', 46)], 9, 6), table('#d9a257')],
        cast: [['sheaf-of-rice', 160, 84, 170], ['ear-of-corn', 130, 566, 178], ['turkey', 220, 320, 156], ['pie', 120, 170, 230],
            ['grapes', 88, 470, 230], ['red-apple', 62, 540, 248]],
    },
    Christmas: {
        sky: ['#10295e', '#3b7fc4'],
        scenery: [hill(206, -44, '#bcd9f2'), hill(240, 36, '#f2f9ff'), light(320, 130, 380, '#ffe9a0'), scatter([snowflake, snowflake, icon('snowflake', 34)], 30, 7)],
        cast: [['christmas-tree', 240, 320, 146], ['snowman-without-snow', 164, 108, 190], ['deer', 150, 530, 194],
            ['wrapped-gift', 76, 230, 242, -8], ['wrapped-gift', 60, 408, 250, 8]],
    },
    ValentinesDay: {
        sky: ['#ff9cbd', '#d92e66'],
        scenery: [sunburst('#ffe3ee'), scatter([symbol('heart', 40, fade('white', 0.55))], 16, 8), hill(250, 24, '#ffd6e4')],
        cast: [['heart-with-arrow', 210, 320, 140], ['teddy-bear', 150, 110, 200], ['rose', 140, 550, 186, 14], ['love-letter', 96, 466, 234, -10]],
    },
    SpringDay: {
        sky: ['#7fd3f7', '#effbe2'],
        scenery: [icon('rainbow', 260).at(520, 120), hill(200, 50, '#8fd457'), hill(240, -36, '#54b043'), scatter([icon('cherry-blossom', 40)], 10, 9)],
        cast: [['rabbit', 180, 310, 184], ['tulip', 130, 76, 212, -8], ['tulip', 96, 156, 234, 8], ['butterfly', 84, 170, 84, -20],
            ['hatching-chick', 100, 474, 226], ['blossom', 76, 578, 240]],
    },
    MotherDay: {
        sky: ['#ffd9c7', '#e98bb8'],
        scenery: [sunburst('#ffffff'), scatter([icon('cherry-blossom', 40), symbol('heart', 28, '#ff6f9c')], 13, 10), table('#b76fc4')],
        cast: [['womans-hat', 140, 100, 206, -6], ['bouquet', 230, 320, 146], ['heart-with-ribbon', 124, 490, 204, 8], ['cupcake', 80, 588, 230], ['love-letter', 70, 210, 246]],
    },
};

function banner({ sky, scenery, cast }) {
    const actors = cast.map(([name, size, x, y, rotate]) => icon(name, size, { shadow: true }).at(x, y, { rotate }));
    return art(w, h, inner(w, h, 0, 34, '#6b3a0c'), inner(w, h, 2, 34, metal('gold')), clip(inner(w, h, 9, 34, 'white'),
        rect(0, 0, w, floor, linear(sky)), scenery, actors,
        rect(0, floor, w, strip, linear(['#134f63', '#0a2c3a'])), rect(0, floor - 2, w, 5, linear(['#fff1b0', 'gold']))));
}

sheet('AlertLayer/ActivityThemesLayer',
    Object.fromEntries(Object.entries(events).map(([name, scene]) => [name, banner(scene).scaled(0.78)])));

sheet('AlertLayer/ActivityThemesViewLayer', {
    suitStack: art(102, 157, inner(102, 157, 2, 12, { fill: fade('black', 0.22), stroke: fade('white', 0.55), width: 3 }),
        text('A', 51, 78, { size: 64, fill: fade('white', 0.55) })),
    line: strike,
});
