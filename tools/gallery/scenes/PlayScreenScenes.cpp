/*
 * Registers scenes of the play screen that are caught in motion, plus one with the spare widgets.
 * openTable deals a game and waits for the table, and the scene bodies then start a move or a
 * ranked game and return without waiting for it. The number in the scene table thus decides which
 * moment is seen.
 */
#include "gallery/Gallery.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "table/GameLayer.h"
#include "table/spare/BottomLayer.h"
#include "table/spare/CardSpriteJumpTo.h"
#include "table/spare/NewGameTopLayer.h"
#include "table/spare/PropSprite.h"

namespace {

GameLayer* openTable(Driver& driver)
{
    Node* felt = driver.showStage();
    gameUser()->setIsDidGuide(true);
    // Deals before the layer is created, as the layer is built from this game data.
    gameUser()->getGameData()->gotoPlayNextLevel();
    GameLayer* screen = felt->addChild(GameLayer::create(gameUser()->getGameData()));
    driver.waitForTable();
    return screen;
}

void firstMove(Driver& driver)
{
    openTable(driver);
    // Returns right after the move has been asked for, so the card can be seen on its way.
    driver.card(cardCode(kCardSuitHearts, kCardNumAce));
}

void startRanked(Driver& driver)
{
    GameLayer* screen = openTable(driver);
    gameUser()->getRankedMatchData()->startNewActivity();
    gameUser()->getRankedMatchData()->setPkAiId(2);
    // No wait follows, which leaves the opening of the ranked game to be seen. versus and ranked
    // share this body, with 0.9 and 30 as their numbers.
    screen->gotoPlayNextLevel({.ranked = true});
}

void spareWidgets(Driver& driver)
{
    Node* felt = driver.showStage();
    const Size size = felt->getContentSize();
    // Level and experience are set before the top widget is built from them.
    gameUser()->addUserLevel(11);
    gameUser()->setUserExperience(200);
    felt->addChild(NewGameTopLayer::create(true, false, true));
    felt->addChildAt(BottomLayer::create(), size.at({0.5f, 0.08f}));
    // The prop goes into a Menu of its own instead of straight onto the stage, and it has no
    // callback.
    felt->addChild(Menu::create())->addChildAt(PropSprite::create(kPropMagicStick, nullptr), size.at({0.1f, 0.35f}));
    driver.press("TitleItem");

    // Made before the jump starts and alive until the function returns, so it spans the wait
    // below.
    const Sheet backs("GameLayer/CardBack/CardBack.plist");
    // An empty node is enough to carry the action. It goes from 0.3 to 0.85 of the width at one
    // height.
    felt->addChildAt(Node::create(), size.at({0.3f, 0.24f}))
        ->runAction(CardSpriteJumpTo::create(0.2f, size.at({0.85f, 0.24f}), 40, 1));
    // Longer than the 0.2 given to the action, so the jump has run before the sheet goes out of
    // scope.
    driver.wait(0.3f);
}

const gallery::Scenes kScenes("play", {
                                          {"first-move", firstMove, 0.4f},
                                          {"versus", startRanked, 0.9f},
                                          {"ranked", startRanked, 30},
                                          {"spare-widgets", spareWidgets},
                                      });

}  // namespace
