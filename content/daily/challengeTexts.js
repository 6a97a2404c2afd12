// The words of the daily challenge.
import { texts } from '#kit';

const numbered = (prefix, rows) => Object.fromEntries(rows.map((row, index) => [prefix + (index + 1), row]));

const months = [
    'January | 1月 | 1月 | Январь | Janeiro | Januar | Janvier | Enero | Styczeń | Gennaio | Januari | 1月 | 1월 | Tháng 1',
    'February | 2月 | 2月 | Февраль | Fevereiro | Februar | Février | Febrero | Luty | Febbraio | Februari | 2月 | 2월 | Tháng 2',
    'March | 3月 | 3月 | Март | Março | März | Mars | Marzo | Marzec | Marzo | Maart | 3月 | 3월 | Tháng 3',
    'April | 4月 | 4月 | Апрель | Abril | April | Avril | Abril | Kwiecień | Aprile | April | 4月 | 4월 | Tháng 4',
    'May | 5月 | 5月 | Май | Maio | Mai | Mai | Mayo | Maj | Maggio | Mei | 5月 | 5월 | Tháng 5',
    'June | 6月 | 6月 | Июнь | Junho | Juni | Juin | Junio | Czerwiec | Giugno | Juni | 6月 | 6월 | Tháng 6',
    'July | 7月 | 7月 | Июль | Julho | Juli | Juillet | Julio | Lipiec | Luglio | Juli | 7月 | 7월 | Tháng 7',
    'August | 8月 | 8月 | Август | Agosto | August | Août | Agosto | Sierpień | Agosto | Augustus | 8月 | 8월 | Tháng 8',
    'September | 9月 | 9月 | Сентябрь | Setembro | September | Septembre | Septiembre | Wrzesień | Settembre | September | 9月 | 9월 | Tháng 9',
    'October | 10月 | 10月 | Октябрь | Outubro | Oktober | Octobre | Octubre | Październik | Ottobre | Oktober | 10月 | 10월 | Tháng 10',
    'November | 11月 | 11月 | Ноябрь | Novembro | November | Novembre | Noviembre | Listopad | Novembre | November | 11月 | 11월 | Tháng 11',
    'December | 12月 | 12月 | Декабрь | Dezembro | Dezember | Décembre | Diciembre | Grudzień | Dicembre | December | 12月 | 12월 | Tháng 12',
];

// The months as a date writes them after its day: in the genitive where the language declines them, in small letters
// where it writes them so. Chinese, Japanese, Korean and Vietnamese write the month's number.
const monthsInADate = [
    'January | 1月 | 1月 | января | janeiro | Januar | janvier | enero | stycznia | gennaio | januari | 1月 | 1월 | Tháng 1',
    'February | 2月 | 2月 | февраля | fevereiro | Februar | février | febrero | lutego | febbraio | februari | 2月 | 2월 | Tháng 2',
    'March | 3月 | 3月 | марта | março | März | mars | marzo | marca | marzo | maart | 3月 | 3월 | Tháng 3',
    'April | 4月 | 4月 | апреля | abril | April | avril | abril | kwietnia | aprile | april | 4月 | 4월 | Tháng 4',
    'May | 5月 | 5月 | мая | maio | Mai | mai | mayo | maja | maggio | mei | 5月 | 5월 | Tháng 5',
    'June | 6月 | 6月 | июня | junho | Juni | juin | junio | czerwca | giugno | juni | 6月 | 6월 | Tháng 6',
    'July | 7月 | 7月 | июля | julho | Juli | juillet | julio | lipca | luglio | juli | 7月 | 7월 | Tháng 7',
    'August | 8月 | 8月 | августа | agosto | August | août | agosto | sierpnia | agosto | augustus | 8月 | 8월 | Tháng 8',
    'September | 9月 | 9月 | сентября | setembro | September | septembre | septiembre | września | settembre | september | 9月 | 9월 | Tháng 9',
    'October | 10月 | 10月 | октября | outubro | Oktober | octobre | octubre | października | ottobre | oktober | 10月 | 10월 | Tháng 10',
    'November | 11月 | 11月 | ноября | novembro | November | novembre | noviembre | listopada | novembre | november | 11月 | 11월 | Tháng 11',
    'December | 12月 | 12月 | декабря | dezembro | Dezember | décembre | diciembre | grudnia | dicembre | december | 12月 | 12월 | Tháng 12',
];

const weekdays = [
    'Mon | 一 | 一 | Пн | Seg | Mo | Lun | Lun | Pn | Lun | Ma | 月 | 월 | T2',
    'Tue | 二 | 二 | Вт | Ter | Di | Mar | Mar | Wt | Mar | Di | 火 | 화 | T3',
    'Wed | 三 | 三 | Ср | Qua | Mi | Mer | Mié | Śr | Mer | Wo | 水 | 수 | T4',
    'Thu | 四 | 四 | Чт | Qui | Do | Jeu | Jue | Cz | Gio | Do | 木 | 목 | T5',
    'Fri | 五 | 五 | Пт | Sex | Fr | Ven | Vie | Pt | Ven | Vr | 金 | 금 | T6',
    'Sat | 六 | 六 | Сб | Sáb | Sa | Sam | Sáb | So | Sab | Za | 土 | 토 | T7',
    'Sun | 日 | 日 | Вс | Dom | So | Dim | Dom | Nd | Dom | Zo | 日 | 일 | CN',
];

texts({
    ...numbered('DailyChallenge_month', months),
    ...numbered('DailyChallenge_wee_', weekdays),
    ...numbered('DailyChallenge_dateMonth', monthsInADate),
    // The calendar's title, from the month's name {0} and the year {1}, and the selected date, from the month as a
    // date writes it {0}, the day in two figures {1}, the month's number {2} and the day as a date writes it {3}. A
    // space parts two labels by the calendar's gap; a no-break space is a space within a label.
    DailyChallenge_monthYear: '{0} {1} | {1}年{0} | {1}年{0} | {0} {1} | {0} {1} | {0} {1} | {0} {1} | {0} {1} | {0} {1} | {0} {1} | {0} {1} | {1}年{0} | {1}년\u00a0{0} | {0}/{1}',
    DailyChallenge_date: '{0} {1} | {2}月{3}日 | {2}月{3}日 | {3} {0} | {3} de {0} | {3}. {0} | {3} {0} | {3} de {0} | {3} {0} | {3} {0} | {3} {0} | {2}月{3}日 | {2}월\u00a0{3}일 | {3}\u00a0tháng\u00a0{2}',
    // The first day of a month as a date writes it, where the language makes an ordinal of it.
    DailyChallenge_firstDay: '1 | 1 | 1 | 1 | 1º | 1 | 1er | 1 | 1 | 1º | 1 | 1 | 1 | 1',
    DailyChallenge_Title: 'Daily Challenge | 每日挑战 | 每日挑戰 | Вызов дня | Desafio diário | Tages-Challenge | Défi du jour | Reto diario | Wyzwanie dnia | Sfida del giorno | Daguitdaging | デイリーチャレンジ | 일일\u00a0도전 | Thử\u00a0thách\u00a0hằng\u00a0ngày',
    DailyChallenge_Begin_Btn: 'Play | 开始 | 開始 | Играть | Jogar | Spielen | Jouer | Jugar | Graj | Gioca | Spelen | プレイ | 시작 | Chơi',
    DailyChallenge_Again_Btn: 'Play Again | 再玩一次 | 再玩一次 | Ещё раз | Jogar de novo | Noch einmal | Rejouer | Repetir | Jeszcze raz | Rigioca | Opnieuw | もう一度 | 다시 하기 | Chơi\u00a0lại',
    DailyChallenge_Unlock_Btn: 'Unlock | 解锁 | 解鎖 | Открыть | Liberar | Öffnen | Débloquer | Desbloquear | Odblokuj | Sblocca | Openen | 解放する | 잠금 해제 | Mở\u00a0khóa',
    DailyChallenge_HistoryCont: 'Total: | 累计： | 累計： | Всего: | Total: | Gesamt: | Total : | Total: | Razem: | Totale: | Totaal: | 合計： | 누적: | Tổng:',
    DailyChallengeGuide_Title1: 'Crowns and Cups | 皇冠与奖杯 | 皇冠與獎盃 | Короны и кубки | Coroas e taças | Kronen und Pokale | Couronnes et coupes | Coronas y copas | Korony i puchary | Corone e coppe | Kronen en bekers | 王冠とトロフィー | 왕관과 트로피 | Vương\u00a0miện và cúp',
    DailyChallengeGuide_Des1: `The Daily Challenge is open! Play a new deal every day. | 每日挑战已开启！每天都有新牌局等着你。 | 每日挑戰已開啟！每天都有新牌局等著你。
        | Вызов дня открыт! Каждый день вас ждёт новый расклад. | O desafio diário chegou! Todo dia há um jogo novo. | Die Tages-Challenge ist da! Jeden Tag wartet ein neues Spiel.
        | Le défi du jour est ouvert ! Une nouvelle donne chaque jour. | ¡Ya está aquí el reto diario! Cada día, una partida nueva. | Wyzwanie dnia odblokowane! Co dzień nowe rozdanie.
        | La sfida del giorno è aperta! Una nuova partita al giorno. | De daguitdaging is open! Elke dag een nieuw spel. | デイリーチャレンジ解放！毎日新しいゲームが届きます。
        | 일일\u00a0도전이 열렸어요! 매일 새로운 게임이 기다려요. | Thử\u00a0thách\u00a0hằng\u00a0ngày đã mở! Mỗi ngày một\u00a0ván\u00a0bài mới.`,
    DailyChallengeGuide_Des2: `Win a day’s deal to earn its crown. You can play missed days too! | 赢下当天的牌局即可获得皇冠，错过的日子也能补玩！ | 贏下當天的牌局即可獲得皇冠，錯過的日子也能補玩！
        | Пройдите расклад дня и получите корону. Пропущенные дни тоже доступны! | Vença o jogo do dia e ganhe uma coroa. Jogue também os dias perdidos! | Gewinne das Tagesspiel für eine Krone. Verpasste Tage? Einfach nachholen!
        | Gagnez la donne du jour pour sa couronne. Les jours manqués se rattrapent ! | Gana la partida del día y llévate su corona. ¡También puedes jugar los días pasados! | Wygraj rozdanie dnia i zdobądź koronę. Zaległe dni też możesz rozegrać!
        | Vinci la partita del giorno per avere la corona. Puoi recuperare i giorni persi! | Win het spel van de dag voor een kroon. Gemiste dagen kun je inhalen! | その日のゲームに勝つと王冠を獲得。過去の日付にも挑戦できます！
        | 그날의 게임에서 이기면 왕관을 받아요. 지난 날짜도 도전할 수 있어요! | Thắng ván hôm\u00a0nay để nhận vương\u00a0miện. Có\u00a0thể chơi\u00a0bù ngày đã lỡ!`,
    DailyChallengeGuide_Des4: `Win 10, 20 or all of a month’s\u00a0crowns for coins and cups. | 一个月内赢得10顶、20顶或全部皇冠，即可获得金币和奖杯。 | 一個月內贏得10頂、20頂或全部皇冠，即可獲得金幣和獎盃。
        | Монеты и кубки — за 10, 20 или все короны месяца. | Junte 10, 20 ou todas as coroas do mês para ganhar moedas e taças. | Für 10, 20 oder alle Kronen eines Monats gibt es Münzen und Pokale.
        | 10, 20 ou toutes les couronnes du mois rapportent pièces et coupes. | Reúne 10, 20 o todas las coronas del mes y gana monedas y copas. | Zbierz 10, 20 lub wszystkie korony miesiąca, by zdobyć monety i puchary.
        | Monete e coppe per 10, 20 o tutte le corone del mese. | Met 10, 20 of alle kronen van een maand win je munten en bekers. | 月に10個、20個、すべての王冠を集めるとコインとトロフィーを獲得。
        | 한 달에 왕관을 10개, 20개 또는 전부 모아 보세요. 코인과 트로피를 드려요! | Gom\u00a0vương\u00a0miện\u00a0trong\u00a0tháng: đủ 10, 20 hoặc\u00a0tất\u00a0cả để nhận xu và cúp.`,
    DailyChallengeGuide_Des6: `Wins still needed to unlock: {0} | 再赢{0}局即可解锁 | 再贏{0}局即可解鎖 | Осталось побед до открытия: {0} | Vitórias que faltam para liberar: {0} | Noch fehlende Siege: {0} | Victoires restantes pour débloquer : {0}
        | Victorias que faltan: {0} | Wygrane potrzebne do odblokowania: {0} | Vittorie mancanti per sbloccare: {0} | Nog te winnen spellen: {0} | あと{0}回勝つと解放されます | {0}번 더 이기면 열려요 | Thắng thêm {0} ván để mở\u00a0khóa`,
    DailyChallengeGuide_btn1: 'Take a Look | 去看看 | 去看看 | Посмотреть | Conferir | Ansehen | Découvrir | Ver | Zobacz | Scopri | Bekijken | 見てみる | 보러 가기 | Xem ngay',
    DailyChallengeGuide_btn2: 'Next | 下一步 | 下一步 | Далее | Próximo | Weiter | Suivant | Siguiente | Dalej | Avanti | Volgende | 次へ | 다음 | Tiếp',
    DailyChallengeGuide_btn3: 'Got It | 知道了 | 知道了 | Понятно | Entendi | Alles klar | Compris | Entendido | Jasne | Capito | Begrepen | わかった | 알겠어요 | Đã hiểu',
    DailyChallengeTipLayer_Des: `Today’s crown is waiting for you! | 今天的皇冠在等着你！ | 今天的皇冠在等著你！ | Сегодняшняя корона ждёт вас! | A coroa de hoje espera por você! | Die heutige Krone wartet auf dich!
        | La couronne du jour vous attend ! | ¡La corona de hoy te espera! | Dzisiejsza korona czeka na ciebie! | La corona di oggi ti aspetta! | De kroon van vandaag wacht op je! | 今日の王冠が待っています！ | 오늘의 왕관이 기다리고 있어요! | Vương\u00a0miện hôm\u00a0nay đang chờ bạn!`,
    // The invitation's answer: today's deal is played, not tried.
    DailyChallengeTipLayer_Btn_Play: `Play Now | 立即挑战 | 立即挑戰 | Играть | Jogar | Spielen | Jouer | Jugar | Graj | Gioca ora
        | Spelen | 今すぐ挑戦 | 지금 도전 | Chơi\u00a0ngay`,
    TrophyRoomLayer_Title_TrophyRoom: 'Trophy Room | 奖杯室 | 獎盃室 | Зал кубков | Sala de troféus | Pokalzimmer | Salle des trophées | Sala de trofeos | Sala trofeów | Sala dei trofei | Prijzenkast | トロフィールーム | 트로피 룸 | Phòng\u00a0cúp',
    TrophyRoomLayer_notAvailable: `This month has not begun yet. | 这个月还没开始。 | 這個月還沒開始。 | Этот месяц ещё не начался. | Este mês ainda não começou. | Dieser Monat hat noch nicht begonnen. | Ce mois n’a pas encore commencé.
        | Este mes aún no ha empezado. | Ten miesiąc jeszcze się nie zaczął. | Questo mese non è ancora iniziato. | Deze maand is nog niet begonnen. | この月はまだ始まっていません。 | 아직 시작되지 않은 달이에요. | Tháng này chưa bắt\u00a0đầu.`,
});
