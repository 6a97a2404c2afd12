// What the desktop host shows where a phone would play a video ad.
import { texts } from '#kit';

texts({
    Desktop_Video_Title: `Video placeholder | 视频占位 | 影片佔位 | Место для видео | Espaço do vídeo | Platzhalter für das Video
        | Emplacement de la vidéo | Espacio del vídeo | Miejsce na wideo | Spazio del video | Plaats voor de video | 動画の代わり
        | 동영상 자리 | Chỗ cho video`,
    Desktop_Video_Des: `On a phone, an ad plays here. | 在手机上，这里会播放广告。 | 在手機上，這裡會播放廣告。
        | На телефоне здесь идёт реклама. | No celular, um anúncio passa aqui. | Auf dem Handy läuft hier eine Werbung.
        | Sur un téléphone, une publicité s’affiche ici. | En un móvil, aquí se ve un anuncio. | Na telefonie tu leci reklama.
        | Su un telefono qui parte una pubblicità. | Op een telefoon speelt hier een advertentie. | スマートフォンではここで広告が流れます。
        | 휴대폰에서는 여기에 광고가 재생됩니다. | Trên điện\u00a0thoại, quảng\u00a0cáo phát ở đây.`,
    Desktop_Video_Skip: `Esc skips it, without the reward. | 按 Esc 可跳过，但没有奖励。 | 按 Esc 可略過，但沒有獎勵。
        | Esc — пропустить, но без награды. | Esc pula o vídeo, sem a recompensa. | Esc überspringt es, ohne Belohnung.
        | Échap la passe, sans la récompense. | Esc lo salta, sin la recompensa. | Esc pomija, ale bez nagrody.
        | Esc lo salta, senza la ricompensa. | Esc slaat het over, zonder beloning. | Esc でスキップ（報酬はありません）。
        | Esc로 건너뛰면 보상이 없습니다. | Esc để bỏ\u00a0qua, không nhận\u00a0thưởng.`,
});
