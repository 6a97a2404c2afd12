// What the merge guides of the configuration archive say.
// En | Zh | Zht | Ru | Pt | De | Fr | Sp | Pl | It | Nl | Ja | Ko | Vi
import { texts } from '#kit';

texts({
    Guide_MergeProgress: `Merge items to discover new ones and win prizes! | 合成物品，发现新物品并赢取奖励！
        | 合成物品，發現新物品並贏取獎勵！ | Объединяйте предметы и получайте призы!
        | Combine itens para descobrir outros e ganhar prêmios! | Kombiniere Objekte und gewinne Preise!
        | Fusionnez des objets pour gagner des prix ! | ¡Combina objetos para descubrir otros y ganar premios!
        | Łącz przedmioty i zdobywaj nagrody! | Unisci gli oggetti e vinci premi!
        | Combineer voorwerpen en win prijzen! | アイテムをマージして、ごほうびをもらおう！ | 아이템을 합성하고 보상을 받으세요!
        | Ghép vật\u00a0phẩm để khám\u00a0phá và nhận\u00a0thưởng!`,
    Guide_MergeFirstItem: `Tap here to get an item. | 点击这里获得一个物品。 | 點擊這裡獲得一個物品。
        | Нажмите, чтобы получить предмет. | Toque aqui para obter um item. | Tippe hier für ein Objekt.
        | Touchez ici pour obtenir un objet. | Toca aquí para obtener un objeto. | Dotknij, aby dostać przedmiot.
        | Tocca qui per avere un oggetto. | Tik hier voor een voorwerp. | ここをタップしてアイテムを出そう。
        | 여기를 탭해 아이템을 받으세요. | Chạm vào đây để nhận vật\u00a0phẩm.`,
    Guide_MergeSecondItem: `Great! Tap again for another one. | 很好！再点一次获得另\u2060一个。 | 很好！再點一次獲得另\u2060一個。
        | Отлично! Нажмите ещё раз. | Ótimo! Toque de novo para obter outro. | Super! Tippe noch einmal.
        | Bravo ! Touchez encore une fois. | ¡Genial! Toca otra vez para obtener otro. | Świetnie! Dotknij jeszcze raz.
        | Ottimo! Tocca ancora per averne un altro. | Goed zo! Tik nog een keer. | いいね！もう一度タップしよう。
        | 좋아요! 한 번 더 탭하세요. | Tuyệt! Chạm lần nữa để nhận thêm.`,
    Guide_MergeDrag: `Drag one item onto\u00a0its\u00a0twin to merge them. | 把物品拖到相同的物品上即可合成。
        | 把物品拖到相同的物品上即可合成。 | Перетащите предмет на такой же. | Arraste um item até outro igual.
        | Ziehe ein Objekt auf ein gleiches. | Glissez un objet sur un objet identique.
        | Arrastra un objeto sobre otro igual. | Przeciągnij przedmiot na taki sam. | Trascina un oggetto su uno uguale.
        | Sleep een voorwerp op eenzelfde voorwerp. | 同じアイテムに重ねてマージしよう。 | 같은 아이템 위로 끌어 합성하세요.
        | Kéo vật\u00a0phẩm lên vật\u00a0phẩm giống nó để ghép.`,
});
