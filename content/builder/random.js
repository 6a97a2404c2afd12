/** A repeatable source of chance: `random()` gives 0..1, `random(low, high)` a number between, `.pick` an item. */
export function seeded(seed = 1) {
    let state = [...String(seed)].reduce((hash, letter) => Math.imul(hash, 31) + letter.codePointAt(0), 7);
    const random = (low = 0, high = 1) => {
        state = (state + 0x9e3779b9) | 0;
        let mixed = Math.imul(state ^ (state >>> 16), 0x21f0aaad);
        mixed = Math.imul(mixed ^ (mixed >>> 15), 0x735a2d97);
        return low + (((mixed ^ (mixed >>> 15)) >>> 0) / 2 ** 32) * (high - low);
    };
    random.pick = (items) => items[Math.floor(random(0, items.length))];
    return random;
}
