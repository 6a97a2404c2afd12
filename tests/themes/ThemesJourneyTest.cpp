/*
 * Follows a theme from the themes screen to the card table in the whole running game, starting at
 * home as a returning player. One journey buys at home, kills the game and looks for the purchases
 * after a relaunch; the other changes the look in the middle of a deal.
 */
#include "common_ui/GameBgFitSprite.h"
#include "drive/Players.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "themes/screen/ThemesLayer.h"

namespace {

class ThemesJourneyTest : public GameTest {
protected:
    void SetUp() override
    {
        drive::becomeReturningPlayer(3);
        gameUser()->setIsDidGuide(true);
    }

    void pressInTurn(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            ASSERT_TRUE(press(button)) << button;
            wait(1.5f);
        }
    }
};

TEST_F(ThemesJourneyTest, WhatIsBoughtAtHomeIsOnTheTableAfterARelaunch)
{
    // The card back and the effect cost 1800 together, so 200 coins must be left after the
    // relaunch.
    gameUser()->addGoldCoinsNum(2000 - gameUser()->getGoldCoinsNum());
    launchToHome(driver());
    // A failed ASSERT in pressInTurn leaves just that helper, so the wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(pressInTurn(
        {"themeIcon", "back_icon", "cardback_4.", "Btn_buy", "bgEff_icon", "bgEff_dandelion", "Btn_buy", "close1"}));
    background();
    kill();

    launchToHome(driver());
    ASSERT_TRUE(press("HomeBottomItem_Play"));
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), 200);
    EXPECT_TRUE(showsFrame("cardback_4."));
    EXPECT_TRUE(showsFrame("andelion"));
}

TEST_F(ThemesJourneyTest, TheTableFollowsAChoiceMadeDuringADeal)
{
    launchToHome(driver());
    ASSERT_TRUE(press("HomeBottomItem_Play"));
    ASSERT_TRUE(waitForTable());
    wait(1);
    ASSERT_NO_FATAL_FAILURE(pressInTurn({"Btn_theme", "bg_24.", "back_icon", "cardback_2."}));
    back();
    wait(1);
    EXPECT_FALSE(find<ThemesLayer>());
    EXPECT_EQ(find<GameBgFitSprite>()->getBgID(), 24);
    EXPECT_TRUE(showsFrame("cardback_2."));
    EXPECT_FALSE(showsFrame("cardback_0."));
}

}  // namespace
