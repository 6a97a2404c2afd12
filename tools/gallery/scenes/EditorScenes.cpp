/*
 * Registers scenes for the level editor that build on each other: test-play first runs level. They
 * switch the whole scene instead of adding a dialog to the stage.
 */
#include "editor/EditCardSprite.h"
#include "editor/EditLevelLayer.h"
#include "editor/EditLevelPointsLayer.h"
#include "gallery/Gallery.h"
#include "model/GameConfig.h"
#include "profile/DataSource.h"

namespace {

void list(Driver& driver)
{
    driver.showStage();
    stage().showScene(EditLevelPointsLayer::scene());
}

void level(Driver& driver)
{
    driver.showStage();
    LevelConfig* level = GameConfig::getEditLevelConfig(1537, kGamePatternDrawOne);
    level->crateRandomAllCards();
    stage().showScene(EditLevelLayer::scene(level));
    // One step lets the new scene take over, so that the search finds its cards.
    driver.step();
    driver.tap(driver.find<EditCardSprite>());
}

void testPlay(Driver& driver)
{
    gameUser()->setIsDidGuide(true);
    level(driver);
    // Picks the fifth menu item found, so an item added before it changes what is tapped.
    driver.tap(driver.findAll<MenuItem>().at(4));
}

const gallery::Scenes kScenes("editor", {{"list", list}, {"level", level, 0.9f}, {"test-play", testPlay, 6}});

}  // namespace
