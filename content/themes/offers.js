// The lucky theme of the day, and the invitation to the aquarium.
import {
    art, circle, clip, ellipse, fade, icon, inner, lettering, linear, lit, metal, path, perLanguage, picture, polygon,
    rect, ribbon, seeded, sheet, shownAt, sparkle, times,
} from '#kit';
import { strike } from './screen.js';

const plinth = [
    ellipse(280, 352, 212, 30, '#3d1a70'),
    rect(68, 326, 424, 26, linear(['#4a2188', '#8a55dd', '#4a2188'], [0, 0, 1, 0])),
    ellipse(280, 326, 212, 32, metal('gold')),
    ellipse(280, 324, 198, 26, lit('#9a68ea')),
    ellipse(280, 324, 110, 12, fade('#2a0f55', 0.45)),
];
const glints = [[70, 90, 56], [490, 60, 44], [520, 200, 60], [36, 230, 38], [140, 24, 30]];

sheet('AlertLayer/LuckyThemeLayer', {
    titleBg: ribbon(680, 150, 'purple'),
    stage: art(560, 390, plinth, glints.map(([x, y, size]) => sparkle(size).at(x, y))),
    slash: strike,
    ...perLanguage('LuckyThemeLayer/LuckyTheme_Title',
        `Lucky Theme | 幸运主题 | 幸運主題 | Счастливая тема | Tema da sorte | Glücksdesign | Thème fétiche | Tema de la suerte
        | Szczęśliwy motyw | Tema fortunato | Geluksthema | ラッキーテーマ | 행운의 테마 | Chủ\u00a0đề may\u00a0mắn`,
        (words, language) => lettering(words, { size: 66, language, maxWidth: 440 })),
}, { texture: 'webp' });

function aquarium(w, h) {
    const random = seeded(28);
    const beam = (x) => polygon([[x, 0], [x + 50, 0], [x - 20, h], [x - 110, h]], linear([fade('white', 0.25), fade('white', 0)]));
    const bubble = () => circle(random(20, w - 20), random(20, h - 60), random(3, 9), { stroke: fade('white', 0.6), fill: fade('white', 0.15) });
    const life = [['coral', 120, 70, 185], ['herb', 90, 170, 195], ['coral', 90, 535, 200], ['spiral-shell', 46, 420, 218],
        ['tropical-fish', 130, 300, 110], ['fish', 72, 470, 80], ['blowfish', 64, 140, 66], ['crab', 54, 270, 215]];
    return art(w, h, inner(w, h, 0, 26, metal('gold')), clip(inner(w, h, 5, 26, 'white'),
        rect(0, 0, w, h, linear(['#5fd4f2', '#1687c9', '#0d5aa0'])), [160, 330, 520].map(beam), times(16, bubble),
        path(`M0 ${h - 36}Q150 ${h - 66} 300 ${h - 40}T${w} ${h - 46}V${h}H0Z`, lit('#ecd08e')),
        life.map(([name, size, x, y]) => icon(name, size).at(x, y))));
}
picture('AlertLayer/ThemesGuideLayerBG.png', shownAt(1.6, aquarium(600, 244)));
