// En | Zh | Zht | Ru | Pt | De | Fr | Sp | Pl | It | Nl | Ja | Ko | Vi
import { texts } from '#kit';

texts({
    Merge_Tilte: `Magic Garden | 魔法花园 | 魔法花園 | Волшебный сад | Jardim mágico | Zaubergarten | Jardin magique
        | Jardín mágico | Magiczny ogród | Giardino magico | Tovertuin | 魔法の庭 | 마법의 정원 | Vườn phép\u00a0thuật`,
    Merge_Start_Hint: `Merge your way to the golden tree! | 不断合成，种出黄金树！ | 不斷合成，種出黃金樹！
        | Вырастите золотое дерево! | Combine até chegar à árvore dourada! | Lass den goldenen Baum wachsen!
        | Faites pousser l’arbre d’or ! | ¡Combina hasta conseguir el árbol dorado! | Wyhoduj złote drzewo!
        | Fai crescere l’albero d’oro! | Laat de gouden boom groeien! | マージして黄金の木を育てよう！
        | 합쳐서 황금\u00a0나무를 키우세요! | Ghép để trồng cây\u00a0vàng!`,
    Merge_Start_Des: `Win card games for energy. Merge plants to earn coins and wands!
        | 赢牌局获得能量，合成植物赢取金币和魔法棒！ | 贏牌局獲得能量，合成植物贏取金幣和魔法棒！
        | Победы дают энергию. Объединяйте растения ради монет и палочек!
        | Vença para ter energia. Combine plantas e ganhe moedas e varinhas!
        | Siege bringen Energie. Kombiniere Pflanzen für Münzen und Zauberstäbe!
        | Vos victoires donnent de l’énergie. Fusionnez des plantes pour gagner pièces et baguettes !
        | Las victorias dan energía. ¡Combina plantas para ganar monedas y varitas!
        | Wygrane dają energię. Łącz rośliny, by zdobyć monety i różdżki!
        | Vinci per avere energia. Unisci le piante per monete e bacchette!
        | Win potjes voor energie. Combineer planten voor munten en toverstokjes!
        | 勝利でエネルギーを獲得。植物をマージしてコインと魔法の\u2060杖をゲット！
        | 승리해서 에너지를 모으세요. 식물을 합쳐서 코인과 마법봉을 받으세요!
        | Thắng ván để có năng\u00a0lượng. Ghép cây để nhận xu và đũa\u00a0phép!`,
    Merge_Use: `Plant | 种植 | 種植 | Посадить | Plantar | Pflanzen | Planter | Plantar | Posadź | Pianta | Planten
        | 植える | 심기 | Trồng`,
    Merge_Full: `The board is full! | 棋盘已满！ | 棋盤已滿！ | На поле нет места! | O tabuleiro está cheio!
        | Das Feld ist voll! | Le plateau est plein ! | ¡El tablero está lleno! | Plansza jest pełna!
        | Il tabellone è pieno! | Het bord is vol! | ボードがいっぱいです！ | 보드가 가득 찼어요! | Bàn đã đầy!`,
    Merge_Des_MaxLevel: `Max level | 最高等级 | 最高等級 | Макс. уровень | Nível máximo | Höchste Stufe | Niveau max.
        | Nivel máximo | Maks. poziom | Livello max | Max. niveau | 最大レベル | 최고 레벨 | Cấp tối\u00a0đa`,
    Merge_Btn_MaxLevel: `Collect | 领取 | 領取 | Забрать | Resgatar | Abholen | Récupérer | Recoger | Odbierz | Ritira
        | Ophalen | 受取 | 받기 | Nhận`,
    Merge_PreviewDes: `The higher you merge, the more treasure drops. | 合成等级越高，掉落的宝物越多。
        | 合成等級越高，掉落的寶物越多。 | Чем выше уровень, тем больше сокровищ.
        | Quanto maior o nível, mais tesouros. | Je höher die Stufe, desto mehr Schätze.
        | Plus le niveau est haut, plus il y a de trésors. | A mayor nivel, más tesoros.
        | Im wyższy poziom, tym więcej skarbów. | Più alto è il livello, più tesori trovi.
        | Hoe hoger het niveau, hoe meer schatten. | レベルが高いほどお宝が増えます。
        | 레벨이 높을수록 보물이 많아져요. | Cấp càng cao, càng nhiều báu\u00a0vật.`,
    Merge_NewItem: `New Plant! | 新植物！ | 新植物！ | Новое растение! | Nova planta! | Neue Pflanze! | Nouvelle plante !
        | ¡Nueva planta! | Nowa roślina! | Nuova pianta! | Nieuwe plant! | 新しい植物！ | 새로운 식물! | Cây mới!`,
    Merge_complete_Tilte: `Well Done! | 恭喜完成！ | 恭喜完成！ | Поздравляем! | Parabéns! | Geschafft! | Bravo !
        | ¡Bien hecho! | Brawo! | Complimenti! | Goed gedaan! | コンプリート！ | 완성! | Tuyệt\u00a0vời!`,
    Merge_ClaimFish_Des: `You grew the golden tree! | 你种出了黄金树！ | 你種出了黃金樹！
        | Вы вырастили золотое дерево! | Você cultivou a árvore dourada! | Der goldene Baum ist gewachsen!
        | Vous avez fait pousser l’arbre d’or ! | ¡Has cultivado el árbol dorado! | Złote drzewo wyrosło!
        | Hai fatto crescere l’albero d’oro! | De gouden boom is gegroeid! | 黄金の木が育ちました！
        | 황금\u00a0나무를 키웠어요! | Bạn\u00a0đã\u00a0trồng\u00a0được cây\u00a0vàng!`,
    Merge_End_Tilte: `Event Over | 活动结束 | 活動結束 | Событие окончено | Fim do evento | Event beendet
        | Événement terminé | Fin del evento | Koniec wydarzenia | Evento concluso | Evenement voorbij | イベント終了
        | 이벤트 종료 | Hết sự\u00a0kiện`,
    Merge_End_Des: `Here’s the harvest from your garden! | 这是你花园的收获！ | 這是你花園的收穫！ | Вот урожай вашего сада!
        | Eis a colheita do seu jardim! | Hier ist die Ernte aus deinem Garten! | Voici la récolte de votre jardin !
        | ¡Aquí está la cosecha de tu jardín! | Oto plony z twojego ogrodu! | Ecco il raccolto del tuo giardino!
        | Hier is de oogst uit je tuin! | 庭の収穫をどうぞ！ | 정원의 수확물이에요! | Đây là thành\u00a0quả từ khu\u00a0vườn!`,
    Merge_NotEnough: `Out of Energy | 能量不足 | 能量不足 | Нет энергии | Sem energia | Keine Energie | Plus d’énergie
        | Sin energía | Brak energii | Energia finita | Geen energie | エネルギー不足 | 에너지 부족 | Hết năng\u00a0lượng`,
    Merge_NotEnough_Des: `Win card games to get more energy for your garden! | 赢得牌局，为花园获得更多能量！
        | 贏得牌局，為花園獲得更多能量！ | Побеждайте в пасьянсе, чтобы получить энергию для сада!
        | Vença partidas para ter mais energia no jardim! | Gewinne Partien für mehr Energie im Garten!
        | Gagnez des parties pour obtenir plus d’énergie ! | ¡Gana partidas para conseguir más energía!
        | Wygrywaj rozdania, by zdobyć więcej energii! | Vinci partite per ottenere altra energia!
        | Win potjes voor meer energie in je tuin! | ゲームに勝ってエネルギーを集めよう！
        | 카드\u00a0게임에서 이겨 에너지를 모으세요! | Thắng ván\u00a0bài để có thêm năng\u00a0lượng!`,
    Merge_PopFree: `Free | 免费 | 免費 | Бесплатно | Grátis | Gratis | Gratuit | Gratis | Gratis | Gratis | Gratis | 無料 | 무료
        | Miễn\u00a0phí`,
    PuzzleLayer_Tap_Continue: `Tap to continue | 点击继续 | 點擊繼續 | Нажмите, чтобы продолжить | Toque para continuar
        | Zum Fortfahren tippen | Touchez pour continuer | Toca para continuar | Dotknij, aby kontynuować
        | Tocca per continuare | Tik om door te gaan | タップして続ける | 탭하여 계속 | Chạm để tiếp\u00a0tục`,
});
