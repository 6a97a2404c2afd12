// What bursts from under the finger when a card is touched. "NAME_finger" shows it off with a tapping hand.
import {
    art,
    circle,
    during,
    fade,
    glow,
    icon,
    linear,
    lit,
    part,
    path,
    polar,
    rect,
    ring,
    seeded,
    sheet,
    shownAt,
    skeleton,
    sparkle,
    star,
    times,
} from '#kit';
import { around, suitSign } from './card.js';

const burstSeconds = 0.65;
const showSeconds = 1.6;
/** When the showing hand touches down. */
const tapAt = 0.4;

const edged = (fill, stroke) => ({ fill, stroke, width: 1.5 });
const leaf = (color) =>
    art(
        36,
        36,
        path('M4 32C2 12 16 4 33 3C33 22 22 34 4 32Z', edged(lit(color), '#1c6a2a')),
        path('M4 32L25 11', { stroke: '#e3f9c0', width: 1.3 }),
    );
const goldStar = art(38, 38, star(19, 20, 17, edged(lit('#ffd23c'), '#c9780e')));
const heart = (color) => suitSign('Hearts', 30, { fill: lit(color), stroke: 'white', width: 6 }).padded(2);
const arm = 'M0 0V-16M-4.5 -13.5L0 -9L4.5 -13.5';
const flake = art(
    40,
    40,
    around(20, 20, 6, path(arm, { stroke: '#3a9be0', width: 4.6 })),
    around(20, 20, 6, path(arm, { stroke: 'white', width: 2 })),
);
const chip = (color) =>
    art(
        36,
        20,
        path('M2 8L24 2L34 9L28 12L30 16L7 18Z', edged(color, '#5c3312')),
        path('M8 10L24 6M10 14L24 11', { stroke: '#7a4a22', width: 1 }),
    );
const shaving = art(
    30,
    30,
    [
        ['#7a4a22', 6],
        ['#f0c98a', 3.6],
    ].map(([stroke, width]) => path('M4 25C28 30 30 4 15 5C5 7 8 19 16 16', { stroke, width })),
);
const sweet = (color) =>
    art(
        42,
        24,
        path('M21 12L2 3V21ZM21 12L40 3V21Z', edged(color, 'white')),
        circle(21, 12, 10, edged(lit(color), 'white')),
        path('M16 18Q24 14 22 4', { stroke: 'white', width: 2.5 }),
    );
const petal = art(
    24,
    28,
    path('M12 26C0 18 1 6 8 2L12 7L16 2C23 6 24 18 12 26Z', edged(linear(['#ffe3ee', '#ff8fb8']), '#e0609a')),
);

// A flight gives a piece's place, y up, from its direction in degrees, its reach and the progress from 0 to 1.
const easeOut = (progress) => 1 - (1 - progress) ** 3;
const outwards = (degrees, reach, progress) => polar(0, 0, reach * easeOut(progress), degrees);
const moved = ([x, y], dx, dy) => [x + dx, y + dy];
const whirling = (degrees, reach, progress) => outwards(degrees + 110 * progress, reach, progress);
const rising = (degrees, reach, progress) => moved(outwards(degrees, reach * 0.7, progress), 0, 70 * progress ** 1.5);
const settling = (degrees, reach, progress) => moved(outwards(degrees, reach, progress), 0, -26 * progress ** 2);
const thrown = (degrees, reach, progress) =>
    moved(outwards(degrees, reach, progress), 0, 190 * progress - 270 * progress ** 2);
const blown = (degrees, reach, progress) =>
    moved(
        outwards(degrees, reach * 0.8, progress),
        60 * progress ** 2,
        9 * Math.sin(degrees + 8 * progress) * progress,
    );
const splintering = (degrees, reach, progress) =>
    moved(outwards(degrees, reach * 1.1, progress), 0, -80 * progress ** 2);

const effects = {
    green: {
        color: '#8fe06a',
        tile: '#1f7a4c',
        pieces: [leaf('#5fc44a'), leaf('#a5dc4a')],
        flight: whirling,
        turn: 260,
    },
    yellow: { color: '#ffdf6a', tile: '#3a3590', pieces: [goldStar, sparkle(40)], flight: outwards, turn: 160 },
    red: { color: '#ff7a8f', tile: '#8f2450', pieces: [heart('#f02f4f'), heart('#ff7fa0')], flight: rising, turn: 30 },
    snowflake: { color: '#a9e2ff', tile: '#1a5a9c', pieces: [flake, flake.scaled(0.7)], flight: settling, turn: 120 },
    wood: {
        color: '#f0c07a',
        tile: '#6b3f1c',
        pieces: [chip('#d39a58'), shaving, chip('#b9783c')],
        flight: splintering,
        turn: 480,
    },
    candies: {
        color: '#ffb0e6',
        tile: '#6a35a8',
        pieces: [sweet('#ff5a8f'), icon('lollipop', 40), sweet('#2fc4e6'), sweet('#ffb52c')],
        flight: thrown,
        turn: 320,
    },
    sakura: {
        color: '#ffc4dc',
        tile: '#2a7f95',
        pieces: [icon('cherry-blossom', 36), petal, petal],
        flight: blown,
        turn: 200,
    },
};

const shownOff = (name) => `${name}_finger`;

/** A part that plays in an effect's two animations only. `tracksAt` takes a function from progress to seconds. */
function playing(name, picture, pose, tracksAt) {
    const from = (start) => tracksAt((progress) => Math.round((start + progress * burstSeconds) * 1000) / 1000);
    return part(picture, { alpha: 0, ...pose }, { [name]: from(0), [shownOff(name)]: from(tapAt) });
}

function burst(name) {
    const { color, pieces, flight, turn } = effects[name];
    const [count, steps, random] = [12, 8, seeded(turn)];
    const wave = playing(name, ring(128, 'white'), { color }, (time) => ({
        scale: [
            [time(0), 0.2],
            [time(0.7), 1.3, 'out'],
        ],
        alpha: [
            [time(0), 0],
            [time(0.08), 1],
            [time(0.7), 0],
        ],
    }));
    const flying = times(count, (index) => {
        const degrees = ((index + random(-0.25, 0.25)) * 360) / count;
        const [reach, spin, size] = [random(0.85, 1) * (index % 2 ? 68 : 108), random(-turn, turn), random(0.8, 1.1)];
        return playing(name, pieces[index % pieces.length], {}, (time) => ({
            move: times(steps + 1, (step) => [time(step / steps), ...flight(degrees, reach, step / steps), 'linear']),
            rotate: [
                [time(0), 0],
                [time(1), spin, 'linear'],
            ],
            scale: [
                [time(0), 0.2],
                [time(0.2), size, 'linear'],
                [time(0.6), size],
                [time(1), 0.55, 'linear'],
            ],
            alpha: [
                [time(0), 0],
                [time(0.06), 1, 'linear'],
                [time(0.65), 1],
                [time(1), 0, 'linear'],
            ],
        }));
    });
    return [wave, flying];
}

const hand = icon('backhand-index-pointing-up-light-skin-tone', 96, { shadow: true });
const tappingHand = part(
    hand,
    { pivot: [0.42, 0.06], rotation: -25 },
    {
        move: [
            [0, 30, -36],
            [tapAt, 0, 0, 'in'],
            [tapAt + 0.15, 0, 0],
            [1.1, 30, -36],
        ],
        scale: [
            [0, 1.1],
            [tapAt, 0.88, 'in'],
            [tapAt + 0.15, 0.88],
            [1.1, 1.1],
        ],
    },
);

const names = Object.keys(effects);
skeleton(
    'GameEffect/ClickCardEff/ClickCardEff',
    Object.fromEntries(
        names.flatMap((name) => [
            [name, burstSeconds],
            [shownOff(name), showSeconds],
        ]),
    ),
    names.map(burst),
    during(names.map(shownOff), tappingHand),
);

const thumbnail = (color, ...layers) =>
    shownAt(
        1.6,
        art(
            128,
            152,
            rect(1.5, 1.5, 125, 149, { fill: lit(color), stroke: fade('white', 0.85), width: 3, r: 12 }),
            layers,
        ),
    );

const burstPicture = ({ color, tile, pieces }) =>
    thumbnail(
        tile,
        glow(110, color).at(64, 64),
        circle(64, 64, 17, { stroke: 'white', width: 2.5 }),
        times(8, (index) =>
            pieces[index % pieces.length].at(...polar(64, 64, 41, index * 45), {
                scale: index % 2 ? 0.7 : 0.9,
                rotate: index * 12 - 40,
            }),
        ),
        hand.at(64, 62, { anchor: [0.42, 0.06], scale: 0.8, rotate: -20 }),
    );

sheet(
    'AlertLayer/Bg',
    {
        cardEff_none: thumbnail(
            '#3f6a80',
            circle(64, 76, 36, { stroke: 'white', width: 8 }),
            path('M39 101L89 51', { stroke: 'white', width: 8 }),
        ),
        ...Object.fromEntries(names.map((name) => [`cardEff_${name}`, burstPicture(effects[name])])),
    },
    { texture: 'webp' },
);
