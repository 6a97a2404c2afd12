/*
 * Works the themes screen by touch: it switches tabs, scrolls the list to a cell, taps it and
 * presses the buy button. The tests compare the balance and the chosen themes with the
 * notifications, which are held back until the screen closes. Others press Back or the close
 * button while the screen is still moving.
 */
#include "themes/screen/ThemesLayer.h"

#include "ThemesTest.h"
#include "dialogs/WatchVideoLayer.h"
#include "drive/SceneView.h"
#include "platform/Notifications.h"
#include "profile/features/DataCfg.h"
#include "themes/screen/ThemesItem.h"

namespace {

constexpr const char* kTabIcons[] = {"Bg_icon", "face_icon", "back_icon", "bgEff_icon", "cardEff_icon"};
constexpr Rect kListArea{0, 20, 480, 380};

class ThemesLayerTest : public ThemesTest {
protected:
    // The icons stand in the order of ThemesType from kThemesBg on, so a new type has to be added
    // to both in the same place.
    void showTab(ThemesType type) { ASSERT_TRUE(press(kTabIcons[type - kThemesBg])); }

    ThemesItem* cellInSight(int id)
    {
        for (ThemesItem* item : findAll<ThemesItem>()) {
            // A cell can exist while it is scrolled out of the list area, where a tap would miss
            // it, so its centre has to lie inside.
            if (item->getCardId() == id && kListArea.contains(item->getWorldBox().center()))
                return item;
        }
        return nullptr;
    }

    /// Scrolls down until the cell shows.
    void scrollTo(int id)
    {
        for (int drags = 0; drags < 40 && !cellInSight(id); ++drags) {
            down({240, 100});
            // The finger slows down to 211 and stays there before it lifts, so that the list is
            // let go with hardly any speed.
            for (const float y : {130, 170, 210, 211, 211})
                move({240, y});
            up({240, 211});
            wait(1);
        }
    }

    ThemesItem* tapCell(int id)
    {
        scrollTo(id);
        ThemesItem* item = cellInSight(id);
        // ASSERT cannot be used in a function that returns a value, so a missing cell is reported
        // here and the caller gets null.
        EXPECT_TRUE(item) << id;
        if (item)
            tap(item);
        return item;
    }
};

TEST_F(ThemesLayerTest, PurchasesAreAppliedAtOnceAndAnnouncedOnClosing)
{
    setCoins(2000);
    const int& newCards = counted(kCardFaceChanged);
    const int& newEffect = counted(kBgEffDidChanged);
    const int& newBackground = counted(kGameBgDidChanged);
    const ThemesLayer* screen = open(ThemesLayer::create(false));

    // Another background is chosen and then the first one again. Nothing has changed in the end,
    // so closing must not announce a background.
    tapCell(28);
    tapCell(0);
    showTab(kThemesCardBack);
    const ThemesItem* back4 = tapCell(4);
    wait(1);
    EXPECT_EQ(gameUser()->getCardBackType(), 0);
    EXPECT_EQ(back4->getPercentage(), 0);
    ASSERT_TRUE(press("Btn_buy"));
    wait(1.2f);
    EXPECT_EQ(back4->getPercentage(), 100);
    EXPECT_FALSE(showsButton("Btn_buy"));
    showTab(kThemesBgEffect);
    tapCell(1);
    ASSERT_TRUE(press("Btn_buy"));

    // The card back costs 800 and the effect 1000, which leaves 200 of the 2000 coins.
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(gameUser()->getCardBackType(), 4);
    EXPECT_EQ(gameUser()->getGameBgEffID(), 1);
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(newCards + newEffect, 0);

    // The second Back comes while the screen is closing and must not announce the changes again.
    back();
    back();
    ASSERT_TRUE(waitUntilClosed());
    EXPECT_EQ(newCards, 1);
    EXPECT_EQ(newEffect, 1);
    EXPECT_EQ(newBackground, 0);
}

TEST_F(ThemesLayerTest, OneCoinShortOpensTheFreeCoinsWhichBackClosesFirst)
{
    setCoins(799);
    open(ThemesLayer::create(true));
    showTab(kThemesCardBack);
    tapCell(4);
    ASSERT_TRUE(press("Btn_buy"));
    wait(1);
    EXPECT_TRUE(find<WatchVideoLayer>());
    EXPECT_EQ(coins(), 799);

    back();
    wait(1);
    EXPECT_FALSE(find<WatchVideoLayer>());
    setCoins(800);
    ASSERT_TRUE(press("Btn_buy"));
    EXPECT_EQ(coins(), 0);
}

TEST_F(ThemesLayerTest, ALockedThemeStaysForSaleWhenItsCellGoes)
{
    setCoins(800);
    open(ThemesLayer::create(false));
    showTab(kThemesCardBack);
    tapCell(4);
    showTab(kThemesBg);
    EXPECT_FALSE(showsButton("Btn_buy"));
    showTab(kThemesCardBack);
    EXPECT_TRUE(showsButton("Btn_buy"));

    // Scrolling takes the cell of card back 4 away from view. The buy button must still sell that
    // one and not a theme that has scrolled in.
    scrollTo(35);
    ASSERT_TRUE(press("Btn_buy"));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gameUser()->getCardBackType(), 4);
}

TEST_F(ThemesLayerTest, BackWhileItOpensLeavesItWhole)
{
    open(ThemesLayer::create(false), 0.2f);
    back();
    wait(1);
    EXPECT_TRUE(showsFrame("cf__0"));
    ASSERT_TRUE(press("close1"));
    EXPECT_TRUE(waitUntilClosed());
}

TEST_F(ThemesLayerTest, CloseWhileItOpensOrClosesIsIgnored)
{
    const auto closeButton = [this] {
        for (const drive::SeenNode& seen : tree()) {
            if (seen.facts.frame.ends_with("close1.png"))
                return seen.box.center();
        }
        return Point{};
    };
    // The place of the close button is first taken from a screen that has come to rest, to compare
    // it with that of a screen tapped while it opens.
    open(ThemesLayer::create(false));
    const Point close = closeButton();
    ASSERT_TRUE(press("close1"));
    ASSERT_TRUE(waitUntilClosed());

    for (const float opened : {0.05f, 0.15f, 0.25f}) {
        open(ThemesLayer::create(false), opened);
        tap(closeButton());
        wait(1);
        EXPECT_TRUE(isOpen()) << opened;
        EXPECT_TRUE(showsFrame("cf__0")) << opened;
        EXPECT_EQ(closeButton(), close) << "the top bar stays in place";

        // The second tap and the Back fall into the closing, where they must neither fail nor keep
        // the screen open.
        tap(close);
        wait(0.1f);
        tap(close);
        back();
        EXPECT_TRUE(waitUntilClosed());
    }
}

TEST_F(ThemesLayerTest, ATapOnAnEmptyPlaceTogglesFullScreen)
{
    const ThemesLayer* screen = open(ThemesLayer::create(false));
    for (const bool expected : {true, false}) {
        // The same tap leads in and out again. While the screen is full, the list is gone, so cell
        // 0 must be out of sight.
        tap({60, 570});
        wait(0.5f);
        EXPECT_EQ(screen->isFullScreen(), expected);
        EXPECT_EQ(cellInSight(0) == nullptr, expected);
    }
}

TEST_F(ThemesLayerTest, OnlyTheRunningEventsSetIsDiscountedAndTheShownPriceHolds)
{
    setCoins(5000);
    startEvent(kDailyMissionAnniversary, 3000);
    open(ThemesLayer::create(false));
    showTab(kThemesCardFace);
    tapCell(9);
    ASSERT_TRUE(press("Btn_buy"));
    EXPECT_EQ(coins(), 2000);

    tapCell(10);
    EXPECT_TRUE(showsText("00:49:"));
    // The event had 3000 seconds left, so an hour later it is over. The theme must still cost the
    // 900 coins shown when its cell was tapped: 2000 become 1100.
    advanceClock(3600);
    wait(2);
    ASSERT_TRUE(press("Btn_buy"));
    EXPECT_EQ(coins(), 1100);
}

}  // namespace
