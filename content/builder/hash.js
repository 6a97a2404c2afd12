import { createHash } from 'node:crypto';

/** A fingerprint of texts, bytes and plain data. */
export function hashOf(...things) {
    const hash = createHash('sha1');
    for (const thing of things)
        hash.update(typeof thing === 'string' || Buffer.isBuffer(thing) ? thing : JSON.stringify(thing)).update('\0');
    return hash.digest('hex');
}
