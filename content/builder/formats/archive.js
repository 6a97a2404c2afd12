// The game's archive file: JSON, enciphered with RC4, as Base64 in a property list.
import { plistText } from './plist.js';

export function rc4(bytes, key) {
    const state = Uint8Array.from({ length: 256 }, (_, index) => index);
    const swap = (a, b) => ([state[a], state[b]] = [state[b], state[a]]);
    for (let i = 0, j = 0; i < 256; i++) {
        j = (j + state[i] + key[i % key.length]) & 255;
        swap(i, j);
    }
    let [i, j] = [0, 0];
    return bytes.map((byte) => {
        i = (i + 1) & 255;
        j = (j + state[i]) & 255;
        swap(i, j);
        return byte ^ state[(state[i] + state[j]) & 255];
    });
}

export const archiveText = (value, key) =>
    plistText({ kQVKeyedArchiverKey: rc4(Buffer.from(JSON.stringify(value)), Buffer.from(key)).toString('base64') });
