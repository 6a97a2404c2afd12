/*
 * Spins the two reward wheels, the lucky one with its video and the one after a game, and checks
 * that a prize is paid exactly once, or twice after a doubling. Balances are noted before the
 * wheel opens and compared after it has closed. In between, the tests press Back at awkward
 * moments, break off videos and stop the spin from outside.
 */
#include "ThemesTest.h"
#include "themes/wheels/GameOverSpinLayer.h"
#include "themes/wheels/LuckySpinLayer.h"
#include "themes/wheels/SpinHelpLayer.h"
#include "themes/wheels/WheelItem.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

enum class Wheel { lucky, afterGame };

class WheelTest : public ThemesTest {
protected:
    static int wands() { return gameUser()->getPropNumber(kPropMagicStick); }
    static void earnSpin()
    {
        gameUser()->setDidStopSpin(false);
        // The wins are filled up to 8, and the maximum with 0 keeps a player who already has more
        // from losing some.
        gameUser()->addWinNum(kCardPatternDrawOne, std::max(0, kWinsForFirstSpin - gameUser()->getWinLevelNum()),
                              false);
    }

    /// Pressing Back all the way from the moment the prize is earned.
    void spinToPrize(Wheel which)
    {
        earnSpin();
        gameUser()->setDidSpinHelpLayer(true);
        // The balances have to be read before the wheel opens, because wands are paid as soon as
        // the prize is known.
        coinsBefore_ = coins();
        wandsBefore_ = wands();
        wheel_ = which == Wheel::lucky ? static_cast<RewardWheelLayer*>(LuckySpinLayer::create(true))
                                       : GameOverSpinLayer::create();
        open(wheel_.get());
        ASSERT_TRUE(press(which == Wheel::lucky ? "Btn_tap" : "GameOverSpinSpin"));
        ASSERT_TRUE(waitUntil([this] { return wheel_->getIsShowAddAction(); }));
        // The bonus number is 0 until the prize is settled. Back is pressed over and over until
        // then, at most 600 times, so that a wheel which does not finish fails the test instead of
        // hanging it.
        for (int frames = 0; frames < 600 && wheel_->getBonusNumber() == 0; ++frames)
            back();
        ASSERT_GT(wheel_->getBonusNumber(), 0);
        wait(0.6f);
    }

    void expectPaid(int times)
    {
        // The payment is complete once the dialog has gone, so the balances are compared after
        // that. Both are checked, so a prize paid in the wrong kind fails too.
        ASSERT_TRUE(waitUntilClosed());
        const int amount = times * wheel_->getBonusNumber();
        EXPECT_EQ(coins() - coinsBefore_, wheel_->getbIsGold() ? amount : 0);
        EXPECT_EQ(wands() - wandsBefore_, wheel_->getbIsGold() ? 0 : amount);
    }

    /// Runs the check on both wheels, until each has paid coins and wands.
    void forEveryKindOfPrize(const std::function<void()>& check)
    {
        for (const Wheel which : {Wheel::lucky, Wheel::afterGame}) {
            std::set<bool> kinds;
            // Chance decides the prize, so a wheel gets up to 30 spins to show both kinds. A
            // failure ends the loop at once, since later spins would only repeat it.
            for (int spins = 0; spins < 30 && kinds.size() < 2 && !HasFailure(); ++spins) {
                ASSERT_NO_FATAL_FAILURE(spinToPrize(which));
                kinds.insert(wheel_->getbIsGold());
                check();
            }
            EXPECT_EQ(kinds.size(), 2u);
        }
    }

    /// How large the sentence of the wins still to go is drawn: its first words, which every count shares.
    float winsToGoScale()
    {
        open(GameOverSpinLayer::create());
        float scale = 0;
        for (const QVLabel* label : findAll<QVLabel>()) {
            // Dividing the drawn height by the label's own height gives its scale, which does not
            // depend on how long the sentence is.
            if (label->getTextKey() == "GameOver_SpinEnable")
                scale = label->getWorldBox().size.height / label->getContentSize().height;
        }
        back();
        EXPECT_TRUE(waitUntilClosed());
        return scale;
    }

    const WheelItem* segmentUnderPointer() const
    {
        // The pointer stands at the top of the wheel, so the segment beneath it is the one highest
        // on the screen.
        return std::ranges::max(findAll<WheelItem>(), {},
                                [](const WheelItem* item) { return item->getWorldPosition().y; });
    }

    static constexpr int kWinsForFirstSpin = 8;
    // The reference keeps the wheel alive after its dialog has closed, when expectPaid still asks
    // it for the prize.
    RefPtr<RewardWheelLayer> wheel_;
    int coinsBefore_ = 0;
    int wandsBefore_ = 0;
};

TEST_F(WheelTest, RollsFallOnTheirSegments)
{
    const RewardWheelLayer* afterGame = GameOverSpinLayer::create();
    // The rolls lie on both sides of a limit: 50 still belongs to segment 0 and 51 to segment 1.
    // Segment 4 ends at 320 here but at 350 on the lucky wheel.
    for (const auto& [roll, segment] : std::map<int, int>{{1, 0}, {50, 0}, {51, 1}, {320, 4}, {321, 5}, {339, 5}})
        EXPECT_EQ(afterGame->segmentOfRoll(roll), segment) << roll;
    const RewardWheelLayer* lucky = LuckySpinLayer::create(true);
    EXPECT_EQ(lucky->segmentOfRoll(350), 4);
    EXPECT_EQ(lucky->segmentOfRoll(351), 5);
}

TEST_F(WheelTest, ThePrizeUnderThePointerIsPaidOnceHoweverOftenBackIsPressed)
{
    forEveryKindOfPrize([this] {
        // A segment's own rotation divided by the width of one gives its index, and rounding takes
        // away the small error of the floating-point angle.
        const WheelSegment& shown = kWheelSegments[std::lround(segmentUnderPointer()->getRotation() / kSegmentDegrees)];
        EXPECT_EQ(wheel_->getBonusNumber(), shown.amount);
        // At this moment wands are already in the balance, while coins are not added until the
        // prize is claimed.
        EXPECT_EQ(coins(), coinsBefore_);
        EXPECT_EQ(wands() - wandsBefore_, shown.isGold() ? 0 : shown.amount);
        ASSERT_TRUE(press("DailyMissionLayer_Claim"));
        for (int presses = 0; presses < 3; ++presses) {
            wait(0.2f);
            back();
        }
        expectPaid(1);
    });
}

TEST_F(WheelTest, ADoublingPaysTwiceThePrizeWheneverBackIsPressed)
{
    forEveryKindOfPrize([this] {
        ASSERT_TRUE(press("ClaimX2"));
        ASSERT_TRUE(waitUntil([this] { return find<RewardedVideoOffer>()->isRewardPending(); }));
        // Back is pressed from the moment the reward is pending until the dialog has gone, so one
        // of the presses falls on whatever step might drop or repeat the payment.
        for (int frames = 0; frames < 600 && isOpen(); ++frames)
            back();
        expectPaid(2);
    });
}

TEST_F(WheelTest, ClaimWorksAfterAnAbandonedDoubling)
{
    for (const Wheel which : {Wheel::lucky, Wheel::afterGame}) {
        // The round before has left videos breaking off, and the lucky wheel needs a whole one to
        // spin.
        setVideosComplete(true);
        ASSERT_NO_FATAL_FAILURE(spinToPrize(which));
        setVideosComplete(false);
        ASSERT_TRUE(press("ClaimX2"));
        wait(5);
        ASSERT_TRUE(press("DailyMissionLayer_Claim"));
        expectPaid(1);
    }
}

TEST_F(WheelTest, WithoutAVideoTheDoublingWaitsAndRecovers)
{
    for (const Wheel which : {Wheel::lucky, Wheel::afterGame}) {
        ASSERT_NO_FATAL_FAILURE(spinToPrize(which));
        java("isVideoAdAvailable", "false");
        ASSERT_TRUE(press("ClaimX2"));
        EXPECT_TRUE(showsFrame("LoadingIcon"));
        // The first press found no video and must not use up the doubling: the same button,
        // pressed again, has to pay twice the prize.
        java("isVideoAdAvailable", "true");
        wait(1);
        ASSERT_TRUE(press("ClaimX2"));
        expectPaid(2);
    }
}

TEST_F(WheelTest, TheLuckyWheelPaysNothingWithoutAWholeVideo)
{
    const std::pair before{coins(), wands()};
    setVideosComplete(false);
    open(LuckySpinLayer::create(true));
    ASSERT_TRUE(press("Btn_tap"));
    // This is long enough for the video to break off. The button must be back by then, and neither
    // balance may have moved.
    wait(15);
    EXPECT_TRUE(showsButton("Btn_tap"));
    back();
    ASSERT_TRUE(waitUntilClosed());
    EXPECT_EQ(std::pair(coins(), wands()), before);
}

TEST_F(WheelTest, ASpinEndedAnotherWayStillPaysOnce)
{
    // Both methods end the spin from outside, 0.3 seconds after it has begun. Whichever is called,
    // the wheel must still arrive at a prize and pay it a single time.
    for (const auto stop : {&GameOverSpinLayer::stopSpinAction, &GameOverSpinLayer::stopSpinByFrames}) {
        earnSpin();
        gameUser()->setDidSpinHelpLayer(true);
        coinsBefore_ = coins();
        wandsBefore_ = wands();
        GameOverSpinLayer* dialog = open(GameOverSpinLayer::create());
        wheel_ = dialog;
        ASSERT_TRUE(press("GameOverSpinSpin"));
        wait(0.3f);
        (dialog->*stop)();
        ASSERT_TRUE(waitUntil([dialog] { return dialog->getBonusNumber() > 0; }, 20));
        back();
        expectPaid(1);
    }
}

TEST_F(WheelTest, AVideoHoldsTheSpinAndPaysItOnceHoweverItEnds)
{
    for (const bool completes : {true, false}) {
        setVideosComplete(completes);
        earnSpin();
        gameUser()->setDidSpinHelpLayer(true);
        coinsBefore_ = coins();
        wandsBefore_ = wands();
        GameOverSpinLayer* dialog = open(GameOverSpinLayer::create(), 3);
        wheel_ = dialog;
        // The dialog has been open for three seconds but nobody has pressed the button, so the
        // call must report false. The same call during the spin reports true.
        EXPECT_FALSE(dialog->stopSpinByVideo()) << "there is no spin to stop";
        ASSERT_TRUE(press("GameOverSpinSpin"));
        wait(2.2f);  // the wheel would come to rest behind the video
        ASSERT_TRUE(dialog->stopSpinByVideo());
        // The comma presses Back before each look at the dialog, so the test presses until it
        // closes by itself or 20 seconds have passed.
        ASSERT_TRUE(waitUntil([this] { return back(), !isOpen(); }, 20));
        EXPECT_GT(wheel_->getBonusNumber(), 0);
        expectPaid(1);
    }
}

TEST_F(WheelTest, TheHelpShowsOnceAndTheCheckBoxStopsTheWheelOpeningByItself)
{
    earnSpin();
    open(GameOverSpinLayer::create(), 1.5f);
    ASSERT_TRUE(find<SpinHelpLayer>());
    // This Back closes the help and leaves the wheel open, as the next press needs its check box.
    // The second Back closes the wheel.
    back();
    wait(1);
    ASSERT_TRUE(press("SpinTips"));
    EXPECT_FALSE(gameUser()->getAutoGameOverSpin());
    back();
    ASSERT_TRUE(waitUntilClosed());
    // The wheel was closed without being spun, so the earned spin must not count as used.
    EXPECT_FALSE(gameUser()->getDidStopSpin());

    open(GameOverSpinLayer::create(), 1.5f);
    EXPECT_FALSE(find<SpinHelpLayer>());
    EXPECT_TRUE(showsFrame("gou.png"));
}

// One win to go ends the sentence in words of its own; in Russian they must not make it shrink below the sentence
// that stood there the win before.
TEST_F(WheelTest, InRussianOneWinToGoIsWrittenAsLargeAsMoreWins)
{
    QVLanguageHelper::setCurrentLanguage(kQVLanguageRussian);
    gameUser()->setDidSpinHelpLayer(true);
    // Wins are added until two are missing: with 8 to go, 6 are added. The assertion below makes
    // sure that the count really stands at 2.
    gameUser()->addWinNum(kCardPatternDrawOne, gameUser()->checkCanShowGameOverSpinLayer() - 2, false);
    ASSERT_EQ(gameUser()->checkCanShowGameOverSpinLayer(), 2);
    const float twoWins = winsToGoScale();
    gameUser()->addWinNum(kCardPatternDrawOne, 1, false);
    ASSERT_EQ(gameUser()->checkCanShowGameOverSpinLayer(), 1);
    const float oneWin = winsToGoScale();
    ASSERT_GT(twoWins, 0);
    // One percent is allowed for rounding in the measured heights.
    EXPECT_GE(oneWin, 0.99f * twoWins);
}

}  // namespace
