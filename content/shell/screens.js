// The full-screen pause and the developer's menu.
import { art, glow, icon, picture, plate, sheet, symbol, texts } from '#kit';

picture('AlertLayer/SuspendLayer_icon.pvr.ccz', art(420, 420, glow(420).faded(0.6), icon('hot-beverage', 270, { shadow: true })));

sheet('AlertLayer/SuspendLayer', { btn_bg: plate(460, 110, { color: 'teal' }), pause: symbol('play', 64) });

texts({
    SuspendLayer_Pause: 'Paused | 已暂停 | 已暫停 | Пауза | Em pausa | Pause | En pause | En pausa | Pauza | In pausa | Gepauzeerd | 一時停止中 | 일시 정지 | Tạm dừng',
});

/** The developers read English and Chinese. */
const forDevelopers = (english, chinese) => [english, chinese, chinese, ...Array(11).fill(english)];

texts(
    {
        ChooseTestLanguageAndResolution: forDevelopers('Choose a language and a resolution', '选择语言和分辨率'),
        ChooseEnglish: forDevelopers('English', 'English'),
        ChooseChinese: forDevelopers('中文', '中文'),
        Resolution: forDevelopers('Resolution', '分辨率'),
        ResolutionAuto: forDevelopers('Resolution: auto', '分辨率：自动'),
        EnterGame: forDevelopers('Enter the game', '进入游戏'),
        EditLevel: forDevelopers('Edit levels', '编辑关卡'),
    },
    { table: 'TestText' },
);
