/*
 * Puts two spare bars on a bare stage and works them by taps and presses. The fixture is the small
 * bar's delegate and records the reported items in order.
 */
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "table/spare/BottomLayer.h"
#include "table/spare/NewGameTopLayer.h"

namespace {

struct SpareWidgetsTest : GameTest, BottomLayerDelegate {
    void bottomLayerItemAction(BottomItemType item) override { reported.push_back(item); }
    std::vector<BottomItemType> reported;
};

TEST_F(SpareWidgetsTest, TheSmallBarReportsItsButtonsUnlessLocked)
{
    Node* felt = showStage();
    BottomLayer* bar = felt->addChildAt(BottomLayer::create(), windowCenter());
    bar->setDelegate(this);
    for (const BottomItemSprite* button : findAll<BottomItemSprite>())
        tap(button);
    bar->layerIsLock();
    // The bar stands here, so an unlocked one could add a fourth entry to the three expected.
    tap(windowCenter());
    EXPECT_EQ(reported, (std::vector{kBottomItemHint, kBottomItemUndo, kBottomItemNewGame}));
}

TEST_F(SpareWidgetsTest, ExperienceRaisesTheLevelAndOnlyEarnedTitlesCanBeChosen)
{
    Node* felt = showStage();
    // Adding the difference sets level 2 from any start: from 1 it adds 1.
    gameUser()->addUserLevel(2 - gameUser()->getUserLevel());
    // One point short of the next level, so the smallest gain reaches 3.
    gameUser()->setUserExperience(gameUser()->getNextUserLevelExperienceNum() - 1);
    felt->addChild(NewGameTopLayer::create(true, true, true))->startAddExpAction(windowCenter());
    wait(3);
    EXPECT_EQ(gameUser()->getUserLevel(), 3);

    ASSERT_TRUE(press("TitleItem"));
    wait(1);
    // At level 3 this title must refuse the press, while the second accepts it.
    EXPECT_FALSE(press("Title_3"));
    ASSERT_TRUE(press("Title_2"));
    EXPECT_EQ(gameUser()->getTitleId(), 2);
}

}  // namespace
