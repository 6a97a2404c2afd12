// Where the sources, the settings and the cache are.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const contentRoot = fileURLToPath(new URL('..', import.meta.url));
export const projectRoot = path.dirname(path.resolve(contentRoot));
export const cacheRoot = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'redudavuv');
export const buildSettings = JSON.parse(fs.readFileSync(path.join(projectRoot, 'build-settings.json'), 'utf8'));

/** The package's folder for pictures, sheets and skeletons. */
export const artFolder = '768x1280';

/** Every file under a folder, in a fixed order. */
export function filesUnder(folder) {
    return fs
        .readdirSync(folder, { withFileTypes: true })
        .flatMap((entry) => {
            const file = path.join(folder, entry.name);
            return entry.isDirectory() ? filesUnder(file) : [file];
        })
        .sort();
}
