import { lamplight, grain, cover, painting, vignette } from './canvas.js';
export const felt = painting(cover('#0c6a3c'), lamplight('#2fae66', 0.75), grain('#02301a', 0.2, 0.8), vignette(0.8, '#01200f'));
