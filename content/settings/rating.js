// The question for one to five stars.
import { art, button, fade, icon, linear, part, ring, sheet, skeleton, sparkle, star, texts } from '#kit';

const bigStar = (style) => art(116, 116, star(58, 62, 54, style, { inner: 0.52 }));
const faces = ['crying-face', 'slightly-frowning-face', 'neutral-face', 'smiling-face-with-smiling-eyes', 'star-struck'];

sheet('AlertLayer/EvaluateLayer', {
    btnBg: bigStar({ fill: fade('night', 0.6), stroke: '#e9bd55', width: 4 }),
    select: bigStar({ fill: linear(['#fff3a6', '#ffc61f', '#f08f0a']), stroke: '#fff1b0', width: 4 }).with(sparkle(30).at(46, 46)),
    ...Object.fromEntries(faces.map((name, i) => [i + 1, icon(name, 116, { shadow: true })])),
    btn_gray: button(420, 124, '#52707c'),
});

// A hand that stands on the middle star and taps along the row.
const step = 120;
const taps = [[0.2, 0], [1.0, step], [1.8, 2 * step]];
skeleton(
    'MapEffect/rateus/rateus',
    { loop: 2.8 },
    ...taps.map(([at, x]) =>
        part(ring(120, 'gold'), { x, alpha: 0 }, {
            alpha: [[0, 0], [at + 0.15, 0], [at + 0.2, 1], [at + 0.7, 0]],
            scale: [[0, 0.3], [at + 0.15, 0.3], [at + 0.7, 1.1, 'out']],
        }),
    ),
    part(icon('backhand-index-pointing-up-light-skin-tone', 104).padded(6).outlined('#7a4410', 2.5).shadowed({ x: 3, y: 5 }), { x: 10, y: -4, pivot: [0.45, 0.05], rotation: -18 }, {
        move: [[0, 0, 0], ...taps.flatMap(([at, x]) => [[at, x, 0], [at + 0.4, x, 0]]), [2.8, 0, 0]],
        scale: [[0, 1], ...taps.flatMap(([at]) => [[at, 1], [at + 0.18, 0.84], [at + 0.4, 1]])],
    }),
);

texts({
    Evaluate_Title: 'Rate Us | 给我们评分 | 為我們評分 | Оцените игру | Avalie o jogo | Bewerte uns | Notez le jeu | Valóranos | Oceń grę | Valuta il gioco | Beoordeel ons | ゲームを評価 | 게임 평가 | Chấm\u00a0điểm',
    Evaluate_Des: 'Enjoying the game? Tap a star to tell us! | 喜欢这款游戏吗？点星星告诉我们！ | 喜歡這款遊戲嗎？點星星告訴我們！ | Нравится игра? Нажмите на звезду! | Gostando do jogo? Toque em uma estrela! | Gefällt dir das Spiel? Tippe auf einen Stern! | Le jeu vous plaît ? Touchez une étoile ! | ¿Te gusta el juego? ¡Toca una estrella! | Podoba ci się gra? Dotknij gwiazdki! | Ti piace il gioco? Tocca una stella! | Vind je het spel leuk? Tik op een ster! | 楽しんでいますか？星で評価してください！ | 게임이 마음에 드시나요? 별을 눌러 알려 주세요! | Bạn chơi có vui không? Chạm vào một\u00a0ngôi\u00a0sao!',
    Evaluate_Star1: 'Not for me | 不喜欢 | 不喜歡 | Плохо | Não gostei | Schlecht | Décevant | No me gusta | Słaba | Non mi piace | Niets voor mij | 不満 | 별로예요 | Không thích',
    Evaluate_Star2: 'Could be better | 有待改进 | 有待改進 | Так себе | Pode melhorar | Geht so | Peut mieux faire | Mejorable | Taka sobie | Così così | Kan beter | いまいち | 아쉬워요 | Chưa hay',
    Evaluate_Star3: "It’s okay | 还可以 | 還可以 | Нормально | Razoável | Ganz okay | Pas mal | Está bien | W porządku | Non male | Redelijk | ふつう | 보통이에요 | Tạm\u00a0được",
    Evaluate_Star4: "I like it | 喜欢 | 喜歡 | Хорошо | Gostei | Gefällt mir | J’aime bien | Me gusta | Dobra | Mi piace | Leuk | 良い | 좋아요 | Thích",
    Evaluate_Star5: "I love it! | 太棒了！ | 太棒了！ | Отлично! | Adorei! | Großartig! | J’adore ! | ¡Me encanta! | Świetna! | Lo adoro! | Geweldig! | 最高！ | 최고예요! | Tuyệt\u00a0vời!",
    Evaluate_Submit: 'Rate | 去评分 | 去評分 | Оценить | Avaliar | Bewerten | Noter | Valorar | Oceń | Valuta | Beoordelen | 評価する | 평가하기 | Đánh\u00a0giá',
});
