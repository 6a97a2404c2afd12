// Words that many screens share.
// En | Zh | Zht | Ru | Pt | De | Fr | Sp | Pl | It | Nl | Ja | Ko | Vi
import { texts } from '#kit';

const ok = 'OK | 确定 | 確定 | ОК | OK | OK | OK | Aceptar | OK | OK | OK | OK | 확인 | OK';
const start = `Start | 开始 | 開始 | Начать | Começar | Starten | Commencer | Empezar | Start | Inizia | Starten
    | スタート | 시작 | Bắt\u00a0đầu`;

texts({
    OK: ok,
    GameOver_Ok: ok,
    NO: 'No | 取消 | 取消 | Нет | Não | Nein | Non | No | Nie | No | Nee | 戻る | 취소 | Hủy',
    Help_Begin_Btn: start,
    LeagueRush_StartBtn: start,
    Loading_Btn: `Loading | 加载中 | 載入中 | Загрузка | Carregando | Wird geladen | Chargement | Cargando | Wczytywanie
        | Caricamento | Laden | 読み込み中 | 로딩 중 | Đang tải`,
    Shop_Des_get: `Get | 获取 | 取得 | Получить | Obter | Holen | Obtenir | Obtener | Odbierz | Ottieni | Halen
        | ゲット | 받기 | Nhận`,
    DailyMissionLayer_Claim: `Claim | 领取 | 領取 | Забрать | Resgatar | Abholen | Récupérer | Recoger | Odbierz | Ritira
        | Ophalen | 受取 | 받기 | Nhận`,
    AutoCardTipLayer_Btn_Later: `Later | 稍后 | 稍後 | Позже | Depois | Später | Plus tard | Más tarde | Później
        | Più tardi | Later | あとで | 나중에 | Để sau`,
    AutoCardTipLayer_Btn_TryNow: `Turn On | 立即体验 | 立即體驗 | Включить | Ativar | Einschalten | Activer
        | Activar | Włącz | Attiva | Aanzetten | 今すぐ試す | 지금 해보기 | Thử ngay`,
    // The time left from a day on, as each language shortens days and hours; the clock below a day needs no words.
    // No line parts a number from its unit.
    Countdown_DaysHours: `{0}d {1}h | {0}天{1}小时 | {0}天{1}小時 | {0}\u00a0д {1}\u00a0ч | {0}d {1}h | {0}\u00a0T. {1}\u00a0h
        | {0}\u00a0j {1}\u00a0h | {0}\u00a0d {1}\u00a0h | {0}\u00a0d {1}\u00a0h | {0}\u00a0g {1}\u00a0h | {0}\u00a0d {1}\u00a0u
        | {0}日{1}時間 | {0}일 {1}시간 | {0}\u00a0ngày {1}\u00a0giờ`,
    // The same as a native game writes it where room is short, or the same where a language has no shorter form.
    Countdown_DaysHoursCompact: `{0}d {1}h | {0}天{1}小时 | {0}天{1}小時 | {0}д {1}ч | {0}d {1}h | {0}\u00a0T. {1}\u00a0h
        | {0}\u00a0j {1}\u00a0h | {0}d {1}h | {0}\u00a0d {1}\u00a0h | {0}g {1}h | {0}\u00a0d {1}\u00a0u | {0}日{1}時間
        | {0}일 {1}시간 | {0}\u00a0ngày {1}h`,
    Countdown_Days: `{0}d | {0}天 | {0}天 | {0}\u00a0д | {0}d | {0}\u00a0T. | {0}\u00a0j | {0}\u00a0d | {0}\u00a0d | {0}\u00a0g | {0}\u00a0d
        | あと{0}日 | {0}일 | {0}\u00a0ngày`,
    GetStuckLayer_Tap: `Tap to continue | 点击继续 | 點擊繼續 | Нажмите, чтобы продолжить | Toque para continuar
        | Zum Fortfahren tippen | Touchez pour continuer | Toca para continuar | Dotknij, aby kontynuować
        | Tocca per continuare | Tik om door te gaan | タップして続ける | 탭하여 계속하기 | Chạm để tiếp\u00a0tục`,
    GameOverLayer_Des_Reward: `Reward | 奖励 | 獎勵 | Награда | Recompensa | Belohnung | Récompense | Recompensa
        | Nagroda | Premio | Beloning | 報酬 | 보상 | Phần\u00a0thưởng`,
    Shop_Des_NotEnoughCoins: `Not enough coins | 金币不足 | 金幣不足 | Не хватает монет | Moedas insuficientes
        | Nicht genug Münzen | Pas assez de pièces | No tienes suficientes monedas | Za mało monet
        | Monete insufficienti | Niet genoeg munten | コインが足りません | 코인이 부족합니다 | Không đủ xu`,
    bottomLayer_btn_Hint: `Hint | 提示 | 提示 | Совет | Dica | Tipp | Indice | Pista | Porada | Aiuto | Hint
        | ヒント | 힌트 | Gợi\u00a0ý`,
    bottomLayer_btn_NewGame: `Play | 开始游戏 | 開始遊戲 | Играть | Jogar | Spielen | Jouer | Jugar | Graj | Gioca | Spelen
        | プレイ | 플레이 | Chơi`,
    bottomLayer_btn_Set: `Settings | 设置 | 設定 | Опции | Ajustes | Optionen | Réglages | Ajustes | Opcje
        | Opzioni | Opties | 設定 | 설정 | Cài\u00a0đặt`,
    bottomLayer_btn_Themes: `Themes | 主题 | 主題 | Темы | Temas | Designs | Thèmes | Temas | Motywy | Temi | Thema’s
        | テーマ | 테마 | Chủ\u00a0đề`,
    SetLaley_Des_HowToPlay: `How to Play | 玩法介绍 | 玩法介紹 | Как играть | Como jogar | Spielregeln | Comment jouer
        | Cómo jugar | Jak grać | Come si gioca | Speluitleg | 遊び方 | 게임 방법 | Cách\u00a0chơi`,
});
