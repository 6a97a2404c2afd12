// XML property lists.

const entities = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };
export const escapeXml = (text) => text.replace(/[&<>]/g, (sign) => entities[sign]);

function element(value, indent) {
    const inner = `${indent}  `;
    const block = (tag, lines) => `<${tag}>\n${lines.map((line) => `${inner}${line}\n`).join('')}${indent}</${tag}>`;
    const entry = ([key, member]) => `<key>${escapeXml(key)}</key>${element(member, inner)}`;
    if (typeof value === 'string') return `<string>${escapeXml(value)}</string>`;
    if (typeof value === 'boolean') return `<${value}/>`;
    if (Number.isInteger(value)) return `<integer>${value}</integer>`;
    if (typeof value === 'number') return `<real>${value}</real>`;
    if (Array.isArray(value)) return block('array', value.map((item) => element(item, inner)));
    return block('dict', Object.entries(value).map(entry));
}

export const plistText = (value) =>
    `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(value, '')}\n</plist>\n`;
