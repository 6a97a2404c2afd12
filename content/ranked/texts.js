// The words of the league.
import { bitmapFont, emptyCell, endsAPhrase, languages, phraseBreak, texts, times } from '#kit';

bitmapFont('GameText/GameTextY60', { keys: ['LeagueRush_Title'] });

texts({
    LeagueRush_Title: 'League | 排位赛 | 排位賽 | Лига | Liga | Liga | Ligue | Liga | Liga | Lega | Competitie | リーグ戦 | 리그 | Giải\u00a0đấu',
    LeagueRush_Name: 'You | 你 | 你 | Вы | Você | Du | Vous | Tú | Ty | Tu | Jij | あなた | 나 | Bạn',
    LeagueRush_Current: 'Current | 当前段位 | 目前段位 | Сейчас | Atual | Aktuell | Actuel | Actual | Obecnie | Attuale | Huidig | 現在 | 현재 | Hiện\u00a0tại',
    LeagueRush_BestRecord: 'Best | 最高段位 | 最高段位 | Рекорд | Melhor | Rekord | Record | Récord | Rekord | Record | Record | 最高 | 최고 | Cao\u00a0nhất',
    LeagueRush_Finding: `Finding an opponent… | 正在寻找对手… | 正在尋找對手… | Ищем соперника… | Buscando adversário… | Gegner wird gesucht… | Recherche d’adversaire… | Buscando rival…
        | Szukam rywala… | Cerco un avversario… | Tegenstander zoeken… | 対戦相手を検索中… | 상대 찾는 중… | Đang tìm đối\u00a0thủ…`,
    LeagueRush_ReadyDes: `Ready to play? | 准备好了吗？ | 準備好了嗎？ | Готовы к игре? | Tudo pronto? | Bereit? | On y va ? | ¿Todo listo? | Gramy? | Si comincia? | Klaar voor de start? | 準備はいい？ | 준비됐나요? | Sẵn\u00a0sàng chưa?`,
    LeagueRush_Des: `A new season has begun! Outscore your rivals and climb to the top. | 新赛季开始了！战胜对手，登上榜首。 | 新賽季開始了！戰勝對手，登上榜首。
        | Начался новый сезон! Обгоняйте соперников и идите к вершине. | Nova temporada! Supere os rivais e chegue ao topo. | Eine neue Saison! Schlage deine Gegner und steig ganz nach oben.
        | Nouvelle saison ! Battez vos rivaux et visez le sommet. | ¡Nueva temporada! Supera a tus rivales y llega a la cima. | Nowy sezon! Pokonaj rywali i wejdź na szczyt.
        | Nuova stagione! Batti i rivali e arriva in vetta. | Een nieuw seizoen! Versla je rivalen en klim naar de top. | 新シーズン開幕！ライバルに勝って頂点を目指そう。
        | 새 시즌 시작! 상대를 이기고 정상에 오르세요. | Mùa\u00a0giải mới! Vượt\u00a0qua đối\u00a0thủ và vươn\u00a0lên dẫn\u00a0đầu.`,
    LeagueRush_Help1: `Outscore your opponent in five minutes | 在五分钟内\u200b得分\u2060超过对手 | 在五分鐘內得分\u2060超過對手 | Обгоните соперника за пять минут | Vença o rival em 5 minutos | Besiege deinen Gegner in fünf Minuten
        | Battez votre rival en cinq minutes | Vence al rival en 5 minutos | Pokonaj rywala w pięć minut | Batti l’avversario in cinque minuti | Versla je rivaal in vijf minuten | 5分以内に相手のスコアを超えよう | 5분 안에 상대보다 높은\u00a0점수를 내세요 | Vượt điểm đối\u00a0thủ trong năm\u00a0phút`,
    LeagueRush_Help2: `Earn points, climb the table | 赢取积分，提升排名 | 贏取積分，提升排名 | Получайте очки и поднимайтесь в таблице | Ganhe pontos e suba na tabela | Hol Ligapunkte und klettere nach oben
        | Des points pour monter au classement | Gana puntos para subir en la tabla | Zbieraj punkty i pnij się w tabeli | Vinci punti e scala la classifica | Win punten, klim in de stand | ポイントを集めて順位を上げよう | 리그\u00a0포인트를 모아 순위를 올리세요 | Ghi\u00a0điểm để leo hạng`,
    LeagueRush_Help3: `Rise through the ranks to number one | 不断晋级，成为第一 | 不斷晉級，成為第一 | Займите первое место | Suba de divisão até ser o número um | Werde Nummer eins
        | Devenez numéro un | Asciende hasta ser el número uno | Zdobądź pierwsze miejsce | Conquista il primo posto | Promoveer tot nummer één | 昇格を重ねて1位を目指そう | 승급을 거듭해 1위가 되세요 | Thăng\u00a0hạng để lên số\u00a0một`,
    LeagueRush_GiveUpBtn: 'Give Up | 认输 | 認輸 | Сдаться | Desistir | Aufgeben | Abandonner | Rendirse | Poddaj się | Arrenditi | Opgeven | ギブアップ | 기권 | Bỏ\u00a0cuộc',
    LeagueRush_GiveUpTitle: 'Give Up? | 要认输吗？ | 要認輸嗎？ | Сдаться? | Desistir? | Aufgeben? | Abandonner ? | ¿Rendirse? | Poddać się? | Ti arrendi? | Opgeven? | ギブアップ？ | 기권할까요? | Bỏ\u00a0cuộc?',
    // The give-up asks a question, answered as the cloud's confirmations answer theirs; Chinese, Japanese, Korean and
    // Vietnamese confirm it as they confirm an action.
    LeagueRush_GiveUpYes: 'Yes | 确定 | 確定 | Да | Sim | Ja | Oui | Sí | Tak | Sì | Ja | OK | 확인 | OK',
    LeagueRush_PromotedDes: 'Promoted! | 晋级！ | 晉級！ | Повышение! | Promoção! | Aufstieg! | Promotion ! | ¡Ascenso! | Awans! | Promozione! | Promotie! | 昇格！ | 승급! | Thăng\u00a0hạng!',
    LeagueRush_PromotedBtn: 'Great! | 太棒了！ | 太棒了！ | Ура! | Ótimo! | Super! | Super ! | ¡Genial! | Super! | Evviva! | Top! | やった！ | 좋아요! | Tuyệt!',
    LeagueRush_EndWin: 'Victory! | 胜利！ | 勝利！ | Победа! | Vitória! | Sieg! | Victoire ! | ¡Victoria! | Zwycięstwo! | Vittoria! | Gewonnen! | 勝利！ | 승리! | Chiến\u00a0thắng!',
    LeagueRush_EndPlayer: 'Player | 玩家 | 玩家 | Игрок | Jogador | Spieler | Joueur | Jugador | Gracz | Giocatore | Speler | プレイヤー | 플레이어 | Người\u00a0chơi',
    LeagueRush_EndScore: 'Score | 得分 | 得分 | Счёт | Pontuação | Ergebnis | Score | Puntuación | Wynik | Punteggio | Score | スコア | 점수 | Điểm',
    LeagueRush_EndLeaguePoints: 'Points | 积分 | 積分 | Очки | Pontos | Punkte | Points | Puntos | Punkty | Punti | Punten | ポイント | 포인트 | Điểm\u00a0hạng',
    LeagueRush_EventEndedTitle: `Season Over | 赛季结束 | 賽季結束 | Сезон завершён | Fim da temporada | Saisonende | Fin de saison | Fin de temporada | Koniec sezonu | Fine stagione | Einde seizoen | シーズン終了 | 시즌 종료 | Hết mùa\u00a0giải`,
    LeagueRush_Newbie: 'Rookie | 新秀 | 新秀 | Новичок | Novato | Neuling | Débutant | Novato | Debiutant | Esordiente | Beginner | ルーキー | 루키 | Tân\u00a0binh',
});

/**
 * A sentence around a number, which stands where its # does: the keys `${prefix}1` and `${prefix}2`. The game joins
 * them without a space, and a sentence may begin or end on its number. Where a phrase of Chinese or Japanese ends
 * before the number, the first half ends on a phrase break, as the whole sentence would have it.
 */
function aroundNumber(prefix, row) {
    const halves = row.split('|').map((sentence) => sentence.trim().split('#'));
    if (halves.some((parts) => parts.length !== 2)) throw new Error(`every sentence of "${prefix}" needs one #`);
    halves.forEach((parts, column) => {
        if (endsAPhrase(parts[0], parts[1], languages[column])) parts[0] += phraseBreak;
    });
    const half = (index) => halves.map((parts) => parts[index] || emptyCell);
    texts({ [`${prefix}1`]: half(0), [`${prefix}2`]: half(1) });
}

aroundNumber('LeagueRush_NextLeagueDes', `Points to next rank: # | 再得 # 分即可晋级 | 再得 # 分即可晉級 | Очков до повышения: # | Pontos para subir de divisão: # | Noch # Pkt. bis zum Aufstieg
    | Points avant le rang suivant : # | Puntos para subir de rango: # | Do awansu: # pkt | Punti al prossimo grado: # | Punten tot promotie: # | 昇格まであと#ポイント | 승급까지 #포인트 | Còn # điểm để thăng\u00a0hạng`);
aroundNumber('LeagueRush_Top10Des', `You are ranked number # overall! | 你的总排名第 # 位！ | 你的總排名第 # 位！ | Вы на #-м месте в общем рейтинге! | Você é o número # no ranking geral! | Du bist insgesamt die Nummer #!
    | Vous êtes numéro # au classement général ! | ¡Eres el número # del ranking general! | Zajmujesz #. miejsce w rankingu ogólnym! | Sei il numero # della classifica generale! | Je bent nummer # van alle spelers! | 総合ランキング#位！ | 전체 랭킹 #위! | Bạn đứng thứ # trên bảng\u00a0xếp\u00a0hạng chung!`);
// The run of wins may be one or none, so the sentences name it as a count and end on it, without a cheer.
aroundNumber('LeagueRush_Top1Des', `Number one! Win streak: # | 第一名！已连胜 # 场 | 第一名！已連勝 # 場 | Вы лидер! Побед подряд: # | Número um! Vitórias seguidas: # | Nummer eins! Siege in Folge: #
    | Numéro un ! Victoires de suite : # | ¡Número uno! Victorias seguidas: # | Numer jeden! Seria wygranych: # | Numero uno! Vittorie di fila: # | Nummer één! Zeges op rij: # | 第1位！#連勝中 | 1위! #연승 중 | Số\u00a0một! Chuỗi\u00a0thắng # ván`);
aroundNumber('LeagueRush_GiveUpDes', `Giving up costs you # of your league points. Are you sure? | 认输将扣除 # 积分，确定吗？ | 認輸將扣除 # 積分，確定嗎？ | Вы потеряете очки лиги: #. Вы точно хотите сдаться? | Desistir tira # dos seus pontos da liga. Tem\u00a0certeza?
    | Aufgeben kostet dich # deiner Ligapunkte. Bist du sicher? | Abandonner réduit vos points de ligue de #. Confirmer ? | Si te rindes, perderás # de tus puntos de liga. ¿Seguro? | Stracisz # pkt ligi. Na\u00a0pewno? | Arrendersi costa # dei tuoi punti della lega. Confermi?
    | Opgeven kost je # van je punten. Weet je het zeker? | ギブアップすると#ポイントを失います。よろしいですか？ | 기권하면 #포인트를 잃어요. 정말 기권할까요? | Bỏ\u00a0cuộc sẽ mất # điểm\u00a0hạng. Bạn chắc chứ?`);

const metals = {
    Bronze: 'Bronze | 青铜 | 青銅 | Бронза | Bronze | Bronze | Bronze | Bronce | Brąz | Bronzo | Brons | ブロンズ | 브론즈 | Đồng',
    Silver: 'Silver | 白银 | 白銀 | Серебро | Prata | Silber | Argent | Plata | Srebro | Argento | Zilver | シルバー | 실버 | Bạc',
    Gold: 'Gold | 黄金 | 黃金 | Золото | Ouro | Gold | Or | Oro | Złoto | Oro | Goud | ゴールド | 골드 | Vàng',
    Platinum: 'Platinum | 铂金 | 白金 | Платина | Platina | Platin | Platine | Platino | Platyna | Platino | Platina | プラチナ | 플래티넘 | Bạch\u00a0kim',
    Diamond: 'Diamond | 钻石 | 鑽石 | Алмаз | Diamante | Diamant | Diamant | Diamante | Diament | Diamante | Diamant | ダイヤ | 다이아 | Kim\u00a0cương',
};
const top = 'Top | 前 | 前 | Топ | Top | Top | Top | Top | Top | Top | Top | トップ | 톱 | Top';
const numbered = (row, number) => row.split('|').map((word) => `${word.trim()} ${number}`);
// Russian joins "Топ" to its number with a hyphen.
const russian = languages.indexOf('Ru');
// The very top is "first place" where "top one" is not said.
const firstPlace = { Zh: '第1名', Zht: '第1名', Ru: 'Топ-1', Ja: '1位', Ko: '1위' };

for (const [metal, row] of Object.entries(metals))
    ['I', 'II', 'III'].forEach((numeral, index) => texts({ [`LeagueRush_${metal}${index + 1}`]: numbered(row, numeral) }));
const placeName = (place) =>
    numbered(top, place).map((name, column) => {
        if (place === 1 && firstPlace[languages[column]]) return firstPlace[languages[column]];
        return column === russian ? `Топ-${place}` : name;
    });
for (const place of [1000, 500, 100, ...times(10, (index) => index + 1)])
    texts({ [`LeagueRush_Top${place}`]: placeName(place) });
