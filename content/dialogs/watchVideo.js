// Free coins for a video.
import { art, coin, coinPile, digits, halo, sheet, shownAt, sparkle, texts } from '#kit';

const heap = art(
    330, 220,
    coinPile(140, 2).at(80, 140),
    coinPile(140, 2).at(250, 140, { flip: true }),
    coinPile(210, 3).at(165, 108),
    coin(58).at(40, 52, { rotate: -20 }),
    coin(46).at(292, 40, { rotate: 25 }),
    sparkle(54).at(228, 40),
    sparkle(36).at(88, 76),
);

sheet('AlertLayer/WatchVideoLayer', {
    Light: shownAt(1.6, halo(380), { soft: true }),
    gold: heap,
    ...digits('goldNum/', { size: 84, signs: { '+': '+', '-': '−' } }),
});

texts({
    WatchVideoLayer_Title:
        'Free Coins | 免费金币 | 免費金幣 | Монеты в подарок | Moedas grátis | Gratis-Münzen | Pièces gratuites | Monedas gratis | Darmowe monety | Monete gratis | Gratis munten | 無料コイン | 무료 코인 | Xu miễn\u00a0phí',
    WatchVideoLayer_Des1:
        'Watch a video for | 观看视频可得 | 觀看影片可得 | За просмотр видео: | Veja um vídeo e ganhe | Ein Video bringt | Une vidéo rapporte | Mira un vídeo y gana | Za obejrzenie filmu: | Un video vale | Bekijk een video voor | 動画を見て | 영상 보고 | Xem video nhận',
    WatchVideoLayer_Des2:
        'coins | 金币 | 金幣 | монет | moedas | Münzen | pièces | monedas | monet | monete | munten | コインをゲット | 코인 받기 | xu',
});
