// The play screen around the cards: the top bar, the foundations' effect and the panels of the versus intro.
import {
    art, digits, during, fade, flash, lighten, linear, metal, part, polygon, rect, sheet, shownAt, skeleton,
    sparkleBurst, symbol, texts,
} from '#kit';

// Shown ten times as large; the upper part lies above the screen or behind the cut-out.
sheet('GameLayer/GameTopLayer', { topBg: art(77, 15, rect(0, 0, 77, 15, fade('#04161c', 0.5))) });

sheet('GameLayer/GameLayer', digits('chipNum/', { size: 40, color: 'white', signs: { '+': '+' } }));

function versusPanel(color) {
    const slant = (inset) => [[40 + inset, inset], [620 - inset, inset], [580 - inset, 170 - inset], [inset, 170 - inset]];
    const face = linear([lighten(color, 0.25), color]);
    return shownAt(1.6, art(620, 170, polygon(slant(0), metal()), polygon(slant(7), face)));
}
sheet('AlertLayer/RankedMatchPkLayer', { youBg: versusPanel('#1c62c4'), aiBg: versusPanel('#b52a3c') });

// A card lands on a foundation: its outline lights up and little signs of its suit fly out.
const outline = art(130, 185, rect(14, 14, 102, 157, { stroke: '#fff3b8', width: 5, r: 10 })).glowing('#ffd75e', 5);
const lightUp = { scale: [[0, 0.95], [0.6, 1.22, 'out']], alpha: [[0, 0], [0.08, 1], [0.6, 0]] };
const suits = {
    active: ['club', '#7be08a'],
    active2: ['spade', '#8fc8ff'],
    active3: ['diamond', '#ffb347'],
    active4: ['heart', '#ff6f7d'],
};
skeleton(
    'GameEffect/CardSuitEffect/CardSuitEffect',
    Object.fromEntries(Object.keys(suits).map((animation) => [animation, 0.84])),
    flash({ size: 200, length: 0.4 }),
    part(outline, { alpha: 0, additive: true }, lightUp),
    Object.entries(suits).map(([animation, [suit, color]], seed) => {
        const sign = symbol(suit, 36, color).padded(4).outlined('white', 2);
        return during(animation, sparkleBurst({ art: sign, count: 9, radius: 135, seed: seed + 1 }));
    }),
);

texts({
    Score_Des: 'Score: | 得分： | 得分： | Счёт: | Pontos: | Punkte: | Score : | Puntos: | Wynik: | Punti: | Score: | スコア： | 점수: | Điểm:',
    Moves_Des: 'Moves: | 步数： | 步數： | Ходы: | Jogadas: | Züge: | Coups : | Jugadas: | Ruchy: | Mosse: | Zetten: | 手数： | 이동: | Nước\u00a0đi:',
});
