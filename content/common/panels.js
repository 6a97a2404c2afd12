// The dialogs' panels. The game writes on them in near-white, so they are dark.
import { art, fade, halo, headerBand, jigsawPiece, linear, panel, picture, plate, rect, shownAt } from '#kit';

const titleBand = 118;

for (const [w, h] of [[670, 640], [680, 920], [680, 1060]])
    picture(`AlertLayer/BG${w}x${h}.png`, shownAt(1.6, panel(w, h, { header: titleBand })));

// The full-screen dialogs' page: a nine-slice whose row at 0.9 is stretched. Its top 100 pixels lie above the screen
// or behind the cut-out.
const page = linear(['#0e583a', '#146c47', '#146c47', '#0e583a'], [0, 0, 1, 0]);
const foot = linear([fade('black', 0), fade('black', 0.12)]);
picture(
    'AlertLayer/layerBg.png',
    art(768, 280, rect(0, 0, 768, 280, page), rect(0, 258, 768, 22, foot), headerBand(768, 214).at(384, 116)),
);

picture('AlertLayer/PuzzleHelpLayerBG.png', plate(630, 220, { color: '#17667d', radius: 28, rim: '#d9a63a' }));
picture('AlertLayer/Light.png', halo(600));
picture('AlertLayer/Chip.png', jigsawPiece(96));
