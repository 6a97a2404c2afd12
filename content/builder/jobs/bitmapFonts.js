import path from 'node:path';
import { art } from '../../kit/Art.js';
import { lettering, letteringMetrics } from '../../kit/lettering.js';
import { layOut } from '../atlas.js';
import { catalogue, groupedBy } from '../catalogue.js';
import { languages, pictureCode } from '../languages.js';
import { report } from '../problems.js';
import { encodePicture, rasterize } from '../raster.js';

const alwaysPresent = ' 0123456789+-/:%.,!?x';
const unseen = '\u200b\u2060';
const overhang = 5; // room for accents and hooks that reach past a letter's width

function lettersOf(keys, language) {
    const isWanted = ({ name }) => keys.some((key) => (key instanceof RegExp ? key.test(name) : key === name));
    const texts = catalogue.texts.filter(isWanted).map(({ row }) => row[language]);
    // The marks of where a line may or may not break are not drawn.
    const isDrawn = (letter) => letter >= ' ' && !unseen.includes(letter);
    return [...new Set(alwaysPresent + texts.join(''))].filter(isDrawn).sort();
}

/** All letters are drawn as one picture: setting up the fonts costs far more than a letter does. */
function fontPage(letters, style) {
    const glyphs = letters.map((letter) => lettering(letter, style).padded(overhang, 0));
    const { width, height, places } = layOut(glyphs.map(({ w, h }) => ({ width: w, height: h })));
    const placed = glyphs.map((glyph, index) => glyph.at(places[index][0], places[index][1], { anchor: [0, 0] }));
    return { places, svg: art(width, height, placed).toSvg() };
}

function fontText(pageFile, letters, places, style) {
    const lines = letters.map((letter, index) => {
        const [x, y, width, height] = places[index];
        const { advance, outline } = letteringMetrics(letter, style);
        const step = Math.round(advance + outline * 0.8); // so that a letter's outline spares its neighbour's face
        return (
            `char id=${letter.codePointAt(0)} x=${x} y=${y} width=${width} height=${height} ` +
            `xoffset=${Math.round((step - width) / 2)} yoffset=0 xadvance=${step}`
        );
    });
    const { height, baseline } = letteringMetrics('', style);
    const head = [
        `info size=${style.size}`,
        `common lineHeight=${height} base=${Math.round(baseline)}`,
        `page file="${pageFile}"`,
    ];
    return `${[...head, ...lines].join('\n')}\n`;
}

function fontJobs([name, contributions]) {
    const { source } = contributions[0];
    const styled = contributions.filter(({ style }) => style.size);
    if (styled.length !== 1) {
        report(source, `the font "${name}" needs one declaration with a size, and has ${styled.length}`);
        return [];
    }
    const keys = contributions.flatMap((contribution) => contribution.keys);
    return languages.map((language) => {
        const base = `Font/${name}_${pictureCode(language)}`;
        const [letters, style] = [lettersOf(keys, language), { ...styled[0].style, language }];
        const { places, svg } = fontPage(letters, style);
        const text = fontText(`${path.basename(base)}.png`, letters, places, style);
        return {
            name: base,
            source,
            outputs: [`${base}.fnt`, `${base}.png`],
            input: [text, svg],
            render: async () => [text, await encodePicture(`${base}.png`, await rasterize(svg))],
        };
    });
}

export const bitmapFontJobs = () => groupedBy(catalogue.fonts, 'name').flatMap(fontJobs);
