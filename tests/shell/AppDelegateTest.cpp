/*
 * Sends the game to the background and back and checks what is saved, paused and announced, then
 * checks the window size on two screen shapes. The fixture's listener collects the notifications
 * in news_ in the order they arrive.
 */
#include "support/GameTest.h"

#include "platform/Notifications.h"
#include "profile/DataSource.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class AppDelegateTest : public GameTest {
protected:
    AppDelegateTest()
    {
        Node* listener = showStage();
        for (const char* name : {kBackGameScene, kAppForeground})
            listener->observe(name, [this, name] { news_.push_back(name); });
    }

    static bool isSaved() { return files().exists(DataSource::getArchivePath()); }

    std::vector<std::string> news_;
};

TEST_F(AppDelegateTest, TheBackgroundSavesAndTheReturnIsAnnouncedOnce)
{
    background();
    background();
    EXPECT_TRUE(isSaved());
    EXPECT_TRUE(stage().isPaused());
    foreground();
    foreground();
    EXPECT_FALSE(stage().isPaused());
    // Two returns bring two foreground notices, but the second finds nothing to come back from and
    // adds no kBackGameScene.
    EXPECT_THAT(news_, ElementsAre(kBackGameScene, kAppForeground, kAppForeground));
}

TEST_F(AppDelegateTest, AnAdIsNoAbsence)
{
    // An archive from before would hide whether this trip to the background saved one.
    Files::remove(DataSource::getArchivePath());
    gameUser()->setIsBackForAd(true);
    background();
    foreground();
    EXPECT_FALSE(isSaved());
    EXPECT_FALSE(gameUser()->getIsBackForAd());
    EXPECT_THAT(news_, ElementsAre(kAppForeground));
}

TEST(LaunchTest, BothLayoutsAre480WideAndShareTheirPictures)
{
    // At a width of 480 the heights follow the screen's shape: 480 * 16 / 9 is 853.33, and 480 *
    // 19.5 / 9 is 1040.
    for (const auto& [pixels, height] : {std::pair{kShortScreen, 853.33f}, {kTallScreen, 1040.0f}}) {
        Driver driver({.size = pixels});
        driver.launch();
        EXPECT_EQ(windowSize().width, 480);
        EXPECT_NEAR(windowSize().height, height, 0.01f);
        EXPECT_THAT(files().getSearchPaths(), testing::Contains("768x1280").Times(1));
    }
}

}  // namespace
