// The fourteen languages and the rows of the text tables.

/** The column codes, in the order in which a row is written. */
export const languages = ['En', 'Zh', 'Zht', 'Ru', 'Pt', 'De', 'Fr', 'Sp', 'Pl', 'It', 'Nl', 'Ja', 'Ko', 'Vi'];

/** The suffix of a language's own pictures and bitmap fonts. */
export const pictureCode = (language) => ({ Zh: 'Zh_si', Zht: 'Zh_tr' })[language] ?? language;

/** A cell written as this is empty on purpose, as the half of a sentence that ends on its number. */
export const emptyCell = '(empty)';

// In their order: the game fills them by position.
const placeholdersOf = (text) => (text.match(/%%|%\d*(\.\d+)?l*[dsfiu]/g) ?? []).join(' ');

/**
 * Turns "a | b | ..." or a list of fourteen texts into { En, Zh, ... }; throws when the row is not sound. A blank cell is
 * a slip; one that is meant to be empty says so with `emptyCell`.
 */
export function parseRow(row) {
    const written = Array.isArray(row) ? row : row.split('|').map((cell) => cell.trim());
    if (written.length !== languages.length)
        throw new Error(`has ${written.length} columns, not the ${languages.length} of ${languages.join(' ')}`);
    written.forEach((cell, column) => {
        if (!cell.trim()) throw new Error(`has no text for ${languages[column]} (an empty one is written ${emptyCell})`);
    });
    const cells = written.map((cell) => (cell.trim() === emptyCell ? '' : cell));
    const expected = placeholdersOf(cells[0]);
    cells.forEach((cell, column) => {
        if (placeholdersOf(cell) !== expected)
            throw new Error(
                `has the placeholders "${placeholdersOf(cell)}" in ${languages[column]}, not "${expected}"`,
            );
    });
    return Object.fromEntries(languages.map((language, column) => [language, cells[column]]));
}
