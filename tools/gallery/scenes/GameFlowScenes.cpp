/*
 * Registers scenes for the dialogs around a game: results, pause, lessons, rescue, shop and
 * level-up. The helpers return an Opener, a function that builds its state and dialog only when
 * the scene runs, and some helpers call another's Opener inside their own. State goes into the
 * user and the current deal before the dialog is created, since the dialog gets no other
 * description of the game.
 */
#include "dialogs/AutoCardTipLayer.h"
#include "dialogs/HowToPlayLayer.h"
#include "dialogs/LevelUpLayer.h"
#include "dialogs/PauseLayer.h"
#include "dialogs/StayLayer.h"
#include "dialogs/rescue/GetStuckLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "dialogs/rescue/OneMoreGame.h"
#include "dialogs/rescue/ShopLayer.h"
#include "dialogs/result/GameOverLayer.h"
#include "gallery/Gallery.h"
#include "model/GameData.h"
#include "profile/DataSource.h"

namespace {

using Opener = std::function<void(Driver&)>;

// The arguments are copied into the returned function, because it runs long after this call has
// ended. Calling the result at once, as in open<PauseLayer>(false)(driver), opens the dialog
// directly.
template <class Dialog>
Opener open(auto... arguments)
{
    return [=](Driver& driver) {
        Node* felt = driver.showStage();
        Dialog::create(arguments...)->showInNode(felt);
    };
}

// Changes the user's current deal in place and returns that same deal, not a copy. Later setters
// on the result therefore act on the user's game.
GameData* dealWithChips(int chips)
{
    GameData* deal = gameUser()->getGameData();
    deal->setGameStatus(kGameStatusSuccess);
    deal->setTempChipNum(chips);
    return deal;
}

/// The day's first win is also the player's.
Opener result(int winsToday)
{
    return [=](Driver& driver) {
        Node* felt = driver.showStage();
        // One win today gives a newcomer's result: no chips and a best score of 0, which 4280
        // beats. With 12 wins there are 2 chips and a best score of 9000, which 4280 does not
        // reach.
        const bool isRegular = winsToday > 1;
        gameUser()->setWinNumOfDay(winsToday);
        gameUser()->setGameOVerAdDidShow(isRegular);
        gameUser()->setBestScore(isRegular ? 9000 : 0);
        // Adds as many wins overall as there are today, so the two counts agree.
        gameUser()->addWinNum(kCardPatternDrawOne, winsToday, false);
        GameData* deal = dealWithChips(isRegular ? 2 : 0);
        deal->addPlayTime(187);
        deal->addScore(4280);
        GameOverLayer::create(deal)->showInNode(felt);
    };
}

Opener resultThenPress(const std::string& button)
{
    return [=](Driver& driver) {
        // Set before the result opens, so the dialog never sees a ready video while it is built.
        driver.java("isVideoAdAvailable", "false");
        // Twelve wins select the regular result, the same state as the plain result scene.
        result(12)(driver);
        // The result needs time to bring in its buttons before one can be pressed.
        driver.wait(3);
        driver.press(button);
    };
}

// page counts from 0 and equals the number of presses on the arrow: lesson-4 is lesson(3).
Opener lesson(int page)
{
    return [=](Driver& driver) {
        open<HowToPlayLayer>()(driver);
        // Runs three turns whatever the page, so the waits add up to 2.4 in all lessons. For page
        // 1 the arrow is pressed in the first turn and the other two only wait.
        for (int turn = 0; turn < 3; ++turn) {
            driver.wait(0.8f);
            if (turn < page)
                driver.press("arrow_right");
        }
    };
}

// Opens the no-more-moves dialog with a given stock of wands. Leaving videoIsReady at true changes
// nothing about the video answer; only false overrides it.
Opener rescue(int wands, bool videoIsReady = true)
{
    return [=](Driver& driver) {
        if (!videoIsReady)
            driver.java("isVideoAdAvailable", "false");
        gameUser()->setPropNumber(kPropMagicStick, wands);
        open<NoMoreMovesLayer>(0, false)(driver);
    };
}

void pauseWithLeague(Driver& driver)
{
    // The wins are added before the dialog is created. The pause-ranked scene opens the same
    // dialog with true and skips this step.
    gameUser()->addWinNum(kCardPatternDrawOne, 50, false);
    open<PauseLayer>(false)(driver);
}

void stay(Driver& driver)
{
    Node* felt = driver.showStage();
    // The returned deal is not needed, since the chips are already set on the user's current game.
    dealWithChips(3);
    StayLayer::create(kPauseItemReplay, kLevelPatternNormal, kCardPatternDrawOne, 0, 0, 0)->showInNode(felt);
}

// result, result-loading, daily-box and daily-help all show a regular result; daily-box has 18
// wins behind it, the others 12.
const gallery::Scenes kScenes("flow", {
                                          {"result-first", result(1), 2.8f},
                                          {"result", result(12), 6},
                                          {"result-loading", resultThenPress("GameOverAdItem")},
                                          {"daily-box", result(18), 6.5f},
                                          {"daily-help", resultThenPress("help"), 1.5f},
                                          {"pause", pauseWithLeague},
                                          {"pause-ranked", open<PauseLayer>(true)},
                                          {"lesson-1", lesson(0), 2.3f},
                                          {"lesson-2", lesson(1), 2.5f},
                                          {"lesson-3", lesson(2), 1.8f},
                                          {"lesson-4", lesson(3), 2.3f},
                                          {"auto-move", open<AutoCardTipLayer>(), 3.5f},
                                          {"one-more-game", open<OneMoreGame>()},
                                          {"gift", open<GetStuckLayer>(true)},
                                          {"rescue", rescue(3)},
                                          {"rescue-no-wand", rescue(0)},
                                          {"rescue-no-video", rescue(0, false)},
                                          {"shop", open<ShopLayer>()},
                                          {"level-up", open<LevelUpLayer>()},
                                          {"stay", stay},
                                      });

}  // namespace
