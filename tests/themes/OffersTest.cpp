/*
 * Drives the dialogs that sell or preview themes, by pressing their buttons and reading the
 * balance, the owned themes and the chosen ones. The balance is set to the exact price or to one
 * coin less, so that a wrong price shows up as coins left over or a refused purchase. Videos are
 * made to finish, break off or be missing, to see when a theme is really handed over.
 */
#include "ThemesTest.h"
#include "common_ui/RewardedVideoOffer.h"
#include "dialogs/WatchVideoLayer.h"
#include "platform/Notifications.h"
#include "themes/events/ActivityThemesLayer.h"
#include "themes/events/ActivityThemesViewLayer.h"
#include "themes/lucky/LuckyThemeLayer.h"
#include "themes/preview/ThemesPreviewLayer.h"

namespace {

using EventThemesTest = ThemesTest;
using LuckyThemeTest = ThemesTest;
using ThemesPreviewTest = ThemesTest;

TEST_F(EventThemesTest, TheRunningEventComesFirstAndSellsWhatIsMissingAtADiscount)
{
    startEvent(kDailyMissionChristmas, 600);
    gameUser()->getThemesData()->setOwned(kThemesCardBack, 32);
    // This must be exactly the discounted price of what is still missing from the set, because the
    // purchase has to leave 0 coins.
    setCoins(1800);
    const std::vector<DailyMissionType> events = ActivityThemesLayer::listEvents();
    // The running event, number 7, moves to the front, and the others keep their rising order
    // without repeating it.
    EXPECT_EQ(std::vector<int>(events.begin(), events.end()), (std::vector{7, 1, 2, 3, 4, 5, 6, 8, 9, 10}));

    open(ActivityThemesLayer::create(false));
    ASSERT_TRUE(press("Christmas"));
    wait(1);
    // After a second of waiting, a little under 600 seconds remain, which reads as nine minutes
    // and some seconds. The seconds are left out of the comparison.
    EXPECT_TRUE(showsText("00:09:"));
    ASSERT_TRUE(press("ThemesGuideLayer_Use"));
    EXPECT_EQ(coins(), 0);
    for (const Theme theme : theme_shop::eventSet(kDailyMissionChristmas)) {
        EXPECT_TRUE(theme_shop::isOwned(theme));
        EXPECT_EQ(theme_shop::getChosen(theme.type), theme.id);
    }
    wait(1.5f);
    EXPECT_TRUE(showsFrame("NewThemesLayer"));
    ASSERT_TRUE(press("Btn_Green_Mid"));
    EXPECT_TRUE(waitUntilClosed());
}

TEST_F(EventThemesTest, BackClosesTheFreeCoinsThenTheViewThenTheList)
{
    // This is too little for the set, so its button opens the free coins instead of buying, and
    // the balance must be the same at the end.
    setCoins(7799);
    open(ActivityThemesLayer::create(true));
    ASSERT_TRUE(press("FatherDay"));
    wait(1);
    ASSERT_TRUE(press("ThemesGuideLayer_Use"));
    wait(1);
    ASSERT_TRUE(find<WatchVideoLayer>());

    back();
    wait(1);
    EXPECT_FALSE(find<WatchVideoLayer>());
    EXPECT_TRUE(find<ActivityThemesViewLayer>());
    back();
    wait(1);
    EXPECT_FALSE(find<ActivityThemesViewLayer>());
    EXPECT_FALSE(showsFrame("NewThemesLayer"));
    back();
    EXPECT_TRUE(waitUntilClosed());
    EXPECT_EQ(coins(), 7799);
}

TEST(ThemeShop, LuckyPricesAreExact)
{
    // The offer is 70 percent of the listed price: 1500 gives 1050. Whole coins are compared, so a
    // fraction cut off the wrong way would show as a price one coin too low.
    for (const auto& [listed, offered] :
         std::map<int, int>{{800, 560}, {1000, 700}, {1200, 840}, {1500, 1050}, {1800, 1260}})
        EXPECT_EQ(theme_shop::luckyPrice(listed), offered);
}

TEST_F(LuckyThemeTest, CoinsBuyTheOfferAndNowAppliesIt)
{
    const Theme offer = open(LuckyThemeLayer::create())->getOffer();
    const int price = theme_shop::luckyPrice(theme_shop::listPrice(offer));
    setCoins(price - 1);
    ASSERT_TRUE(press("Btn_Blue_small"));
    wait(0.3f);
    EXPECT_TRUE(showsText("Shop_Des_NotEnoughCoins"));
    EXPECT_FALSE(theme_shop::isOwned(offer));

    setCoins(price);
    ASSERT_TRUE(press("Btn_Blue_small"));
    wait(2.5f);
    EXPECT_EQ(coins(), 0);
    // Buying makes the theme owned but does not choose it; that takes the press on the next line.
    EXPECT_NE(theme_shop::getChosen(offer.type), offer.id);
    ASSERT_TRUE(press("Des_Now"));
    EXPECT_EQ(theme_shop::getChosen(offer.type), offer.id);
    EXPECT_TRUE(waitUntilClosed());
}

TEST_F(LuckyThemeTest, EachPriceIsOfferedAtItsExactDiscount)
{
    std::map<int, int> toSee{{800, 560}, {1000, 700}, {1200, 840}, {1500, 1050}, {1800, 1260}};
    for (int offers = 0; offers < 60 && !toSee.empty() && !HasFatalFailure(); ++offers) {
        const Theme offer = open(LuckyThemeLayer::create())->getOffer();
        const auto seen = toSee.find(theme_shop::listPrice(offer));
        // A price is struck off once it has been bought, so a theme at a price seen before is
        // closed unbought. The loop ends when the five prices are done, or after 60 offers.
        if (seen == toSee.end()) {
            back();
            ASSERT_TRUE(waitUntilClosed());
            continue;
        }
        SCOPED_TRACE(seen->first);
        EXPECT_TRUE(showsText(std::to_string(seen->second)));
        EXPECT_TRUE(showsText(std::to_string(seen->first)));
        setCoins(seen->second);
        ASSERT_TRUE(press("Btn_Blue_small"));
        wait(2.5f);
        EXPECT_EQ(coins(), 0);
        EXPECT_TRUE(theme_shop::isOwned(offer));
        ASSERT_TRUE(press("Btn_Later"));
        ASSERT_TRUE(waitUntilClosed());
        toSee.erase(seen);
    }
    EXPECT_TRUE(toSee.empty()) << toSee.size() << " prices were never offered";
}

TEST_F(LuckyThemeTest, BackAfterTheVideoDoesNotLoseTheTheme)
{
    const Theme offer = open(LuckyThemeLayer::create())->getOffer();
    ASSERT_TRUE(press("Shop_Des_get"));
    // Back has to fall between the end of the video and the handing over of its reward, so the
    // test waits for the reward to be pending before it presses.
    ASSERT_TRUE(waitUntil([this] { return find<RewardedVideoOffer>()->isRewardPending(); }));
    wait(0.1f);
    back();
    wait(3);
    EXPECT_TRUE(theme_shop::isOwned(offer));
    EXPECT_TRUE(press("Btn_Later"));
    EXPECT_TRUE(waitUntilClosed());
}

TEST_F(LuckyThemeTest, AnAbandonedOrMissingVideoUnlocksNothingAndTheOfferRecovers)
{
    const Theme offer = open(LuckyThemeLayer::create())->getOffer();
    setVideosComplete(false);
    ASSERT_TRUE(press("Shop_Des_get"));
    wait(5);
    // First the video breaks off, then there is none to show. The second press must leave the
    // loading sign up and the theme locked.
    java("isVideoAdAvailable", "false");
    ASSERT_TRUE(press("Shop_Des_get"));
    EXPECT_TRUE(showsFrame("LoadingIcon"));
    EXPECT_FALSE(theme_shop::isOwned(offer));

    java("isVideoAdAvailable", "true");
    setVideosComplete(true);
    wait(1);
    ASSERT_TRUE(press("Shop_Des_get"));
    EXPECT_TRUE(waitUntil([offer] { return theme_shop::isOwned(offer); }));
}

TEST_F(LuckyThemeTest, RefreshesShowNewThemesUntilTheyRunOut)
{
    const LuckyThemeLayer* dialog = open(LuckyThemeLayer::create());
    // The set drops repeats, so its size proves two things: the permitted refreshes showed a new
    // theme each time, and the presses beyond them showed none.
    std::set<std::pair<int, int>> seen;
    for (int presses = 0; presses < 8; ++presses) {
        seen.insert({dialog->getOffer().type, dialog->getOffer().id});
        tap({240, windowCenter().y - 103});
    }
    EXPECT_EQ(seen.size(), 1u + ThemesData::kRefreshesPerDay);
    EXPECT_TRUE(showsText("(0)"));
}

TEST_F(ThemesPreviewTest, UseAppliesTheBackgroundAndCancelDoesNot)
{
    // The count runs across both rounds, so a single post at the end means that Cancel posted
    // nothing. The check at the head of the second round shows that Cancel left the background at
    // 0.
    const int& changes = counted(kGameBgDidChanged);
    for (const char* button : {"Cancel", "Use"}) {
        EXPECT_EQ(gameUser()->getGameBgID(), 0);
        open(ThemesPreviewLayer::create(28));
        ASSERT_TRUE(press(button));
        ASSERT_TRUE(waitUntilClosed());
    }
    EXPECT_EQ(gameUser()->getGameBgID(), 28);
    EXPECT_EQ(changes, 1);
}

}  // namespace
