/*
 * Registers scenes that play on a real GameLayer through the driver. openTable prepares the user,
 * deals, adds the layer and waits until the table is ready; playOpening then makes the first
 * moves. Settings that shape the deal, such as the draw-three pattern or the ranked opponent, are
 * made before openTable, because it deals straight away.
 */
#include "gallery/Gallery.h"

#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"

namespace {

GameLayer* openTable(Driver& driver)
{
    GameUser* user = gameUser();
    user->setIsDidGuide(true);
    user->setDidShowMagic(true);
    user->setPropNumber(kPropMagicStick, 3);
    // The deal has to exist before GameLayer is created from the same game data.
    user->getGameData()->gotoPlayNextLevel();
    Node* felt = driver.showStage();
    GameLayer* screen = felt->addChild(GameLayer::create(user->getGameData()));
    driver.waitForTable();
    return screen;
}

// Plays the ace of hearts, then presses the deck the given number of times.
void playOpening(Driver& driver, int draws)
{
    driver.card(cardCode(kCardSuitHearts, kCardNumAce));
    // The wait comes first in the condition, so it also runs after the last draw and the table has
    // settled on return. A wait that yields false ends the drawing early.
    for (; driver.waitForTable() && draws > 0; --draws)
        driver.press("DeckItemSprite");
}

void showHint(Driver& driver)
{
    openTable(driver);
    playOpening(driver, 1);
    driver.press("Btn_hint");
}

void playLeftHanded(Driver& driver)
{
    appSetting()->setLeftHandEnable(true);
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    openTable(driver);
    playOpening(driver, 8);
}

void useWand(Driver& driver)
{
    // Set before the table opens, so the layer finds the count when it is built.
    gameUser()->setShowNewMagicStickNum(3);
    openTable(driver);
    driver.press("magicStick");
}

void playRanked(Driver& driver)
{
    RankedMatchData* league = gameUser()->getRankedMatchData();
    league->startNewActivity();
    league->setPkAiId(2);
    GameLayer* screen = openTable(driver);
    // openTable has dealt an ordinary game; this replaces it with a ranked one, hence the second
    // wait.
    screen->gotoPlayNextLevel({.ranked = true});
    driver.waitForTable();
    // Added after the ranked deal has settled, so the points belong to that deal: 3400 for the
    // player against 1900.
    screen->getGameData()->addPkScore(3400);
    screen->getGameData()->addAiPkScore(1900);
}

// Runs for both the gift and the offer, which are one draw apart: 6 and 7.
void findGift(Driver& driver, int draws)
{
    for (int win = 0; win < 10; ++win)
        gameUser()->setStatisticsData(kCardPatternDrawOne, 100, 100, 100, false);
    appInfo()->setNextShowRateUsLevelIndex();
    openTable(driver);
    playOpening(driver, draws);
}

void win(Driver& driver, int winsEarlierToday)
{
    openTable(driver);
    // Set after the deal but before solve, so that the win is counted on top of this number: 0
    // makes it the day's first.
    gameUser()->setWinNumOfDay(winsEarlierToday);
    driver.solve();
}

const gallery::Scenes kScenes("cards", {
                                           {"hint", showHint},
                                           {"left-handed", playLeftHanded},
                                           {"wand", useWand, 5},
                                           {"ranked", playRanked, 2},
                                           {"gift", [](Driver& driver) { findGift(driver, 6); }},
                                           {"offer", [](Driver& driver) { findGift(driver, 7); }, 4},
                                           {"first-win", [](Driver& driver) { win(driver, 0); }},
                                           {"win", [](Driver& driver) { win(driver, 1); }},
                                       });

}  // namespace
