import { texts } from '#kit';

texts({
    ThemesLayer_Desktop:
        'Table | 桌面 | 桌面 | Фон | Mesa | Tisch | Tapis | Mesa | Stół | Tavolo | Tafel | 背景 | 배경 | Nền',
    ThemesLayer_CardFront:
        'Faces | 牌面 | 牌面 | Карты | Frente | Karten | Faces | Caras | Awers | Fronte | Kaarten | カード表 | 카드 앞면 | Mặt\u00a0bài',
    ThemesLayer_CardBack:
        'Backs | 牌背 | 牌背 | Рубашка | Verso | Rückseite | Dos | Dorsos | Rewers | Dorso | Ruggen | カード裏 | 카드 뒷면 | Lưng\u00a0bài',
    ThemesLayer_Animation:
        'Scenery | 动画 | 動畫 | Анимация | Animação | Animation | Ambiance | Ambiente | Animacja | Atmosfera | Animatie | アニメ | 애니메이션 | Hoạt\u00a0cảnh',
    ThemesLayer_Effect:
        'Effects | 特效 | 特效 | Эффекты | Efeitos | Effekte | Effets | Efectos | Efekty | Effetti | Effecten | エフェクト | 효과 | Hiệu\u00a0ứng',
    ThemesLayer_Btn_buy:
        'Buy | 购买 | 購買 | Купить | Comprar | Kaufen | Acheter | Comprar | Kup | Acquista | Kopen | 購入 | 구매 | Mua',
    ThemesGuideLayer_Title:
        'New Theme | 新主题 | 新主題 | Новая тема | Novo tema | Neues Design | Nouveau thème | Nuevo tema | Nowy motyw | Nuovo tema | Nieuw thema | 新しいテーマ | 새 테마 | Chủ\u00a0đề mới',
    ThemesGuideLayer_Des:
        'Play among swimming fish! The aquarium is yours for free. | 和小鱼一起玩牌吧！水族馆主题免费送给你。 | 和小魚一起玩牌吧！水族館主題免費送給你。 | Играйте среди рыбок! Аквариум — ваш бесплатно. | Jogue entre os peixes! O aquário é seu de graça. | Spiele inmitten von Fischen! Das Aquarium ist gratis. | Jouez parmi les poissons ! L’aquarium est offert. | ¡Juega entre peces! El acuario es gratis. | Graj wśród rybek! Akwarium jest za darmo. | Gioca tra i pesci! L’acquario è gratis. | Speel tussen de vissen! Het aquarium is gratis. | 魚たちと一緒に遊ぼう！水族館テーマは無料です。 | 물고기와 함께 플레이하세요! 수족관 테마는 무료예요. | Chơi cùng đàn\u00a0cá! Tặng bạn chủ\u00a0đề\u00a0Bể\u00a0cá miễn\u00a0phí.',
    ThemesGuideLayer_Later:
        'Later | 稍后 | 稍後 | Позже | Depois | Später | Plus tard | Luego | Później | Più tardi | Later | あとで | 나중에 | Để sau',
    ThemesGuideLayer_View:
        'View | 查看 | 查看 | Открыть | Ver | Ansehen | Voir | Ver | Zobacz | Guarda | Kijken | 見る | 보기 | Xem',
    ThemesGuideLayer_Cancel:
        'Cancel | 取消 | 取消 | Отмена | Cancelar | Abbrechen | Annuler | Cancelar | Anuluj | Annulla | Annuleren | キャンセル | 취소 | Hủy',
    ThemesGuideLayer_Use:
        'Use | 使用 | 使用 | Выбрать | Usar | Verwenden | Utiliser | Usar | Użyj | Usa | Gebruiken | 使う | 사용 | Dùng',
    LuckyThemeLayer_Des_Background:
        'Background | 背景 | 背景 | Фон | Fundo | Hintergrund | Arrière-plan | Fondo | Tło | Sfondo | Achtergrond | 背景 | 배경 | Hình\u00a0nền',
    LuckyThemeLayer_Des_CardFront:
        'Card Face | 牌面 | 牌面 | Карты | Frente das cartas | Kartenbild | Face des cartes | Cara de las cartas | Awers kart | Fronte delle carte | Kaartontwerp | カードの表面 | 카드 앞면 | Mặt\u00a0bài',
    LuckyThemeLayer_Des_CardBack:
        'Card Back | 牌背 | 牌背 | Рубашка | Verso das cartas | Kartenrückseite | Dos des cartes | Dorso de las cartas | Rewers kart | Dorso delle carte | Kaartrug | カードの裏面 | 카드 뒷면 | Lưng\u00a0bài',
    LuckyThemeLayer_Des_bgEff:
        'Scenery | 背景动画 | 背景動畫 | Анимация фона | Efeito de fundo | Hintergrundeffekt | Effet d’ambiance | Efecto de fondo | Efekt tła | Effetto di sfondo | Achtergrondeffect | 背景エフェクト | 배경 효과 | Hiệu\u00a0ứng nền',
    LuckyThemeLayer_Des_ClickEff:
        'Tap Effect | 点击特效 | 點擊特效 | Эффект касания | Efeito de toque | Tippeffekt | Effet au toucher | Efecto al tocar | Efekt dotyku | Effetto al tocco | Tikeffect | タップエフェクト | 터치 효과 | Hiệu\u00a0ứng chạm',
    LuckyThemeLayer_Des_Unlock:
        'Get it at 30% off, or free for a video! | 七折购买，或观看视频免费解锁！ | 七折購買，或觀看影片免費解鎖！ | Со скидкой 30% или бесплатно за видео! | Leve com 30% de desconto ou grátis com um vídeo! | 30\u00a0% günstiger oder gratis für ein Video! | À -30 %, ou gratuit contre une vidéo ! | ¡Con un 30% menos o gratis con un vídeo! | 30% taniej albo gratis za film! | Scontato del 30% o gratis con un video! | Met 30% korting, of gratis voor een video! | 30%オフで購入、または動画を見て無料でゲット！ | 30% 할인가로 사거나 영상 보고 무료로 받으세요! | Mua giảm 30%, hoặc\u00a0miễn\u00a0phí khi xem\u00a0video!',
    LuckyThemeLayer_Des_Refresh:
        'Another | 换一个 | 換一個 | Сменить | Trocar | Wechseln | Changer | Cambiar | Zmień | Cambia | Andere | 変更 | 바꾸기 | Đổi',
    LuckyThemeLayer_Des_Now:
        'Use Now | 立即使用 | 立即使用 | Выбрать | Usar agora | Verwenden | Utiliser | Usar ahora | Użyj teraz | Usa ora | Gebruiken | 今すぐ使う | 지금 사용 | Dùng ngay',
    LuckySpinLayer_Btn_tap:
        'Stop | 停止 | 停止 | Стоп | Parar | Stopp | Stop | Parar | Stop | Ferma | Stop | ストップ | 멈추기 | Dừng',
    LuckySpinLayer_Btn_ClaimX2:
        'Claim ×2 | 双倍领取 | 雙倍領取 | Забрать ×2 | Resgatar ×2 | Abholen ×2 | Récupérer ×2 | Recoger ×2 | Odbierz ×2 | Ritira ×2 | Ophalen ×2 | 2倍受取 | 2배 받기 | Nhận ×2',
    GameOverSpinSpin:
        'Spin | 转动 | 轉動 | Крутить | Girar | Drehen | Tourner | Girar | Zakręć | Gira | Draaien | 回す | 돌리기 | Quay',
    GameOver_SpinTitle:
        'Prize Wheel | 奖励转盘 | 獎勵轉盤 | Колесо призов | Roda de prêmios | Gewinnrad | Roue des prix | Ruleta de premios | Koło nagród | Ruota dei premi | Prijzenrad | ごほうびルーレット | 보상 룰렛 | Vòng\u00a0quay\u00a0thưởng',
    // Shown as key, count, key2 (key1 alone for one win): every Polish count above one says "razy".
    GameOver_SpinEnable:
        'Win | 再赢 | 再贏 | До вращения не хватает | Vença mais | Gewinne noch | Gagnez encore | ¡Gana | Wygraj jeszcze | Vinci ancora | Win nog | あと | 앞으로 | Thắng thêm',
    GameOver_SpinEnable1:
        'one more game to spin! | 一局即可转动！ | 一局即可轉動！ | победы! | um jogo para girar! | ein Spiel zum Drehen! | une partie pour tourner ! | una partida más para girar! | 1 raz, by zakręcić! | una partita per girare! | één spel om te draaien! | 1勝で回せます！ | 한 번 더 이기면 돌릴 수 있어요! | một\u00a0ván để quay!',
    GameOver_SpinEnable2:
        'more games to spin! | 局即可转动！ | 局即可轉動！ | побед! | jogos para girar! | Spiele zum Drehen! | parties pour tourner ! | partidas más para girar! | razy, by zakręcić! | partite per girare! | spellen om te draaien! | 勝で回せます！ | 번 더 이기면 돌릴 수 있어요! | ván để quay!',
    GameOver_SpinDes1:
        'Win games for free spins. Every spin brings you coins or magic wands! | 赢得牌局即可免费转动转盘，每次都有金币或魔法棒！ | 贏得牌局即可免費轉動轉盤，每次都有金幣或魔法棒！ | Побеждайте и крутите колесо бесплатно. Каждый раз — монеты или волшебные палочки! | Vença jogos e ganhe giros. Cada giro dá moedas ou varinhas mágicas! | Siege bringen Gratis-Drehs. Bei jedem Dreh gibt es Münzen oder Zauberstäbe! | Gagnez des parties pour tourner la roue. Chaque tour offre des pièces ou des baguettes ! | ¡Gana partidas y gira gratis! Cada giro da monedas o varitas mágicas. | Wygrywaj i kręć za darmo. Każdy obrót daje monety lub różdżki! | Vinci partite per girare gratis. Ogni giro regala monete o bacchette magiche! | Win spellen en draai gratis. Elke draai geeft munten of toverstokjes! | 勝つとルーレットが回せる。コインか魔法の\u2060杖が必ず当たる！ | 승리하고 룰렛을 돌리세요. 매번 코인이나 마법봉 당첨! | Thắng để quay miễn\u00a0phí. Lượt nào cũng có xu hoặc đũa\u00a0phép!',
    GameOver_SpinDes2:
        'You have earned a free spin! | 你获得了一次免费转动！ | 你獲得了一次免費轉動！ | Вам доступно вращение! | Você ganhou um giro grátis! | Du hast einen Gratis-Dreh! | Vous avez un tour gratuit ! | ¡Tienes un giro gratis! | Masz darmowy obrót! | Hai vinto un giro gratis! | Je mag gratis draaien! | 無料で1回まわせます！ | 무료 룰렛 기회를 얻었어요! | Bạn có một\u00a0lượt\u00a0quay miễn\u00a0phí!',
    GameOver_SpinTips:
        'Don’t open automatically | 不再自动弹出 | 不再自動彈出 | Не открывать автоматически | Não abrir automaticamente | Nicht automatisch öffnen | Ne plus ouvrir automatiquement | No abrir automáticamente | Nie otwieraj automatycznie | Non aprire automaticamente | Niet automatisch openen | 自動で表示しない | 자동으로 열지 않기 | Không tự\u00a0động mở',
    GameOver_SpinGreat:
        'Great! | 太棒了！ | 太棒了！ | Отлично! | Ótimo! | Super! | Génial ! | ¡Genial! | Super! | Ottimo! | Top! | やった！ | 좋아요! | Tuyệt!',
});
