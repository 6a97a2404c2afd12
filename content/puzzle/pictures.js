// Each drawing whole, and cut into its chips.
import { picture, pieces } from '#kit';
import { drawings } from './drawings.js';
import { cuts, margin } from './jigsaw.js';

const folder = 'AlertLayer/PuzzleLayer';

drawings.forEach((drawing, index) => {
    const number = index + 1;
    const chips = cuts.map((cut, chip) => [`${folder}/chip_${number}/${number}_${chip + 1}.png`, cut]);
    picture(`${folder}/Puzzle_${number}.webp`, drawing);
    pieces(drawing.padded(margin), Object.fromEntries(chips));
});
