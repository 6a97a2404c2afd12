// The words of the dialogs around a deal.
import { texts } from '#kit';

// The result and the day's wins.
texts({
    GameOver_Title: 'You Win! | 胜利！ | 勝利！ | Победа! | Vitória! | Gewonnen! | Gagné ! | ¡Victoria! | Wygrana! | Vittoria! | Gewonnen! | クリア！ | 승리! | Chiến\u00a0thắng!',
    GameOverLayerTime_Des: 'Time | 时间 | 時間 | Время | Tempo | Zeit | Temps | Tiempo | Czas | Tempo | Tijd | タイム | 시간 | Thời\u00a0gian',
    GameOverLayerMoves_Des: 'Moves | 步数 | 步數 | Ходы | Jogadas | Züge | Coups | Jugadas | Ruchy | Mosse | Zetten | 手数 | 이동 횟수 | Nước\u00a0đi',
    GameOver_Des_Score: 'Score | 得分 | 得分 | Счёт | Pontos | Punkte | Score | Puntos | Wynik | Punti | Score | スコア | 점수 | Điểm',
    GameOver_Best: 'Best score | 最高分 | 最高分 | Рекорд | Recorde | Bestwert | Record | Récord | Rekord | Record | Topscore | ベストスコア | 최고 점수 | Điểm cao\u00a0nhất',
    Victory_Des: `Today’s Wins | 今日胜局 | 今日勝局 | Победы за день | Vitórias de hoje | Siege heute | Victoires du jour | Victorias de hoy
        | Dzisiejsze wygrane | Vittorie di oggi | Zeges vandaag | 今日の勝利数 | 오늘의 승리 | Ván\u00a0thắng hôm\u00a0nay`,
    VictoryHelp_Des1: `Win games in any mode | 任意模式下获胜 | 任意模式下獲勝 | Побеждайте в любом режиме | Vença em qualquer modo | Gewinne Spiele in jedem Modus
        | Gagnez dans tous les modes | Gana en cualquier modo | Wygrywaj w każdym trybie | Vinci in ogni modalità | Win in elke modus | 好きなモードで勝とう | 어떤 모드든 승리하세요 | Thắng ván ở\u00a0mọi chế\u00a0độ`,
    VictoryHelp_Des2: `Each win today fills the bar | 当天每次获胜都会增加进度 | 當天每次獲勝都會增加進度 | Каждая победа за день заполняет шкалу | Cada vitória do dia enche a barra | Jeder Tagessieg füllt die Leiste
        | Chaque victoire du jour remplit la jauge | Cada victoria del día llena la barra | Każda wygrana wypełnia pasek | Ogni vittoria del giorno riempie la barra | Elke zege van de dag vult de balk | その日の勝利でゲージがたまる | 오늘 이길 때마다 게이지가 차요 | Mỗi ván\u00a0thắng trong ngày làm\u00a0đầy thanh`,
    VictoryHelp_Des3: `Open chests of coins and wands | 打开宝箱，赢取\u2060金币和魔法棒 | 打開寶箱，贏取\u2060金幣和魔法棒 | Сундуки с монетами и палочками | Abra baús com moedas e varinhas | Öffne Truhen für Zauberstäbe und Münzen
        | Des coffres de pièces et de baguettes | Abre cofres con monedas y varitas | Skrzynie pełne monet i różdżek | Apri forzieri di monete e bacchette | Open kisten met munten en toverstokjes | 宝箱でコインや魔法の\u2060杖を獲得 | 상자에서 코인과\u00a0마법봉을 받으세요 | Mở rương nhận xu và đũa\u00a0phép`,
});

// The pause sheet.
texts({
    GamePattern_Btn_WinningDeal: 'New Game | 新游戏 | 新遊戲 | Новая игра | Novo jogo | Neues Spiel | Nouvelle partie | Nueva partida | Nowa gra | Nuova partita | Nieuw spel | 新しいゲーム | 새 게임 | Ván\u00a0mới',
    GamePattern_Btn_Replay: 'Replay | 重玩本局 | 重玩本局 | Переиграть | Repetir | Wiederholen | Rejouer | Repetir | Powtórz | Rigioca | Opnieuw | やり直す | 다시 하기 | Chơi\u00a0lại',
    GamePattern_Btn_DailyChallenge: `Daily Challenge | 每日挑战 | 每日挑戰 | Вызов дня | Desafio diário | Tages-Challenge | Défi du jour | Reto diario
        | Wyzwanie dnia | Sfida del giorno | Daguitdaging | デイリーチャレンジ | 일일\u00a0도전 | Thử\u00a0thách\u00a0hằng\u00a0ngày`,
    SetLaley_Des_Draw1: 'Draw 1 | 翻一张 | 翻一張 | По 1 карте | Virar 1 | 1 ziehen | Tirer 1 | Robar 1 | Po 1 karcie | Pesca 1 | Trek 1 | 1枚めくり | 1장 뽑기 | Rút một\u00a0lá',
    PauseLayer_Home: 'Home | 主页 | 首頁 | Главная | Início | Hauptmenü | Accueil | Inicio | Menu główne | Home | Hoofdmenu | ホーム | 홈 | Trang\u00a0chủ',
});

// A stuck deal.
texts({
    OneMoreGame_Titile: `One More Game? | 再来一局？ | 再來一局？ | Ещё партию? | Mais uma? | Noch ein Spiel? | Encore une ? | ¿Otra partida?
        | Jeszcze raz? | Un’altra partita? | Nog een potje? | もう1回？ | 한 판 더? | Thêm ván nữa?`,
    OneMoreGame_Dec: `No useful moves left. Why not try a new deal? | 已经没有可走的牌了，试试新的一局吧！ | 已經沒有可走的牌了，試試新的一局吧！ | Полезных ходов нет. Попробуйте новый расклад!
        | Não há jogadas úteis. Tente um novo jogo! | Keine sinnvollen Züge mehr. Versuch ein neues Spiel! | Plus de coup utile. Essayez une nouvelle donne ! | No quedan jugadas útiles. ¡Prueba otra partida!
        | Brak przydatnych ruchów. Spróbuj nowego rozdania! | Non ci sono mosse utili. Prova una nuova partita! | Geen nuttige zetten meer. Probeer een nieuw spel!
        | 有効な手がありません。新しいゲームに挑戦しよう！ | 더 이상 유효한 수가 없어요. 새 게임을 해 보세요! | Không còn nước\u00a0đi nào. Hãy thử ván\u00a0mới!`,
    OneMoreGame_NoDisplay: `Don’t show again | 不再显示 | 不再顯示 | Больше не показывать | Não mostrar de novo | Nicht mehr anzeigen | Ne plus afficher | No volver a mostrar
        | Nie pokazuj więcej | Non mostrare più | Niet meer tonen | 今後表示しない | 다시 보지 않기 | Không hiện lại`,
    OneMoreGame_Menu: 'Menu | 菜单 | 選單 | Меню | Menu | Menü | Menu | Menú | Menu | Menu | Menu | メニュー | 메뉴 | Menu',
    OneMoreGame_Random: 'New Deal | 新一局 | 新一局 | Раздать | Novo jogo | Neu geben | Redonner | Repartir | Nowa gra | Rimescola | Nieuw spel | 新しく配る | 새 게임 | Ván\u00a0mới',
    GetStuckLayer_Stuck: `Stuck? | 卡住了？ | 卡住了？ | Нет ходов? | Sem saída? | Festgefahren? | Bloqué ? | ¿Sin salida? | Brak ruchów? | Bloccato? | Vastgelopen? | 手詰まり？ | 막혔나요? | Bí\u00a0nước?`,
    GetStuckLayer_Title: `A Gift for You | 送你一份礼物 | 送你一份禮物 | Подарок для вас | Um presente | Ein Geschenk | Un cadeau | Un regalo | Prezent dla ciebie | Un regalo per te | Een cadeautje | プレゼント | 선물이 왔어요 | Quà\u00a0tặng bạn`,
    GetStuckLayer_Dec: `Five magic wands! Use one to free a card when you are stuck. | 五根魔法棒！卡住时用它找出需要的牌。 | 五根魔法棒！卡住時用它找出需要的牌。
        | Пять палочек! Они достанут карту, когда ходов нет. | Cinco varinhas! Se travar, use uma para liberar uma carta. | Fünf Zauberstäbe! Sie befreien eine Karte, wenn du festsitzt.
        | Cinq baguettes ! Elles libèrent une carte en cas de blocage. | ¡Cinco varitas! Si te atascas, usa\u00a0una para liberar una carta. | Pięć różdżek! Uwolnią kartę, gdy utkniesz.
        | Cinque bacchette! Liberano una carta quando ti blocchi. | Vijf toverstokjes! Ze maken een kaart vrij als je vastzit. | 魔法の杖5本をプレゼント！手詰まりのときにカードを取り出せます。
        | 마법봉 5개! 막혔을 때 카드를 꺼낼 수 있어요. | Năm\u00a0đũa\u00a0phép! Dùng để lấy\u00a0ra một\u00a0lá\u00a0bài khi bí\u00a0nước.`,
    GetStuckLayer_Btn: 'Collect | 收下 | 收下 | Забрать | Resgatar | Annehmen | Récupérer | Recoger | Odbierz | Ritira | Ophalen | 受取 | 받기 | Nhận',
    NoMoreMovesLayer_Des: `No moves are left. A magic wand can free a card you need! | 无牌可动了，用魔法棒找出需要的牌！ | 無牌可動了，用魔法棒找出需要的牌！
        | Ходов нет. Волшебная палочка достанет нужную карту! | Sem jogadas. A varinha libera a carta de que você precisa! | Keine Züge mehr. Ein Zauberstab befreit eine passende Karte!
        | Plus aucun coup. La baguette libère une carte utile ! | No quedan jugadas. ¡La varita libera una carta útil! | Brak ruchów. Różdżka uwolni potrzebną kartę!
        | Mosse finite. La bacchetta libera una carta utile! | Geen zetten meer. Een toverstokje maakt een kaart vrij! | もう動かせません。魔法の\u2060杖で必要なカードを出そう！
        | 옮길 카드가 없어요. 마법봉으로 필요한\u00a0카드를 꺼내세요! | Hết nước\u00a0đi. Đũa\u00a0phép sẽ lấy\u00a0ra lá\u00a0bài bạn cần!`,
    MagicWand_TryNow: 'Use | 使用 | 使用 | Достать | Usar | Nutzen | Utiliser | Usar | Użyj | Usa | Inzetten | 使う | 사용 | Dùng',
    MagicWand_Later: 'Later | 稍后 | 稍後 | Позже | Depois | Später | Plus tard | Luego | Później | Dopo | Later | あとで | 나중에 | Để sau',
    MagicWand_Watch: 'Watch | 观看 | 觀看 | Смотреть | Assistir | Ansehen | Regarder | Ver | Obejrzyj | Guarda | Kijken | 見る | 시청 | Xem',
    Shop_Title: 'Wand Shop | 魔法棒商店 | 魔法棒商店 | Магазин | Loja | Zauberladen | Boutique | Tienda | Sklep | Negozio | Winkel | 魔法の\u2060杖ショップ | 마법봉 상점 | Cửa\u00a0hàng',
});

// The lessons and the tip on automatic moves.
texts({
    guide_1: `Build the four top piles by suit, from Ace up to King. | 按花色从 A 到 K，把所有牌收到上方四个牌堆。 | 按花色從 A 到 K，把所有牌收到上方四個牌堆。
        | Соберите все карты в четыре верхние стопки: по мастям, от туза до короля. | Leve todas as cartas às quatro pilhas do topo: por naipe, do ás ao rei. | Lege alle Karten nach Farbe auf die vier oberen Stapel, vom Ass zum König.
        | Montez toutes les cartes sur les quatre piles : par couleur, de l’as au roi. | Lleva todas las cartas a las cuatro bases: por palo, del as al rey. | Ułóż karty na czterech górnych stosach: kolorami, od asa do króla.
        | Porta tutte le carte nelle quattro basi: per seme, dall’asso al re. | Leg alle kaarten op de vier bovenste stapels: per kleur, van aas tot heer. | 上の4つの組札に、マークごと\u2060にAからKまで重ねましょう。
        | 모든 카드를 무늬별로 A부터 K까지 위쪽 네 더미에 쌓으세요. | Xếp mọi lá\u00a0bài lên bốn\u00a0ô trên\u00a0cùng: theo chất, từ A đến K.`,
    guide_2: `Build the columns down, red and black in turn. | 在下方各列中，红黑交替、从大到小叠放。 | 在下方各欄中，紅黑交替、從大到小疊放。
        | В столбцах кладите карты по убыванию, чередуя красные и чёрные. | Nas colunas, empilhe em ordem decrescente, alternando as cores. | Lege in den Spalten absteigend an, Rot und Schwarz im Wechsel.
        | Dans les colonnes, empilez en descendant, en alternant rouge et noir. | En las columnas, apila en orden descendente, alternando rojo y negro. | W kolumnach układaj malejąco, na przemian czerwone i czarne.
        | Nelle colonne impila in ordine decrescente, alternando rosso e nero. | Stapel in de kolommen aflopend, om en om rood en zwart. | 場札には、赤と黒を交互に、数字の大きい順に重ねます。
        | 아래 열에는 빨강과 검정을 번갈아 내림차순으로 놓으세요. | Ở các cột, xếp bài giảm\u00a0dần, xen\u00a0kẽ đỏ và đen.`,
    guide_3: `Only a King can be moved to an empty column. | 只有 K（连同其上的牌）才能放入空列。 | 只有 K（連同其上的牌）才能放入空欄。
        | В пустой столбец можно положить только короля с картами на нём. | Só um rei, com as cartas sobre ele, ocupa uma coluna vazia. | Nur ein König, samt seinen Karten, darf in eine leere Spalte.
        | Seul un roi, avec sa suite, peut occuper une colonne vide. | Solo un rey, con sus cartas, puede ocupar una columna vacía. | Pustą kolumnę może zająć tylko król z kartami na nim.
        | Solo un re, con le sue carte, può occupare una colonna vuota. | Alleen een heer, met de kaarten erop, mag in een lege kolom. | 空いた列に置けるのは、Kと、Kに重なったカードだけです。
        | 빈 열에는 K와 그 위에\u00a0놓인\u00a0카드만 옮길 수 있어요. | Chỉ quân\u00a0K, cùng các lá trên nó, mới được đặt vào cột\u00a0trống.`,
    guide_4: `Nothing to move? Tap the deck to turn over new cards. | 无牌可动？点击牌库翻出新牌。 | 無牌可動？點擊牌庫翻出新牌。 | Нет хода? Нажмите на колоду — откроются новые карты.
        | Sem jogadas? Toque no monte para virar novas cartas. | Kein Zug? Tippe auf den Nachziehstapel, um neue Karten aufzudecken. | Rien à jouer ? Touchez la pioche pour retourner des cartes.
        | ¿Sin jugadas? Toca el mazo para sacar más cartas. | Brak ruchu? Dotknij talii, aby odkryć nowe karty. | Nessuna mossa? Tocca il mazzo per girare nuove carte.
        | Geen zet? Tik op de trekstapel voor nieuwe kaarten. | 動かせないときは、山札をタップして\u200bめくりましょう。 | 옮길 카드가 없으면 덱을 눌러 새 카드를 뒤집으세요. | Hết nước\u00a0đi? Chạm vào bộ\u00a0bài để lật lá mới.`,
    // The tip's title: it tells of a feature, where the bar's Hint finds a move.
    AutoCardTipLayer_Title: 'Tip | 小贴士 | 小提示 | Совет | Dica | Tipp | Astuce | Consejo | Porada | Consiglio | Tip | ワンポイント | 팁 | Mẹo\u00a0nhỏ',
    AutoCardTipLayer_Des_1: 'Turn on | 开启 | 開啟 | Включите | Ative a | Mit | Activez la | Activa la | Włącz | Attiva la | Zet | 便利な | 편리한 | Bật',
    AutoCardTipLayer_Des_2: 'Auto Collect | 自动收牌 | 自動收牌 | автосбор | coleta automática | Auto-Ablegen | collecte auto | recogida automática | autozbieranie | raccolta automatica | automatisch afleggen | 自動移動 | 자동 모으기 | Tự\u00a0động thu\u00a0bài',
    AutoCardTipLayer_Des_3: `to play faster | 玩得更快 | 玩得更快 | для быстрой игры | e jogue mais rápido | spielst du schneller | pour aller plus vite | y juega más rápido
        | i graj szybciej | e gioca più veloce | aan en speel sneller | でサクサク進もう | 기능을 켜 보세요 | để chơi nhanh hơn`,
    AutoCardTipLayer_Des_4: `Cards go to the top piles by themselves. | 卡牌会自动收到上方牌堆。 | 卡牌會自動收到上方牌堆。 | Карты сами уходят в верхние стопки. | As cartas sobem sozinhas para as pilhas.
        | Karten wandern von selbst nach oben. | Les cartes montent toutes seules. | Las cartas suben solas a las bases. | Karty same trafiają na górne stosy. | Le carte salgono da sole nelle basi.
        | Kaarten gaan vanzelf naar boven. | カードが自動で組札に移動します。 | 카드가 자동으로 위쪽 더미로 이동해요. | Bài sẽ tự bay lên các ô trên\u00a0cùng.`,
});

// Leaving a deal, and a new level.
texts({
    StayLayer_Title: `Leave This Game? | 要离开本局吗？ | 要離開本局嗎？ | Выйти из партии? | Sair da partida? | Spiel verlassen?
        | Quitter la partie ? | ¿Quieres salir? | Wyjść z partii? | Vuoi uscire? | Wil je stoppen?
        | やめますか？ | 게임을 나갈까요? | Thoát ván này?`,
    PuzzleLayer_Warning: `If you leave, this game’s puzzle pieces are lost. | 现在离开将失去本局的拼图碎片。 | 現在離開將失去本局的拼圖碎片。 | Если выйти, кусочки пазла из этой партии пропадут.
        | Se sair, você perde as peças desta partida. | Wenn du gehst, verlierst du die Puzzleteile dieses Spiels. | Si vous quittez, vous perdez les pièces de puzzle de la partie. | Si sales, perderás las piezas de esta partida.
        | Jeśli wyjdziesz, stracisz puzzle z tej partii. | Se esci, perdi i pezzi di questa partita. | Als je stopt, verlies je de puzzelstukjes van dit potje. | やめると、このゲームのピースは失われます。
        | 지금 나가면 이번 게임의 퍼즐\u00a0조각을 잃어요. | Nếu thoát, bạn sẽ mất các mảnh\u00a0ghép của ván này.`,
    PuzzleLayer_Give_Up: 'Give Up | 放弃 | 放棄 | Сдаться | Desistir | Aufgeben | Abandonner | Rendirse | Poddaj się | Rinuncia | Opgeven | あきらめる | 포기 | Bỏ\u00a0cuộc',
    PuzzleLayer_Continue: 'Continue | 继续 | 繼續 | Продолжить | Continuar | Weiter | Continuer | Continuar | Graj dalej | Continua | Doorgaan | 続ける | 계속 | Tiếp\u00a0tục',
    LevelUpLayer_LevelUp: 'Level Up! | 升级啦！ | 升級啦！ | Новый уровень! | Novo nível! | Neues Level! | Niveau supérieur ! | ¡Nuevo nivel! | Nowy poziom! | Nuovo livello! | Nieuw level! | レベルアップ！ | 레벨 업! | Lên\u00a0cấp!',
    GameOverLayer_Des_Done: 'Done | 完成 | 完成 | Готово | Pronto | Fertig | Terminé | Listo | Gotowe | Fatto | Klaar | 完了 | 완료 | Xong',
});
