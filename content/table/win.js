// The fanfare over a won deal.
import {
    art, confetti, flash, halo, icon, linear, part, picture, popIn, rect, shineSweep, shockwave, skeleton, sparkleBurst,
    symbol, text, texts, twinkles,
} from '#kit';

picture('AlertLayer/winLight.png', halo(440));

const ace = (suit, color) =>
    art(
        130, 190,
        rect(5, 5, 120, 180, { fill: linear(['#ffffff', '#f6ecd6']), stroke: '#d9a52e', width: 4, r: 14 }),
        text('A', 28, 32, { size: 40, fill: color, font: 'serif' }),
        symbol(suit, 66, color).at(65, 84),
    ).padded(8).shadowed({ y: 3, blur: 4, opacity: 0.4 });

/** Springs up from behind the cup and swings out to its place in the fan. */
const fanned = ([suit, color, rotation], index) =>
    part(ace(suit, color), { y: -70, rotation, pivot: [0.5, 1.5] }, [
        popIn({ at: 0.12 + 0.05 * index }),
        { rotate: [[0.2, -rotation], [0.7, 0, 'backOut']] },
    ]);

const [black, red] = ['#1f2a33', '#d9263a'];
const cup = icon('trophy', 230, { shadow: true });
skeleton(
    'GameEffect/GamesSuccess/GamesSuccess',
    { active: 2.1 },
    shockwave({ size: 420, color: '#ff9d3a', scale: 2, at: 0.15, length: 0.8 }),
    confetti({ count: 70, width: 760, rise: 560, fall: 760, at: 0.15, y: 40 }),
    [['club', black, -54], ['diamond', red, -18], ['spade', black, 18], ['heart', red, 54]].map(fanned),
    part(cup, { y: 36, children: shineSweep(cup, { at: 0.8, frames: 8 }) }, popIn({ length: 0.45 })),
    flash({ size: 300, color: '#ffb84a', at: 0.05, length: 0.3, y: 40 }),
    sparkleBurst({ count: 18, radius: 340, size: 64, at: 0.25, length: 1.1, y: 60 }),
    twinkles({ points: [[-90, 120], [84, 60], [-250, 170], [240, 200], [0, 270]], size: 60 }),
);

texts({
    GameOverLayer_Des_DailyWin1:
        'First win today! | 今日首胜！ | 今日首勝！ | Первая победа дня! | 1ª vitória do dia! | Erster Sieg heute! | 1re victoire du jour ! | ¡1.ª victoria del día! | Pierwsza wygrana dnia! | Prima vittoria di oggi! | Eerste zege vandaag! | 本日の初勝利！ | 오늘의 첫 승리! | Thắng ván đầu hôm\u00a0nay!',
    ...Object.fromEntries([5, 10, 15, 20].map((n) => [
        `GameOverLayer_Des_DailyWin${n}`,
        `${n} wins today! | 今日${n}胜！ | 今日${n}勝！ | ${n} побед за день! | ${n} vitórias hoje! | ${n} Siege heute! | ${n} victoires aujourd’hui ! | ¡${n} victorias hoy! | ${n} wygranych dzisiaj! | ${n} vittorie oggi! | ${n} zeges vandaag! | 本日${n}勝！ | 오늘 ${n}승! | Hôm\u00a0nay thắng ${n} ván!`,
    ])),
    // The two halves stand around a percentage.
    GameOverLayer_Des_beat1:
        'You beat | 你击败了 | 你擊敗了 | Вы обошли | Você superou | Besser als | Mieux que | ¡Mejor que el | Lepiej niż | Hai battuto il | Beter dan | プレイヤーの | 플레이어의 | Bạn vượt\u00a0qua',
    GameOverLayer_Des_beat2:
        'of players! | 的玩家！ | 的玩家！ | игроков! | dos jogadores! | der Spieler! | des joueurs ! | de los jugadores! | graczy! | dei giocatori! | van de spelers! | に勝利！ | 를 이겼어요! | người\u00a0chơi!',
});
