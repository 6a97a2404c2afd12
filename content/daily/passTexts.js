// The words of the pass.
import { texts } from '#kit';

texts({
    Pass_Title: 'Season Pass | 赛季通行证 | 賽季通行證 | Сезонный пропуск | Passe da temporada | Saisonpass | Passe de saison | Pase de temporada | Przepustka sezonowa | Pass stagionale | Seizoenspas | シーズンパス | 시즌 패스 | Vé\u00a0mùa\u00a0giải',
    GameOver_SpinClaim: 'Claim | 领取 | 領取 | Забрать | Resgatar | Abholen | Récupérer | Recoger | Odbierz | Ritira | Ophalen | 受取 | 받기 | Nhận',
    Pass_GrandPrizeDes: 'Grand Prize | 终极大奖 | 終極大獎 | Главный приз | Grande prêmio | Hauptpreis | Grand prix | Gran premio | Nagroda główna | Gran premio | Hoofdprijs | 最終報酬 | 최종 보상 | Giải đặc\u00a0biệt',
    Pass_Tips: `Collect more keys to unlock this reward. | 收集更多钥匙来解锁此奖励。 | 收集更多鑰匙來解鎖此獎勵。 | Соберите больше ключей для этой награды. | Junte mais chaves para liberar este prêmio. | Sammle mehr Schlüssel für diese Belohnung.
        | Gagnez plus de clés pour cette récompense. | Reúne más llaves para abrir este premio. | Zbierz więcej kluczy, by odblokować nagrodę. | Raccogli altre chiavi per questo premio. | Verzamel meer sleutels voor deze beloning.
        | カギを集めてこの報酬を解放しよう。 | 열쇠를 더 모아 보상을 열어 보세요. | Gom thêm chìa\u00a0khóa để mở phần\u00a0thưởng này.`,
    Pass_Guide2: `Tap to claim your first reward! | 点击领取第一份奖励！ | 點擊領取第一份獎勵！ | Заберите свою первую награду! | Resgate o\u00a0primeiro prêmio! | Deine erste Belohnung wartet! | Récupérez votre premier cadeau !
        | ¡Recoge tu primer premio! | Odbierz pierwszą nagrodę! | Ritira il tuo primo premio! | Je eerste beloning wacht op je! | 最初の報酬を受け取ろう！ | 첫 보상을 받아 보세요! | Chạm để nhận quà đầu\u00a0tiên!`,
    Pass_HelpDes1: `Win games to collect keys | 赢得牌局，收集钥匙 | 贏得牌局，收集鑰匙 | Побеждайте и собирайте ключи | Vença jogos e junte chaves | Gewinne Spiele und sammle Schlüssel | Les victoires rapportent des clés
        | Gana partidas y reúne llaves | Wygrywaj i zbieraj klucze | Vinci partite e raccogli chiavi | Win spellen en verzamel sleutels | 勝利してカギを集めよう | 게임에서 이겨 열쇠를 모으세요 | Thắng ván gom\u00a0chìa\u00a0khóa`,
    Pass_HelpDes2: `Keys unlock new levels | 钥匙可解锁新\u2060等级 | 鑰匙可解鎖新\u2060等級 | Ключи открывают новые уровни | Chaves liberam novos níveis | Schlüssel öffnen neue Stufen | Les clés ouvrent des niveaux
        | Las llaves abren nuevos niveles | Klucze otwierają nowe poziomy | Le chiavi aprono nuovi livelli | Sleutels openen nieuwe niveaus | カギで新しいレベルを解放 | 열쇠로 새 레벨을 열어요 | Chìa\u00a0khóa mở cấp mới`,
    Pass_HelpDes3: `Claim rewards at every level | 每一级都能领取奖励 | 每一級都能領取獎勵 | Забирайте награды всех уровней | Resgate prêmios em cada nível | Jede Stufe bringt Belohnungen | Un cadeau à chaque niveau
        | Recoge premios en cada nivel | Nagrody za każdy poziom | Ritira premi a ogni livello | Een beloning op elk niveau | レベルごとに報酬をゲット | 레벨마다 보상을 받으세요 | Nhận\u00a0thưởng ở mỗi cấp`,
    Pass_StartDes: `A new season has begun! Win games, collect keys and unlock rewards. | 新赛季开始了！赢得牌局、收集钥匙、解锁奖励。 | 新賽季開始了！贏得牌局、收集鑰匙、解鎖獎勵。 | Новый сезон! Собирайте ключи и открывайте награды.
        | Nova temporada! Vença jogos, junte chaves e libere prêmios. | Neue Saison! Gewinne, sammle Schlüssel und hol dir Belohnungen. | Nouvelle saison ! Récoltez des clés et débloquez des cadeaux.
        | ¡Nueva temporada! Gana partidas, reúne llaves y consigue premios. | Nowy sezon! Wygrywaj, zbieraj klucze i odblokowuj nagrody. | Nuova stagione! Vinci, raccogli chiavi e sblocca premi.
        | Een nieuw seizoen! Win, verzamel sleutels en haal beloningen op. | 新シーズン開幕！勝利してカギを集め、報酬を解放しよう。 | 새 시즌 시작! 승리하고 열쇠를 모아서 보상을 열어 보세요. | Mùa mới đã đến! Thắng ván, gom chìa\u00a0khóa và mở phần\u00a0thưởng.`,
    Pass_EndDes: `The season is over. Claim your leftover rewards! | 赛季已结束，这是你尚未领取的免费奖励。 | 賽季已結束，這是你尚未領取的免費獎勵。 | Сезон окончен. Вот бесплатные награды, которые вы не забрали.
        | A temporada acabou. Aqui estão os prêmios grátis que você não resgatou. | Die Saison ist vorbei. Hier sind deine übrigen Gratis-Belohnungen. | La saison est finie. Voici vos récompenses gratuites restantes.
        | La temporada ha terminado. Aquí tienes tus premios gratis pendientes. | Sezon dobiegł końca. Oto nieodebrane darmowe nagrody. | La stagione è finita. Ecco i premi non ritirati.
        | Het seizoen is voorbij. Hier zijn je overige beloningen. | シーズン終了。受け取り忘れの無料報酬です。 | 시즌이 끝났어요. 받지 않은 무료 보상을 드려요. | Mùa\u00a0giải đã kết\u00a0thúc. Đây là quà miễn\u00a0phí còn lại.`,
    Pass_EndDes2: `The season is over. See you in the next one! | 赛季已结束，下个赛季再见！ | 賽季已結束，下個賽季再見！ | Сезон окончен. До встречи в следующем! | A temporada acabou. Até a próxima! | Die Saison ist vorbei. Bis zur nächsten!
        | La saison est finie. À la prochaine ! | La temporada ha terminado. ¡Hasta la próxima! | Sezon dobiegł końca. Do zobaczenia w następnym! | La stagione è finita. Alla prossima! | Het seizoen is voorbij. Tot het volgende!
        | シーズン終了。次のシーズンもお楽しみに！ | 시즌이 끝났어요. 다음 시즌에 만나요! | Mùa\u00a0giải đã kết\u00a0thúc. Hẹn\u00a0gặp mùa\u00a0sau!`,
});
