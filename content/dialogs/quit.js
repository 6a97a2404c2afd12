// The question before leaving the game.
import { art, glow, icon, panel, picture, sheet, shownAt, texts } from '#kit';

picture('AlertLayer/QuitGameLayerBG.pvr.ccz', shownAt(1.6, panel(700, 460)));

sheet('AlertLayer/QuitGameLayer', {
    farewell: art(240, 190, glow(190).faded(0.6), icon('waving-hand', 150, { shadow: true })),
});

texts({
    quitGame:
        'Leave the game? | 要退出游戏吗？ | 要離開遊戲嗎？ | Выйти из игры? | Sair do jogo? | Spiel beenden? | Quitter le jeu ? | ¿Salir del juego? | Wyjść z gry? | Uscire dal gioco? | Spel afsluiten? | ゲームを終了しますか？ | 게임을 종료할까요? | Thoát trò\u00a0chơi?',
});
