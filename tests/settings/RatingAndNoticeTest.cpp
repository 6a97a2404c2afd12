/*
 * Checks which paths through the rating dialogs reach the store and what closes the tracking
 * notice. Each test shows its dialog through open, acts on it, and then looks at the recorded Java
 * calls, the did-rate flag or whether a dialog is still up.
 */
#include "settings/SettingsTest.h"

#include "settings/notices/IDFALayer.h"
#include "settings/rating/EvaluateLayer.h"
#include "settings/rating/RateUsLayer.h"

namespace {

class RatingAndNoticeTest : public SettingsTest {
protected:
    template <class Dialog, class... Arguments>
    void open(Arguments... arguments)
    {
        opener_ = showStage()->addChild(make<SettingsOpener>());
        Dialog::create(arguments...)->showInNode(opener_);
        wait(1);
    }

    // The stars carry their number, 1 to 5, as their tag in the menu.
    void tapStar(int stars) { tap(find<Menu>()->getChildByTag(stars)); }
};

TEST_F(RatingAndNoticeTest, EvenOneStarLeadsToTheStoreButNoStarDoesNot)
{
    open<EvaluateLayer>();
    EXPECT_FALSE(press("Evaluate_Submit"));
    goBack();
    tapStar(1);
    EXPECT_TRUE(showsText("Evaluate_Star1"));
    ASSERT_TRUE(choose("Evaluate_Submit"));
    EXPECT_EQ(countCalls("openRateUrl"), 1);
    EXPECT_TRUE(appInfo()->getDidRate());
    EXPECT_FALSE(showsDialog());
}

TEST_F(RatingAndNoticeTest, TheCardSendsOnlyFiveStarsToTheStore)
{
    open<RateUsLayer>("test");
    EXPECT_FALSE(press("button_rate"));
    // The last tap counts: 2 stars lead to the feedback items and not to the store.
    tapStar(5), tapStar(2);
    ASSERT_TRUE(choose("button_rate") && choose("feeditem_3"));
    EXPECT_TRUE(showsFrame("/choose_icon"));
    ASSERT_TRUE(choose("button_submit"));
    // Submitting is not enough; the flag is set only when the closing button is pressed.
    EXPECT_FALSE(appInfo()->getDidRate());
    ASSERT_TRUE(choose("button_done"));
    EXPECT_TRUE(appInfo()->getDidRate());
    EXPECT_EQ(countCalls("openRateUrl"), 0);

    open<RateUsLayer>("test");
    tapStar(5);
    ASSERT_TRUE(choose("button_rate") && choose("button_rategoogle"));
    EXPECT_EQ(countCalls("openRateUrl"), 1);
    EXPECT_FALSE(showsDialog());
}

TEST_F(RatingAndNoticeTest, OnlyItsNotificationClosesTheTrackingNotice)
{
    open<IDFALayer>();
    // The tap and the back key must both be ignored, so the notice is still up when its
    // notification is posted.
    tap(windowCenter());
    goBack();
    EXPECT_TRUE(showsDialog());
    notifications().post(kNotificationDismissIDFA);
    EXPECT_FALSE(showsDialog());
}

}  // namespace
