import { catalogue, groupedBy, withoutDuplicates } from '../catalogue.js';
import { plistText } from '../formats/plist.js';
import { rowWithPhraseBreaks } from '../phrases.js';
import { fileJob } from './files.js';

const laidOut = ({ name, row, shownByJava }) => [name, shownByJava ? row : rowWithPhraseBreaks(row)];

export const textJobs = () =>
    groupedBy(catalogue.texts, 'table').map(([table, entries]) => {
        const rows = withoutDuplicates(entries, 'the text').map(laidOut);
        const contents = plistText(Object.fromEntries(rows.sort(([a], [b]) => (a < b ? -1 : 1))));
        return fileJob({ name: `Text/${table}.plist`, source: entries[0].source, contents });
    });
