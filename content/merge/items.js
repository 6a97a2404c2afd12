// The three chains. Every item is drawn on a square of 100, and gets its outline at the size it is stored in.
import { art, chest, circle, coin, coinPile, ellipse, fade, icon, linear, lit, path, polygon, wand } from '#kit';

const item = (...layers) => art(100, 100, ...layers);
const put = (name, size, x, y, pose) => icon(name, size).at(x, y, pose);

const mound = (width) => [
    path(`M${50 - width} 90Q50 ${90 - width * 1.15} ${50 + width} 90Q50 99 ${50 - width} 90Z`, lit('#8a5328')),
    [[-0.4, 86], [0.1, 82], [0.45, 88]].map(([x, y]) => circle(50 + x * width, y, 1.8, '#5e3415')),
];

const seed = item(
    mound(32),
    path('M56 26C78 48 74 80 49 80C26 80 26 48 56 26Z', { fill: linear(['#f7cf86', '#c47f2c']), stroke: '#7a4512', width: 2.5 }),
    path('M54 36C46 52 46 66 50 78', { stroke: '#a5661f', width: 2 }),
    path('M43 47Q37 56 38 64', { stroke: fade('white', 0.7), width: 3 }),
);

function tree([light, dark], ornaments) {
    const boughs = [[28, 52, 21], [72, 52, 21], [34, 30, 20], [66, 30, 20], [50, 22, 20], [50, 48, 24]];
    return item(
        ellipse(50, 92, 30, 6, '#58a83a'),
        path('M34 94Q45 86 44 60H56Q55 86 66 94Z', lit('#8a5328')),
        boughs.map(([x, y, r]) => circle(x, y + 2, r, dark)),
        boughs.map(([x, y, r]) => circle(x - 1, y - 1, r - 3, linear([light, dark]))),
        ornaments,
    );
}
const onBoughs = (ornament) => [[50, 17], [28, 34], [72, 34], [50, 43], [25, 58], [75, 58]].map(([x, y]) => ornament.at(x, y));

/** From a seed to the tree of gold. */
export const baseChain = [
    seed,
    item(put('seedling', 74, 50, 56)),
    item(mound(28), put('four-leaf-clover', 76, 50, 47)),
    item(put('potted-plant', 92, 50, 51)),
    item(put('tulip', 94, 50, 50)),
    item(put('sunflower', 96, 50, 50)),
    item(put('bouquet', 98, 50, 50)),
    item(put('palm-tree', 98, 50, 50)),
    tree(['#9be05a', '#3d9a35'], onBoughs(icon('red-apple', 20))),
    tree(['#ffd9ec', '#ef79b2'], onBoughs(icon('blossom', 21))),
    tree(['#fff3a0', '#eda01a'], onBoughs(icon('gem-stone', 19))),
];

export const goldChain = [
    item(coin(56)),
    item(coin(54).at(36, 42), coin(54).at(63, 60)),
    item(coinPile(96, 2).at(50, 46)),
    item(put('money-bag', 86, 48, 48), coin(34).at(78, 78), coin(28).at(20, 82)),
    item(chest(100, { open: true })),
];

function crystal(length) {
    const [w, edge] = [length * 0.5, { stroke: '#4a1f96', width: 1.5 }];
    return art(
        w,
        length,
        polygon([[w / 2, 1], [w - 1, length * 0.27], [w * 0.85, length * 0.85], [w / 2, length - 1], [w * 0.15, length * 0.85], [1, length * 0.27]], { fill: '#8f55ea', ...edge }),
        polygon([[w / 2, 2], [w / 2, length - 2], [w * 0.17, length * 0.84], [2, length * 0.27]], '#b98cff'),
        polygon([[w / 2, 2], [w * 0.7, length * 0.32], [w / 2, length - 2], [w * 0.3, length * 0.32]], linear(['#f3e6ff', '#b98cff'])),
    );
}
const rooted = (length, x, rotate) => crystal(length).at(x, 90, { rotate, anchor: [0.5, 1] });

/** From a shard to the wand. */
export const gemChain = [
    item(crystal(58).at(50, 52, { rotate: 20 })),
    item(rooted(54, 46, -24), rooted(70, 52, 14)),
    item(rooted(58, 42, -34), rooted(62, 58, 34), rooted(84, 50, 0), ellipse(50, 89, 24, 7, lit('#6f6488'))),
    item(put('crystal-ball', 90, 50, 51)),
    item(wand(98)),
];

/** An item as it is shown: outlined, so that it stands out on any tile. */
export const piece = (drawing, size) =>
    art(size, size, drawing.at(size / 2, size * 0.49, { scale: size * 0.0091 }))
        .outlined('white', size * 0.022)
        .shadowed({ y: size * 0.02, blur: size * 0.012, opacity: 0.45 });

export const bolt = (size) => icon('high-voltage', size, { outline: '#8a4a08', shadow: true });
