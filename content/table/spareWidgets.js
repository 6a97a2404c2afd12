// The spare widgets: the small bar, the prop buttons, the panel of level and experience, and the levels' titles.
import {
    art, bar, barTrack, button, fade, icon, linear, panel, pictures, rect, roundButton, sheet, symbol, texts, wand,
} from '#kit';

sheet('GameLayer/BottomLayer', {
    line: art(2, 80, rect(0, 0, 2, 80, fade('white', 0.25))),
    magicStick: roundButton(96, 'purple', wand(64)),
    hint: roundButton(96, 'teal', icon('light-bulb', 60)),
    undo: roundButton(96, 'blue', 'undo'),
});

pictures({
    'GameLayer/NewGameTopLayerBG.png': panel(720, 200, { radius: 32 }),
    'GameLayer/NewGameTopLayer_Item_bg.png': panel(520, 602, { radius: 24 }),
});

sheet('GameLayer/NewGameTopLayer', {
    progressBg: barTrack(560, 46),
    progress: bar(550, 36, 'blue'),
    expIcon: icon('glowing-star', 70, { shadow: true }),
    titleBtn: button(390, 76, 'blue'),
    selectBg: art(480, 84, rect(2, 2, 476, 80, { fill: fade('white', 0.16), r: 12 })),
    right: symbol('check', 44, '#7dea54'),
    line: art(460, 2, rect(0, 0, 460, 2, fade('white', 0.2))),
    shade: art(8, 128, rect(0, 0, 8, 128, linear(['black', fade('black', 0)]))),
});

const titles = [
    'Newcomer | 新手 | 新手 | Новичок | Novato | Neuling | Novice | Novato | Nowicjusz | Novellino | Nieuwkomer | 新人 | 새내기 | Tân\u00a0binh',
    'Beginner | 初学者 | 初學者 | Начинающий | Iniciante | Anfänger | Débutant | Principiante | Początkujący | Principiante | Beginner | 初心者 | 초보자 | Nhập\u00a0môn',
    'Apprentice | 学徒 | 學徒 | Ученик | Aprendiz | Lehrling | Apprenti | Aprendiz | Uczeń | Apprendista | Leerling | 見習い | 견습생 | Học\u00a0việc',
    'Enthusiast | 爱好者 | 愛好者 | Любитель | Entusiasta | Enthusiast | Passionné | Aficionado | Pasjonat | Appassionato | Liefhebber | 愛好家 | 애호가 | Đam\u00a0mê',
    'Regular | 熟手 | 熟手 | Завсегдатай | Habitual | Stammspieler | Habitué | Habitual | Bywalec | Assiduo | Vaste speler | 常連 | 단골 | Khách\u00a0quen',
    'Tactician | 战术家 | 戰術家 | Тактик | Tático | Taktiker | Tacticien | Táctico | Taktyk | Tattico | Tacticus | 戦術家 | 전술가 | Chiến\u00a0thuật\u00a0gia',
    'Strategist | 谋略家 | 謀略家 | Стратег | Estrategista | Stratege | Stratège | Estratega | Strateg | Stratega | Strateeg | 策士 | 전략가 | Chiến\u00a0lược\u00a0gia',
    'Expert | 专家 | 專家 | Эксперт | Especialista | Experte | Expert | Experto | Ekspert | Esperto | Expert | エキスパート | 전문가 | Chuyên\u00a0gia',
    'Veteran | 老将 | 老將 | Ветеран | Veterano | Veteran | Vétéran | Veterano | Weteran | Veterano | Veteraan | ベテラン | 베테랑 | Lão\u00a0luyện',
    'Virtuoso | 高手 | 高手 | Виртуоз | Virtuoso | Virtuose | Virtuose | Virtuoso | Wirtuoz | Virtuoso | Virtuoos | 達人 | 달인 | Cao\u00a0thủ',
    'Master | 大师 | 大師 | Мастер | Mestre | Meister | Maître | Maestro | Mistrz | Maestro | Meester | マスター | 마스터 | Bậc\u00a0thầy',
    'Grandmaster | 宗师 | 宗師 | Гроссмейстер | Grão-mestre | Großmeister | Grand maître | Gran maestro | Arcymistrz | Gran maestro | Grootmeester | 名人 | 그랜드마스터 | Đại\u00a0sư',
    'Champion | 冠军 | 冠軍 | Чемпион | Campeão | Champion | Champion | Campeón | Czempion | Campione | Kampioen | チャンピオン | 챔피언 | Vô\u00a0địch',
    'Legend | 传奇 | 傳奇 | Легенда | Lenda | Legende | Légende | Leyenda | Legenda | Leggenda | Legende | レジェンド | 전설 | Huyền\u00a0thoại',
];
texts(Object.fromEntries(titles.map((row, index) => [`Title_${index + 1}`, row])));
