// The full-screen pause and the developer's menu.
import { art, glow, icon, picture, plate, sheet, symbol, texts } from '#kit';

picture('AlertLayer/SuspendLayer_icon.pvr.ccz', art(420, 420, glow(420).faded(0.6), icon('hot-beverage', 270, { shadow: true })));

sheet('AlertLayer/SuspendLayer', { btn_bg: plate(460, 110, { color: 'teal' }), pause: symbol('play', 64) });

texts({
    SuspendLayer_Pause: 'Paused | 已暂停 | 已暫停 | Пауза | Em pausa | Pause | En pause | En pausa | Pauza | In pausa | Gepauzeerd | 一時停止中 | 일시 정지 | Tạm\u00a0dừng',
});

// The developer's menu. Each language is named in itself, as the language list does.
texts(
    {
        ChooseTestLanguageAndResolution: `Choose a language and a resolution | 选择语言和分辨率 | 選擇語言和解析度
            | Выберите язык и разрешение | Escolha um idioma e uma resolução | Sprache und Auflösung wählen
            | Choisissez une langue et une résolution | Elige un idioma y una resolución | Wybierz język i rozdzielczość
            | Scegli una lingua e una risoluzione | Kies een taal en een resolutie | 言語と解像度を選んでください
            | 언어와 해상도를 선택하세요 | Chọn ngôn\u00a0ngữ và độ\u00a0phân\u00a0giải`,
        ChooseEnglish: Array(14).fill('English'),
        ChooseChinese: Array(14).fill('中文'),
        Resolution: `Resolution | 分辨率 | 解析度 | Разрешение | Resolução | Auflösung | Résolution | Resolución | Rozdzielczość
            | Risoluzione | Resolutie | 解像度 | 해상도 | Độ\u00a0phân\u00a0giải`,
        ResolutionAuto: `Resolution: auto | 分辨率：自动 | 解析度：自動 | Разрешение: авто | Resolução: automática
            | Auflösung: automatisch | Résolution : auto | Resolución: automática | Rozdzielczość: auto
            | Risoluzione: automatica | Resolutie: automatisch | 解像度：自動 | 해상도: 자동 | Độ\u00a0phân\u00a0giải: tự\u00a0động`,
        EnterGame: `Enter the game | 进入游戏 | 進入遊戲 | Войти в игру | Entrar no jogo | Zum Spiel | Entrer dans le jeu
            | Entrar al juego | Wejdź do gry | Entra nel gioco | Naar het spel | ゲームを始める | 게임 시작 | Vào trò\u00a0chơi`,
        EditLevel: `Edit levels | 编辑关卡 | 編輯關卡 | Редактор уровней | Editar níveis | Level bearbeiten | Modifier les niveaux
            | Editar niveles | Edytuj poziomy | Modifica i livelli | Levels bewerken | レベルを編集 | 레벨 편집 | Sửa màn\u00a0chơi`,
    },
    { table: 'TestText' },
);
