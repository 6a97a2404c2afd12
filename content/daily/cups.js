// The daily challenge's cups: four designs, each in bronze, silver and gold, and the room that shows them.
import { art, circle, darken, ellipse, fade, lighten, linear, metal, part, path, picture, polar, group, rect, ribbon, sheet, shownAt, skeleton, sparkle, star, symbol, times } from '#kit';

const metals = ['#cd7f45', '#c3cedb', '#ffc933'];

const mirrored = (...layers) => [layers, group('translate(150 0) scale(-1 1)', layers)];

function finish(color) {
    const edge = darken(color, 0.62);
    const sheen = [darken(color, 0.15), [0.28, lighten(color, 0.75)], [0.5, color], [0.85, darken(color, 0.32)], darken(color, 0.1)];
    return {
        color,
        edge,
        body: { fill: linear(sheen, [0, 0, 1, 0]), stroke: edge, width: 2 },
        wire: (d) => [path(d, { stroke: edge, width: 10 }), path(d, { stroke: lighten(color, 0.25), width: 6 })],
    };
}

const foot = ({ body }) => [path('M68 104H82Q81 128 100 138H50Q69 128 68 104Z', body), rect(44, 136, 62, 12, { ...body, r: 4 })];

const gem = (x, y, sign, color, { edge }, size = 34) => [
    circle(x, y, size * 0.6, { fill: linear([lighten(color, 0.2), darken(color, 0.25)]), stroke: edge, width: 2 }),
    symbol(sign, size * 0.8).at(x, y),
];

const designs = [
    // A cup with two handles.
    (m) => [
        mirrored(m.wire('M38 32H16Q10 74 50 82')),
        foot(m),
        path('M34 20H116Q120 98 75 110Q30 98 34 20Z', m.body),
        rect(29, 13, 92, 12, { ...m.body, r: 6 }),
        gem(75, 60, 'spade', 'blue', m),
    ],
    // A star on wings.
    (m) => [
        mirrored(times(3, (i) => path(`M70 114Q${22 + 6 * i} ${108 + 2 * i} ${10 + 9 * i} ${56 + 18 * i}Q${40 + 4 * i} ${82 + 8 * i} 72 96Z`, m.body))),
        foot(m),
        rect(68, 70, 14, 42, m.body),
        star(75, 52, 48, m.body, { inner: 0.55 }),
        gem(75, 53, 'heart', 'red', m, 30),
    ],
    // A crowned urn.
    (m) => [
        mirrored(m.wire('M46 50Q14 34 18 64Q22 84 48 90')),
        foot(m),
        path('M54 38H96Q94 48 104 54Q124 90 75 114Q26 90 46 54Q56 48 54 38Z', m.body),
        path('M53 36L47 11L63 22L75 4L87 22L103 11L97 36Z', m.body),
        rect(47, 33, 56, 9, { ...m.body, r: 4 }),
        gem(75, 75, 'club', 'green', m, 30),
    ],
    // A medal in a wreath.
    (m) => [
        foot(m),
        mirrored(times(7, (i) => {
            const angle = 200 + 22 * i;
            const [x, y] = polar(75, 60, 50, angle);
            return group(`rotate(${angle + 62} ${x} ${y})`, ellipse(x, y, 7.5, 15, m.body));
        })),
        circle(75, 62, 42, m.body),
        circle(75, 62, 34, { stroke: fade(m.edge, 0.5), width: 1.5 }),
        gem(75, 62, 'diamond', 'purple', m, 42),
    ],
];

/** Designs are 1 to 4, levels 1 to 3. */
export function cup(design, level) {
    const glints = [sparkle(30).at(112, 26), sparkle(20).at(36, 96)].slice(0, level - 1);
    return art(150, 150, designs[design - 1](finish(metals[level - 1])), glints).fit(168);
}

for (const design of [1, 2, 3, 4])
    for (const level of [1, 2, 3]) picture(`AlertLayer/cup/2021_${design}_${level}.png`, cup(design, level));

const shade = '#0c4630';
const unlit = { body: { fill: shade }, edge: shade, wire: (d) => path(d, { stroke: shade, width: 10 }) };
picture('AlertLayer/cup/darkCup.png', art(150, 150, designs[0](unlit).slice(0, -1), symbol('star', 40, '#1b7550').at(75, 58)).fit(160));

sheet('AlertLayer/TrophyRoomLayer', {
    cupTitle: shownAt(1.6, ribbon(420, 100)),
    pedestal: art(
        150, 48,
        path('M12 2H138L146 46H4Z', { fill: linear(['#4a2a16', '#24120a']), stroke: '#1a0c05', width: 2 }),
        rect(9, 1, 132, 6, { fill: metal(), r: 3 }),
    ),
    shelf: art(
        730, 100,
        rect(14, 74, 702, 24, linear([fade('black', 0.32), fade('black', 0)])),
        path('M24 6H706L728 26H2Z', linear(['wood', lighten('wood', 0.4)])),
        rect(2, 24, 726, 54, { fill: linear([darken('wood', 0.3), darken('wood', 0.55)]), r: 7, stroke: darken('wood', 0.7), width: 2 }),
        rect(5, 25, 720, 3, fade('#ffe2a8', 0.6)),
    ),
});

skeleton(
    'GameEffect/CupStar/CupStar',
    { active: 2.6 },
    part(sparkle(64), { alpha: 0, additive: true }, {
        scale: [[0, 0], [0.35, 1], [0.8, 0]],
        rotate: [[0, 0], [0.8, 120, 'linear']],
        alpha: [[0, 0], [0.1, 1], [0.7, 1], [0.8, 0]],
    }),
);
