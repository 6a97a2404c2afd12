import { picture, sheet, times } from '#kit';
import { felt } from './materials.js';

times(43, (id) => (id < 28 || id > 30) && picture(`GameLayer/GameLayerBG/GameLayerBG${id}.webp`, felt));
const small = felt.cropped(0, 340, 480, 700).fit(85, 124);
sheet('AlertLayer/Bg', Object.fromEntries([...times(43, (id) => `bg_${id}`), 'Green_leaves', ...'none bubbles dandelion sakura stars snow sun YellowLeaves bird'.split(' ').map((name) => `bgEff_${name}`)].map((name) => [name, small])), { texture: 'webp' });
