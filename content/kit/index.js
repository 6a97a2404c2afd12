// Everything a feature needs: import { ... } from '#kit'. content/README.md is the manual.
export { emptyCell, languages } from '../builder/languages.js';
export { seeded } from '../builder/random.js';
export { art, column, row, shownAt } from './Art.js';
export * from './buttons.js';
export * from './color.js';
export * from './declarations.js';
export * from './icons.js';
export { digits, lettering, text } from './lettering.js';
export * from './lights.js';
export * from './motifs.js';
export * from './motions.js';
export * from './paint.js';
export * from './panels.js';
export * from './parts.js';
export * from './props.js';
export * from './shapes.js';
export * from './symbols.js';
export * from './voices.js';
