// The pause sheet and the notice of a new level.
import {
    art, badge, button, digits, fade, glow, icon, inner, lettering, linear, panel, perLanguage, picture, rect, sheet,
    shownAt, symbol, text,
} from '#kit';

picture('AlertLayer/PauseLayerBG.png', art(120, 120, inner(120, 120, 0, 44, '#6b3a0c'), inner(120, 120, 1.5, 44, '#e9b440'), inner(120, 120, 7, 44, '#7c470e'), inner(120, 120, 9, 44, '#104c60')));

const drawIcon = (count) => art(60, 60, rect(10, 3, 40, 54, { fill: 'white', r: 7 }), text(count, 30, 30, { size: 38, fill: '#1c6b20' }));
sheet('AlertLayer/PauseLayer', {
    btn_Bg: button(650, 110, 'green', { radius: 32 }),
    draw1: drawIcon(1),
    draw3: drawIcon(3),
    challenge: symbol('crown', 60, 'white'),
});

picture('AlertLayer/LevelUpLayerBG.png', shownAt(1.6, panel(660, 760, { header: 118, accent: 'purple' })));
sheet(
    'AlertLayer/LevelUpLayer',
    {
        upIcon: art(200, 200, glow(200).faded(0.7), icon('glowing-star', 170, { shadow: true })),
        ...perLanguage('LevelUpLayer/Lv', 'Lv. | 等级 | 等級 | Ур. | Nv. | Lv. | Niv. | Nv. | Poz. | Liv. | Lv. | Lv. | Lv. | Cấp', (words, language) =>
            lettering(words, { language, size: 72, color: 'white' })),
        ...perLanguage('LevelUpLayer/reward', 'GameOverLayer_Des_Reward', (words, language) =>
            lettering(words, { language, size: 50, color: 'ivory', maxWidth: 300 })),
        ...digits('LvNum/', { size: 130 }),
        new: badge(48, '!'),
        line: art(540, 6, rect(0, 1, 540, 4, linear([fade('gold', 0), 'gold', fade('gold', 0)], [0, 0, 1, 0]))),
        ok: button(380, 116),
    },
    { texture: 'webp' },
);
