// The settings as a player reaches them from the real home screen.
#include "settings/SettingsTest.h"

#include "drive/Players.h"
#include "engine/text/EditBox.h"
#include "settings/cloud/SelectProgressLayer.h"
#include "shell/Loding.h"
#include "shell/home/HomeLayer.h"
#include "table/GameLayer.h"

namespace {

class SettingsInGameTest : public SettingsTest {
protected:
    void startAtHome(int wins, int coins)
    {
        drive::becomeReturningPlayer(wins);
        // The call adds to the balance, so it gets the difference: from 200 coins, a wanted 500
        // passes 300 and a wanted 40 passes -160.
        gameUser()->addGoldCoinsNum(coins - gameUser()->getGoldCoinsNum());
        drive::launchToHome(driver());
    }

    bool chooseSetting(std::string_view row) { return choose("HomeLayer/seting") && chooseRow(row); }
    static bool hasArchive(const char* ending = "") { return files().exists(DataSource::getArchivePath() + ending); }
};

TEST_F(SettingsInGameTest, TheCloudCopyBringsItsCoinsAndThePuzzleToAnotherProfile)
{
    startAtHome(30, 500);
    ASSERT_TRUE(chooseSetting("Save_Title") && choose("Save_GoogleBtn") && choose("Save_ContinueBtn"));
    ASSERT_TRUE(choose("Save_GameSyncBtn") && showsText("Save_SuccessDes"));

    // The second start must not find the first profile, so that 30 wins and 500 coins can come
    // back only through the cloud copy.
    DataSource::sharedDataSource()->deleteAccount();
    kill();
    startAtHome(2, 40);
    EXPECT_FALSE(showsButton("PuzzleItem"));
    ASSERT_TRUE(chooseSetting("Save_Title") && choose("Save_GameSyncBtn"));
    ASSERT_TRUE(find<SelectProgressLayer>());
    // Both sides of the choice must show: 2 wins and 40 coins of this profile, 30 and 500 of the
    // copy.
    for (const char* figure : {"2", "40", "30", "500"})
        EXPECT_TRUE(showsText(figure)) << figure;
    // This relies on order: the last menu item found has to be the one that picks the cloud copy.
    tap(findAll<MenuItem>().back());
    wait(1);
    ASSERT_TRUE(choose("Save_SureYesBtn") && choose("Save_ContinueBtn"));

    EXPECT_EQ(gameUser()->getGoldCoinsNum(), 500);
    EXPECT_TRUE(showsText("500"));
    EXPECT_TRUE(showsButton("PuzzleItem"));
}

TEST_F(SettingsInGameTest, DeletingTheAccountRestartsTheGameAsAFirstLaunch)
{
    startAtHome(30, 500);
    background(), foreground(), background(), foreground();
    // Both archives must exist before the deletion, or their absence afterwards would prove
    // nothing.
    ASSERT_TRUE(hasArchive() && hasArchive(".bk"));
    wait(1);
    ASSERT_TRUE(chooseSetting("Save_DeleteTitle") && choose("Save_DeleteBtn"));
    tap(find<EditBox>());
    type("DELETE");
    ASSERT_TRUE(press("Save_DeleteBtn"));

    ASSERT_TRUE(waitUntil([this] { return find<Loding>(); }));
    EXPECT_FALSE(hasArchive() || hasArchive(".bk"));
    ASSERT_TRUE(waitFor<GameLayer>(20));
    EXPECT_EQ(gameUser()->getWinLevelNum(), 0);
}

}  // namespace
