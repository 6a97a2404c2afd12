// The ".pvr.ccz" container of docs/package-formats.md.

function checksum(bytes) {
    let hash = 0x811c9dc5;
    for (let index = 0; index < bytes.length; index++) hash = Math.imul(hash ^ bytes[index], 0x01000193);
    return hash >>> 0;
}

function applyKeyStream(bytes, key) {
    const result = Buffer.from(bytes);
    let [x, y, z, w] = key.map(Number);
    for (let index = 0; index < result.length; index++) {
        if (index % 4 === 0) {
            const t = x ^ (x << 11);
            x = y;
            y = z;
            z = w;
            w = w ^ (w >>> 19) ^ t ^ (t >>> 8);
        }
        result[index] ^= w >>> (8 * (index % 4));
    }
    return result;
}

export function encipherTexture(webp, width, height, key) {
    const header = Buffer.alloc(20);
    header.write('RDTX');
    [width, height, webp.length, checksum(webp)].forEach((field, index) => header.writeUInt32LE(field, 4 + 4 * index));
    return Buffer.concat([header, applyKeyStream(webp, key)]);
}
