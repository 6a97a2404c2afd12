// What the puzzle pictures are built from. Each function gives layers; y is where a thing begins or stands.
import {
    circle,
    clip,
    darken,
    ellipse,
    fade,
    glow,
    group,
    icon,
    lighten,
    line,
    linear,
    lit,
    path,
    polygon,
    rect,
    seeded,
    star,
    times,
} from '#kit';

export const [width, height] = [510, 680];

/** Calls `draw(x, y, random, index)` over a band, one in each strip from left to right, the lower ones last. */
export function spread(count, top, bottom, draw) {
    const random = seeded(count * 31 + top + bottom);
    const places = times(count, (index) => [
        Math.round(((index + random()) * width) / count),
        Math.round(random(top, bottom)),
    ]);
    return places.sort((a, b) => a[1] - b[1]).map(([x, y], index) => draw(x, y, random, index));
}

export const stroke = (outline, color, thickness) => path(outline, { stroke: color, width: thickness });

// Illustrations

export const flying = (name, x, y, size, pose = {}) => icon(name, size).at(x, y, pose);
export const standing = (name, x, y, size, pose = {}) => [
    ellipse(x, y - size * 0.03, size * 0.38, size * 0.055, fade('black', 0.18)),
    icon(name, size).at(x, y, { anchor: [0.5, 0.97], ...pose }),
];
export const turned = { flip: true };
export const strewn = (names, count, top, bottom, size, tilt = 30) =>
    spread(count, top, bottom, (x, y, random, index) =>
        flying(names[index % names.length], x, y, Math.round(size * random(0.75, 1.15)), {
            rotate: random(-tilt, tilt),
        }),
    );

// The sky

export const sky = (...stops) => rect(0, 0, width, height, linear(stops));
export const sun = (x, y, radius, color = '#fff3b8') => [
    glow(radius * 7, color).at(x, y, { opacity: 0.7 }),
    circle(x, y, radius, lighten(color, 0.3)),
];
export const moon = (x, y, radius) => [
    sun(x, y, radius, '#e9edc9'),
    [
        [-0.35, -0.3, 0.2],
        [0.3, 0.25, 0.26],
        [-0.25, 0.5, 0.11],
    ].map(([dx, dy, size]) => circle(x + dx * radius, y + dy * radius, size * radius, '#e3e3bd')),
];
export const stars = (bottom) =>
    spread(70, 0, bottom, (x, y, random, index) =>
        index % 5
            ? circle(x, y, random(1, 2.2), '#fff6d6')
            : star(x, y, random(5, 10), '#fff6d6', { points: 4, inner: 0.28 }),
    );
export const clouds = (count, top, bottom, color = 'white') =>
    spread(count, top, bottom, (x, y, random) =>
        group(
            `translate(${x} ${y}) scale(${random(0.8, 1.4)})`,
            path(
                'M-52 16a17 17 0 0 1 6 -33a27 27 0 0 1 50 -12a21 21 0 0 1 33 15a15 15 0 0 1 8 30Z',
                linear([color, fade(color, 0.7)]),
            ),
        ),
    );
export const birds = (top, bottom) =>
    spread(5, top, bottom, (x, y) => stroke(`M${x - 12} ${y}q7 -7 12 2q5 -9 12 -2`, '#3d3f66', 2.4));
export const rainbow = (x, y, radius) =>
    ['#ff6b7a', '#ffab4a', '#ffe66b', '#7fdc7a', '#5fb8f5', '#a583ee'].map((color, band) =>
        circle(x, y, radius - band * 13, { stroke: color, width: 13.5, opacity: 0.85 }),
    );
export const snowfall = spread(90, 0, height, (x, y, random) => circle(x, y, random(1.5, 4.5), fade('white', 0.85)));
export const rainfall = spread(80, 0, height, (x, y) => line(x, y, x - 7, y + 24, fade('white', 0.5), 2));
export const fireflies = (top, bottom) =>
    spread(16, top, bottom, (x, y) => [glow(44, '#f3ff8a').at(x, y), circle(x, y, 2.5, 'white')]);
export const beams = times(5, (beam) =>
    path(`M${beam * 110 - 10} 0h48l${beam * 26 + 20} 560h-110Z`, linear([fade('white', 0.26), fade('white', 0)])),
);
export const firework = (x, y, radius, color) => [
    glow(radius * 2.4, color).at(x, y, { opacity: 0.45 }),
    times(18, (ray) =>
        group(
            `translate(${x} ${y}) rotate(${ray * 20})`,
            line(0, radius * 0.25, 0, radius * (ray % 2 ? 0.6 : 0.85), color, 3.5),
            circle(0, radius * (ray % 2 ? 0.72 : 1), 3, 'white'),
        ),
    ),
];
export const curtainOfLight = (y, color) =>
    times(102, (beam) =>
        rect(
            beam * 5,
            y - 170 + 55 * Math.sin(beam / 13 + y),
            5,
            170,
            linear([fade(color, 0), [0.85, fade(color, 0.65 + 0.12 * Math.sin(beam * 1.7))], fade(color, 0)]),
        ),
    );

// The land

export function hill(y, color, swell = 30) {
    const rise = (y % 20 ? 1 : -1) * swell;
    return path(
        `M0 ${y}C110 ${y - rise * 1.6} 200 ${y - rise} 280 ${y}S440 ${y + rise} 510 ${y - rise * 0.6}V680H0Z`,
        linear([lighten(color, 0.12), darken(color, 0.14)]),
    );
}

export function peak(x, y, color, cap = 'white') {
    const shape = polygon(
        [
            [x, y],
            [x + 520, y + 620],
            [x - 520, y + 620],
        ],
        color,
    );
    const snow = cap && path(`M${x - 90} ${y}V${y + 90}l38 -14l22 22l26 -26l28 30l22 -28l44 20V${y}Z`, cap);
    return [shape, clip(shape, snow, path(`M${x} ${y}l14 70l-22 50l40 90l-10 410H${x + 520}Z`, fade('#1d2060', 0.18)))];
}
export const peaks = (y, color, cap) => [
    peak(70, y + 50, lighten(color, 0.15), cap),
    peak(440, y + 35, lighten(color, 0.1), cap),
    peak(250, y, color, cap),
];

export const fir = (x, y, size, color) => [
    rect(x - size * 0.03, y - size * 0.15, size * 0.06, size * 0.17, darken(color, 0.45)),
    [2, 1, 0].map((tier) =>
        path(
            `M${x} ${y - size * (1 - tier * 0.22)}l${size * (0.16 + tier * 0.06)} ${size * 0.45}h${-size * (0.32 + tier * 0.12)}Z`,
            linear([lighten(color, 0.12), darken(color, 0.15)], [0, 0, 1, 0.3]),
        ),
    ),
];
export const firs = (y, size, color) =>
    spread(Math.round(1500 / size), y - 8, y + 12, (x, foot, random) => fir(x, foot, size * random(0.75, 1.2), color));

export const tree = (x, y, size, color) => [
    path(
        `M${x - size * 0.06} ${y}l${size * 0.03} ${-size * 0.55}h${size * 0.06}l${size * 0.03} ${size * 0.55}Z`,
        '#6b4226',
    ),
    [
        [-0.2, 0.52, 0.19, -0.08],
        [0.2, 0.52, 0.19, -0.14],
        [0.12, 0.72, 0.21, 0],
        [-0.1, 0.76, 0.22, 0.1],
        [0, 0.56, 0.18, 0.03],
    ].map(([dx, up, radius, light]) =>
        circle(x + dx * size, y - up * size, radius * size, light < 0 ? darken(color, -light) : lighten(color, light)),
    ),
];
export const grove = (y, size, ...colors) => [
    times(18, (bush) => ellipse(bush * 30, y + 20, 30, 34 + (bush % 3) * 6, darken(colors[0], 0.16))),
    spread(Math.round(900 / size), y + 6, y + 22, (x, foot, random, index) =>
        tree(x, foot, size * random(0.9, 1.25), colors[index % colors.length]),
    ),
];
export const trunks = (color, count = 7) =>
    spread(count, 0, count, (x, _, random) =>
        rect(x - 14, 0, random(18, 40), height, linear([lighten(color, 0.12), color], [0, 0, 1, 0])),
    );
export const bamboo = (color, count) =>
    spread(count, -60, 0, (x, y) =>
        times(8, (joint) => [
            rect(x - 10, y + joint * 96, 20, 93, { fill: linear([lighten(color, 0.3), color], [0, 0, 1, 0]), r: 5 }),
            joint % 2 === x % 2 && path(`M${x} ${y + joint * 96}q34 -34 70 -18q-30 24 -70 18Z`, darken(color, 0.12)),
        ]),
    );
export const canopy = (...colors) =>
    spread(26, -10, 70, (x, y, random, index) =>
        circle(x, y, random(32, 54), lit(colors[index % colors.length], 0.12)),
    );
export const frond = (x, y, degrees, color) =>
    group(
        `translate(${x} ${y}) rotate(${degrees})`,
        line(0, 0, 0, -200, darken(color, 0.3), 4),
        times(10, (leaf) =>
            [1, -1].map((side) =>
                path(
                    `M0 ${-leaf * 21}q${side * (52 - leaf * 3)} -6 ${side * (78 - leaf * 6)} -58q${side * (leaf * 3 - 52)} 10 ${side * (leaf * 6 - 78)} 58Z`,
                    side > 0 ? color : lighten(color, 0.14),
                ),
            ),
        ),
    );
export const fronds = [
    [-10, -10, 135],
    [520, -10, 225],
    [-30, 330, 60],
    [540, 300, 300],
    [0, 720, 30],
    [510, 720, 330],
].map((place, index) => frond(...place, ['#2f9a4c', '#1c7a48', '#58b84a'][index % 3]));
export const grass = (top, color) =>
    spread(46, top, height + 6, (x, y) =>
        stroke(`M${x - 8} ${y - 13}q6 4 8 13q-1 -12 1 -19m-1 19q3 -10 10 -13`, color, 2.4),
    );
export const flowers = (top, ...colors) =>
    spread(34, top, height, (x, y, random, index) =>
        group(
            `translate(${x} ${y}) scale(${0.7 + (y - top) / 260})`,
            times(5, (petal) =>
                circle(0, -5, 3.8, { fill: colors[index % colors.length], transform: `rotate(${petal * 72})` }),
            ),
            circle(0, 0, 2.8, '#ffc22e'),
        ),
    );
export const lawn = (y, color = '#6cc04f') => [hill(y, color, 20), grass(y + 40, darken(color, 0.25))];
export const pebbles = (top, color) =>
    spread(26, top, height, (x, y, random) => ellipse(x, y, random(4, 11), random(2.5, 5), color));
export const lane = (y, color) =>
    path(`M270 ${y}C190 ${y + 60} 330 ${y + 90} 90 680H400C470 ${y + 100} 240 ${y + 60} 300 ${y}Z`, color);
export const furrows = (y, ...colors) =>
    times(15, (row) =>
        polygon(
            [
                [row * 34, y],
                [row * 34 + 35, y],
                [row * 110 - 458, height],
                [row * 110 - 570, height],
            ],
            lit(colors[row % colors.length], 0.2),
        ),
    );
export const fence = (y, color = '#fff7e8') => [
    [16, 40].map((up) => rect(0, y - up - 4, width, 8, darken(color, 0.12))),
    times(15, (post) => path(`M${post * 36} ${y}v-54l9 -11l9 11v54Z`, color)),
];
export const branch = (y) => [
    stroke(`M-10 ${y + 16}Q220 ${y - 14} 520 ${y + 6}`, '#6b4226', 24),
    stroke(`M390 ${y}q40 -20 60 -64`, '#6b4226', 11),
];
export const road = (y) => [
    rect(0, y, width, 120, lit('#565a6e', 0.1)),
    rect(0, y - 8, width, 8, '#d5d2cc'),
    times(6, (dash) => rect(dash * 96, y + 74, 54, 7, '#fff3c4')),
];
export const rails = (y) => [
    times(17, (sleeper) => rect(sleeper * 32, y, 18, 18, '#6b4226')),
    rect(0, y - 4, width, 8, '#8d96a8'),
];

export const town = (y, tallest, windows, ...colors) =>
    spread(9, y, y + 1, (x, _, random, index) => {
        const top = y - Math.round(tallest * random(0.5, 1));
        const pane = (row, column) =>
            random() < 0.75 && rect(x - 25 + column * 19, top + 14 + row * 26, 11, 15, windows);
        return [
            rect(x - 35, top, 70, y - top + 40, colors[index % colors.length]),
            rect(x - 38, top - 6, 76, 8, darken(colors[index % colors.length], 0.25)),
            times(Math.floor((y - top) / 27), (row) => times(3, (column) => pane(row, column))),
        ];
    });

// Water

export const water = (y, top = '#4fd0e6', bottom = '#1470b8') => [
    rect(0, y, width, height - y, linear([top, bottom])),
    spread(36, y + 10, height, (x, level, random) =>
        line(x - random(8, 26), level, x + 14, level, fade('white', 0.4), 2.6),
    ),
];
export const surf = (y, color) =>
    path(`M${-(y % 60)} ${y}${'q32 26 64 0'.repeat(10)}V690H-60Z`, {
        fill: linear([color, darken(color, 0.2)]),
        stroke: '#e9fbff',
        width: 4,
    });
export const shore = (y) => [
    path(`M-10 ${y}q90 -34 190 -4t340 -14V690H-10Z`, {
        fill: linear(['#ffe9b0', '#f0c878']),
        stroke: 'white',
        width: 10,
    }),
    pebbles(y + 30, '#dcb060'),
];
export const bubbles = spread(22, 10, 560, (x, y, random) =>
    circle(x, y, random(3, 12), { fill: fade('white', 0.12), stroke: fade('white', 0.6), width: 1.8 }),
);
export const weeds = (color) =>
    spread(9, 620, 660, (x, y, random) =>
        stroke(`M${x} ${y}q-22 -30 0 -60t0 -${Math.round(random(40, 70))}t0 -60`, color, 11),
    );
export const depths = (top, bottom, weed = '#1f9a78') => [
    sky(top, bottom),
    beams,
    hill(550, darken(bottom, 0.15), 50),
    weeds(weed),
    hill(620, '#e9cc8c', 18),
    pebbles(640, '#c9a560'),
    bubbles,
];
export const lilyPads = (top) =>
    spread(8, top, height, (x, y) => path(`M${x} ${y}l34 -9a42 15 0 1 0 7 11Z`, lit('#4fb85a')));
export const reeds = (y) =>
    [18, 44, 70, 448, 474, 496].map((x) => [
        line(x, y, x + 6, y - 170 - (x % 7) * 12, '#3f8a3a', 5),
        line(x + 5, y - 130 - (x % 7) * 12, x + 6, y - 160 - (x % 7) * 12, '#7a4a22', 13),
    ]);

// Indoors

export const wallpaper = (color) => [
    sky(lighten(color, 0.15), color),
    times(9, (band) => [
        rect(band * 60, 0, 28, height, fade('white', 0.16)),
        times(12, (row) => star(band * 60 + 44, row * 60 + (band % 2) * 30, 7, fade('white', 0.4), { points: 4 })),
    ]),
];
export const bricks = (color) => [
    sky(darken(color, 0.25), darken(color, 0.3)),
    times(18, (row) =>
        times(7, (column) =>
            rect(column * 88 - (row % 2) * 44, row * 39, 84, 35, {
                fill: lighten(color, ((row * 3 + column * 5) % 4) * 0.04),
                r: 3,
            }),
        ),
    ),
];
export const boards = (y, color = '#c98a48') => [
    rect(0, y, width, height - y, lit(color, 0.15)),
    times(11, (seam) => line(seam * 51, y, seam * 80 - 145, height, darken(color, 0.25), 2)),
    rect(0, y - 8, width, 10, darken(color, 0.35)),
];
export const cloth = (y, color) => [
    rect(0, y, width, height - y, '#fffaf0'),
    times(9, (band) => [
        polygon(
            [
                [band * 60, y],
                [band * 60 + 30, y],
                [band * 84 - 60, height],
                [band * 84 - 102, height],
            ],
            fade(color, 0.45),
        ),
        rect(0, y + band * 56, width, 28, fade(color, 0.45)),
    ]),
];
export const shelf = (y, size, ...names) => [
    names.map((name, index) => standing(name, (width * (index + 0.5)) / names.length, y, size)),
    rect(14, y, width - 28, 15, { fill: lit('#a5622c'), r: 4 }),
];
export const view = (...outside) => [
    clip(rect(115, 50, 280, 290, {}), outside),
    stroke('M115 50H395V340H115ZM255 50V340M115 190H395', '#fffaf0', 11),
    rect(95, 338, 320, 16, { fill: '#f0e6d2', r: 4 }),
];
export const drapes = (color, reach = 420) => [
    ['', `translate(${width} 0) scale(-1 1)`].map((side) =>
        group(
            side,
            path(`M0 0H150Q130 ${reach * 0.55} 50 ${reach * 0.7}L76 ${reach}H0Z`, lit(color)),
            times(3, (fold) =>
                stroke(
                    `M${34 + fold * 38} 0Q${30 + fold * 30} ${reach * 0.5} ${12 + fold * 12} ${reach * 0.7}`,
                    darken(color, 0.25),
                    4,
                ),
            ),
            line(0, reach * 0.72, 52, reach * 0.7, 'gold', 10),
        ),
    ),
    path(`M0 0V30${'q42.5 44 85 0'.repeat(6)}V0Z`, { fill: darken(color, 0.1), stroke: 'gold', width: 4 }),
];
export const rug = (y, color) => [
    ellipse(255, y, 230, 62, color),
    ellipse(255, y, 204, 49, { stroke: '#fff3d6', width: 5, 'stroke-dasharray': '2 13' }),
];

/** Calls `draw(x, y, color)` along a cord that sags across the picture. */
export function garland(y, draw) {
    const colors = ['#ff5a6e', '#ffd23c', '#3cc4e6', '#7fd65a', '#b07cf0'];
    const hung = (index) =>
        draw((index + 0.5) * 51, y + 120 * ((index + 0.5) / 10) * (1 - (index + 0.5) / 10) * 2, colors[index % 5]);
    return [stroke(`M0 ${y}Q255 ${y + 120} 510 ${y}`, '#6b5a58', 2.5), times(10, hung)];
}
export const bunting = (y) => garland(y, (x, top, color) => path(`M${x - 20} ${top}h40l-20 46Z`, color));
export const fairyLights = (y) =>
    garland(y, (x, top, color) => [glow(60, color).at(x, top + 10), circle(x, top + 10, 8, lighten(color, 0.5))]);
