// The fourteen languages and the rows of the text tables.

/** The column codes, in the order in which a row is written. */
export const languages = ['En', 'Zh', 'Zht', 'Ru', 'Pt', 'De', 'Fr', 'Sp', 'Pl', 'It', 'Nl', 'Ja', 'Ko', 'Vi'];

/** The suffix of a language's own pictures and bitmap fonts. */
export const pictureCode = (language) => ({ Zh: 'Zh_si', Zht: 'Zh_tr' })[language] ?? language;

// In their order: the game fills them by position.
const placeholdersOf = (text) => (text.match(/%%|%\d*(\.\d+)?l*[dsfiu]/g) ?? []).join(' ');

/** Turns "a | b | ..." or a list of fourteen texts into { En, Zh, ... }; throws when the row is not sound. */
export function parseRow(row) {
    const cells = Array.isArray(row) ? row : row.split('|').map((cell) => cell.trim());
    if (cells.length !== languages.length)
        throw new Error(`has ${cells.length} columns, not the ${languages.length} of ${languages.join(' ')}`);
    const expected = placeholdersOf(cells[0]);
    cells.forEach((cell, column) => {
        if (!cell) throw new Error(`has no text for ${languages[column]}`);
        if (placeholdersOf(cell) !== expected)
            throw new Error(
                `has the placeholders "${placeholdersOf(cell)}" in ${languages[column]}, not "${expected}"`,
            );
    });
    return Object.fromEntries(languages.map((language, column) => [language, cells[column]]));
}
