// The words of the missions and their events.
import { texts } from '#kit';

const wordsOf = (row) => row.split('|').map((words) => words.trim());

const themesAreYours = wordsOf(`Your “%” themes are ready. Enjoy! | “%”主题上线了，尽情享受吧！ | 「%」主題上線了，盡情享受吧！ | Темы «%» готовы. Приятной игры!
    | Seus temas “%” estão prontos. Aproveite! | Deine Designs „%“ sind bereit. Viel Spaß! | Vos thèmes « % » sont prêts. Bon jeu ! | Tus temas «%» están listos. ¡Disfruta!
    | Motywy „%” są gotowe. Miłej gry! | I tuoi temi «%» sono pronti. Buon gioco! | Je thema’s ‘%’ staan klaar. Veel plezier! | 「%」のテーマをお楽しみください！ | ‘%’ 테마를 즐겨 보세요! | Chủ\u00a0đề “%” đã sẵn\u00a0sàng. Chơi vui nhé!`);

/** An event's name as a title and on its banner, and the line that presents its themes. */
const event = (titleKey, bannerKey, themesKey, row) => ({
    [titleKey]: row,
    [bannerKey]: row,
    [themesKey]: wordsOf(row).map((name, language) => themesAreYours[language].replace('%', name)),
});

texts({
    DailyMission_1: 'Win a game | 赢得1局游戏 | 贏得1局遊戲 | Выиграйте партию | Vença um jogo | Gewinne ein Spiel | Gagnez une partie | Gana una partida | Wygraj grę | Vinci una partita | Win een spel | 1回勝利する | 게임 1회 승리 | Thắng 1 ván',
    DailyMission_2: `Win a Daily Challenge | 完成1次每日挑战 | 完成1次每日挑戰 | Пройдите вызов дня | Vença um desafio diário | Gewinne eine Tages-Challenge | Gagnez un défi du jour | Gana un reto diario
        | Wygraj wyzwanie dnia | Vinci una sfida del giorno | Win een daguitdaging | デイリーチャレンジをクリア | 일일\u00a0도전 1회 성공 | Thắng 1 thử\u00a0thách\u00a0hằng\u00a0ngày`,
    DailyMission_3: `Earn a challenge crown | 赢得1顶挑战皇冠 | 贏得1頂挑戰皇冠 | Получите корону за вызов | Ganhe uma coroa de desafio | Hol dir eine Tageskrone | Gagnez une couronne de défi | Gana una corona de reto
        | Zdobądź koronę wyzwania | Ottieni la corona di una sfida | Verdien een dagkroon | チャレンジの王冠を獲得 | 도전 왕관 1개 획득 | Nhận 1 vương\u00a0miện thử\u00a0thách`,
    DailyMission_4: 'Win 10 games | 赢得10局游戏 | 贏得10局遊戲 | Выиграйте 10 партий | Vença 10 jogos | Gewinne 10 Spiele | Gagnez 10 parties | Gana 10 partidas | Wygraj 10 gier | Vinci 10 partite | Win 10 spellen | 10回勝利する | 게임 10회 승리 | Thắng 10 ván',
    bottomLayer_btn_DailyMission: 'Daily Missions | 每日任务 | 每日任務 | Задания дня | Missões diárias | Tagesmissionen | Missions du jour | Misiones diarias | Misje dnia | Missioni del giorno | Dagmissies | デイリーミッション | 일일 미션 | Nhiệm\u00a0vụ\u00a0ngày',
    GetStuckLayer_Congrat: 'Congratulations! | 恭喜！ | 恭喜！ | Поздравляем! | Parabéns! | Glückwunsch! | Félicitations ! | ¡Enhorabuena! | Gratulacje! | Complimenti! | Gefeliciteerd! | おめでとう！ | 축하해요! | Chúc\u00a0mừng!',
    DailyMissionLayer_Go: 'Go | 前往 | 前往 | Играть | Ir | Los | Jouer | Ir | Graj | Vai | Start | 挑戦 | 이동 | Chơi',
    Daily_Des: `The event is on! Finish missions, open chests and find its special themes. | 活动进行中！完成任务、开启宝箱，发现限定主题。 | 活動進行中！完成任務、開啟寶箱，發現限定主題。
        | Событие началось! Выполняйте задания, открывайте сундуки и особые темы. | O evento começou! Cumpra missões, abra baús e veja os temas especiais. | Das Event läuft! Es warten Missionen, Truhen und besondere Designs.
        | L’événement est lancé ! Missions,\u00a0coffres et\u00a0thèmes\u00a0spéciaux vous attendent. | ¡Empieza el evento! Cumple misiones, abre cofres y descubre temas especiales. | Wydarzenie trwa! Czekają misje, skrzynie i specjalne motywy.
        | L’evento è iniziato! Ti aspettano missioni, forzieri e temi speciali. | Het evenement is begonnen! Doe missies, open kisten en ontdek speciale thema’s. | イベント開催中！ミッションで宝箱を開け、特別なテーマを見つけよう。
        | 이벤트 진행 중! 미션을 완료해 상자를 열고 특별 테마를 만나 보세요. | Sự\u00a0kiện đã bắt\u00a0đầu! Làm nhiệm\u00a0vụ, mở rương và khám\u00a0phá chủ\u00a0đề đặc\u00a0biệt.`,
    NewTheme_title: 'New Themes | 新主题 | 新主題 | Новые темы | Novos temas | Neue Designs | Nouveaux thèmes | Nuevos temas | Nowe motywy | Nuovi temi | Nieuwe thema’s | 新しいテーマ | 새 테마 | Chủ\u00a0đề mới',
    ...event('Daily_title', 'SuperDaddy_des', 'NewTheme_Des', 'Father’s Day | 父亲节 | 父親節 | День отца | Dia dos Pais | Vatertag | Fête des pères | Día del Padre | Dzień Ojca | Festa del papà | Vaderdag | 父の日 | 아버지의 날 | Ngày của Cha'),
    ...event('SummerDay_title', 'SummerDay_Des', 'NewTheme_SummerDay', 'Summer Days | 缤纷夏日 | 繽紛夏日 | Летние дни | Dias de verão | Sommertage | Jours d’été | Días de verano | Letnie dni | Giorni d’estate | Zomerdagen | 夏の日々 | 여름날 | Ngày\u00a0hè'),
    ...event('Anniversary_title', 'Anniversary_Des', 'NewTheme_Anniversary', 'Anniversary | 周年庆 | 週年慶 | Годовщина | Aniversário | Jubiläum | Anniversaire | Aniversario | Rocznica | Anniversario | Jubileum | アニバーサリー | 기념일 | Lễ\u00a0kỷ\u00a0niệm'),
    ...event('MapleSeason_title', 'MapleSeason_Des', 'NewTheme_MapleSeason', 'Maple Season | 枫叶季 | 楓葉季 | Золотая осень | Outono dourado | Goldener Herbst | Automne doré | Otoño dorado | Złota jesień | Autunno dorato | Gouden herfst | 紅葉の季節 | 단풍의 계절 | Mùa lá\u00a0phong'),
    ...event('AllSaintsDay_title', 'AllSaintsDay_Des', 'NewTheme_AllSaintsDay', 'Halloween | 万圣节 | 萬聖節 | Хэллоуин | Halloween | Halloween | Halloween | Halloween | Halloween | Halloween | Halloween | ハロウィン | 핼러윈 | Halloween'),
    ...event('ThanksgivingDay_title', 'ThanksgivingDay_Des', 'NewTheme_ThanksgivingDay', 'Thanksgiving | 感恩节 | 感恩節 | День благодарения | Ação de Graças | Erntedank | Action de grâce | Acción de Gracias | Święto Dziękczynienia | Ringraziamento | Thanksgiving | 感謝祭 | 추수감사절 | Lễ\u00a0Tạ\u00a0ơn'),
    ...event('Christmas_title', 'Christmas_Des', 'NewTheme_Christmas', 'Christmas | 圣诞节 | 聖誕節 | Рождество | Natal | Weihnachten | Noël | Navidad | Boże Narodzenie | Natale | Kerstmis | クリスマス | 크리스마스 | Giáng\u00a0sinh'),
    ...event('Valentine_title', 'Valentine_Des', 'NewTheme_Valentine', 'Valentine’s Day | 情人节 | 情人節 | День влюблённых | Dia dos Namorados | Valentinstag | Saint-Valentin | San Valentín | Walentynki | San Valentino | Valentijnsdag | バレンタイン | 밸런타인데이 | Lễ\u00a0Tình\u00a0nhân'),
    ...event('SpringDay_title', 'SpringDay_Des', 'NewTheme_SpringDay', 'Springtime | 春日时光 | 春日時光 | Весна | Primavera | Frühling | Printemps | Primavera | Wiosna | Primavera | Lente | 春の訪れ | 봄날 | Mùa\u00a0xuân'),
    ...event('MotherDay_title', 'MotherDay_Des', 'NewTheme_MotherDay', 'Mother’s Day | 母亲节 | 母親節 | День матери | Dia das Mães | Muttertag | Fête des mères | Día de la Madre | Dzień Matki | Festa della mamma | Moederdag | 母の日 | 어머니의 날 | Ngày của Mẹ'),
});
