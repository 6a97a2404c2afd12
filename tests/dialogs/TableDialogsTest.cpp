/*
 * Covers the smaller dialogs of the table: the pause sheet, the lessons, the auto-move tip, the
 * level-up notice and the question before leaving a deal. Most tests press a button at a chosen
 * moment and then look at the profile, the reported codes or whether the dialog is gone. The tip's
 * line is also measured in several languages, through a parameterized fixture that starts the game
 * in each.
 */
#include "dialogs/AutoCardTipLayer.h"
#include "dialogs/HowToPlayLayer.h"
#include "dialogs/LevelUpLayer.h"
#include "dialogs/PauseLayer.h"
#include "dialogs/StayLayer.h"
#include "profile/DataSource.h"
#include "support/DialogTest.h"

namespace {

using TableDialogsTest = DialogTest;

TEST_F(TableDialogsTest, ThePauseSheetHasTheRowsOfItsMode)
{
    // Opens a sheet, lists the tags of its rows in the order found, and backs out so that the next
    // call does not gather these rows again.
    const auto rowsOf = [this](bool ranked) {
        const auto sheet = open(PauseLayer::create(ranked));
        std::vector<int> rows;
        for (const MenuItemSprite* row : findAll<MenuItemSprite>())
            rows.push_back(row->getTag());
        EXPECT_TRUE(backOutOf(sheet));
        return rows;
    };
    using Rows = std::vector<int>;
    EXPECT_EQ(rowsOf(false), (Rows{kPauseItemWinningDeal, kPauseItemReplay, kPauseItemHome}));
    // With 25 draw-one wins the ranked match joins the rows.
    gameUser()->addWinNum(kCardPatternDrawOne, 25, false);
    EXPECT_EQ(rowsOf(false), (Rows{kPauseItemWinningDeal, kPauseItemReplay, kPauseItemRankedMatch, kPauseItemHome}));
    EXPECT_EQ(rowsOf(true), (Rows{kPauseItemReplay, kPauseItemGiveUp}));
    // The wins still stand, but a daily challenge offers neither the ranked match nor a winning
    // deal.
    gameUser()->setLevelPatternType(kLevelPatternDailyChallenge);
    EXPECT_EQ(rowsOf(false), (Rows{kPauseItemReplay, kPauseItemHome}));
    EXPECT_TRUE(codes.empty()) << "the back key reports nothing";
}

TEST_F(TableDialogsTest, ThePauseSheetTakesNoTapWhileItSlides)
{
    // At 0.27 seconds the sheet is still sliding in, so the press on Home must have no effect.
    open(PauseLayer::create(false), 0.27f);
    press("PauseLayer_Home");
    wait(0.5f);
    // The sheet is at rest now and this tap closes it. The second tap and the press on Home come
    // while it slides out, so the close code stays the only one.
    tap(windowSize().at({0.5f, 0.9f}));
    tap(windowSize().at({0.5f, 0.9f}));
    press("PauseLayer_Home");
    wait(0.6f);
    EXPECT_EQ(codes, std::vector<int>{kPauseItemClose});
    EXPECT_FALSE(find<PauseLayer>());
}

TEST_F(TableDialogsTest, LessonsTurnByArrowAndSwipeAndSurviveAnEarlyBackKey)
{
    // A back key after 0.1 seconds must not close the lessons or leave the page half faded, hence
    // the check for full opacity.
    open(HowToPlayLayer::create(), 0.1f)->onBackKey();
    wait(1);
    ASSERT_TRUE(find<HowToPlayLayer>());
    EXPECT_EQ(find<QVScrollPageLayer>()->getOpacity(), 255);
    EXPECT_TRUE(gameUser()->getIsDidGuide());

    ASSERT_TRUE(press("arrow_lfet"));
    EXPECT_TRUE(showsText("guide_1"));
    // A swipe of 300 units to the left turns to the next lesson, as the right arrow does.
    drag(windowCenter() + Point{150, -40}, windowCenter() + Point{-150, -40});
    EXPECT_TRUE(showsText("guide_2"));
    // The last caption is expected twice, because the right arrow stops at the fourth lesson
    // instead of starting over.
    for (const char* caption : {"guide_3", "guide_4", "guide_4"}) {
        ASSERT_TRUE(press("arrow_right"));
        EXPECT_TRUE(showsText(caption));
    }
    ASSERT_TRUE(press("Help_Begin_Btn"));
    wait(1);
    EXPECT_FALSE(find<HowToPlayLayer>());
}

TEST_F(TableDialogsTest, OnlyTryNowSwitchesAutomaticMovesOn)
{
    gameUser()->setDidAutoCard(false);
    // Later comes first, while the switch is off; after Try Now a switch left untouched would read
    // as on.
    for (const auto& [button, on] : {std::pair{"Btn_Later", false}, {"Btn_TryNow", true}}) {
        open(AutoCardTipLayer::create());
        ASSERT_TRUE(press(button));
        wait(1);
        EXPECT_EQ(gameUser()->getDidAutoCard(), on);
    }
}

/// The auto-move tip's line, in which the switch's name stands out between two texts: a space's width apart where the
/// language parts its words with spaces, touching where it does not.
class AutoCardTipLineTest : public DialogTest, public testing::WithParamInterface<std::pair<const char*, bool>> {
protected:
    // The language is handed to the base constructor, so it is in force before the test body opens
    // the tip.
    AutoCardTipLineTest() : DialogTest({.language = GetParam().first}) {}
};

TEST_P(AutoCardTipLineTest, SpacesTheNameAsTheLanguageSpacesItsWords)
{
    open(AutoCardTipLayer::create());
    std::map<std::string, Rect> boxes;
    for (const drive::SeenNode& node : tree())
        boxes.emplace(node.facts.key, node.box);
    // References into a std::map stay valid when later lookups insert. A key that is not in the
    // tree yields a default box, which the width check below catches for the name.
    const Rect& before = boxes["AutoCardTipLayer_Des_1"];
    const Rect& name = boxes["AutoCardTipLayer_Des_2"];
    const Rect& after = boxes["AutoCardTipLayer_Des_3"];
    ASSERT_GT(name.size.width, 0);
    // Both sides of the name are measured. If the text before ends at 100 and the name starts at
    // 105, the gap of 5 passes for a spaced language and fails for the others.
    for (const float gap : {name.left() - before.right(), after.left() - name.right()}) {
        if (GetParam().second)
            EXPECT_GT(gap, 2);
        else
            EXPECT_NEAR(gap, 0, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AutoCardTipLineTest,
                         testing::Values(std::pair{"en", true}, std::pair{"ko", true}, std::pair{"vi", true},
                                         std::pair{"zh", false}, std::pair{"zh-Hant", false}, std::pair{"ja", false}),
                         [](const auto& info) {
                             std::string name = info.param.first;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so zh-Hant becomes zh_Hant.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST_F(TableDialogsTest, ANewLevelPaysOnce)
{
    dismissesOnCode = false;
    // Fixed before the notice opens, so that the payment cannot shift the amount it is compared
    // with.
    const int expected = gameUser()->getGoldCoinsNum() + gameUser()->getGoldOfLevels();
    const auto notice = open(LevelUpLayer::create());
    ASSERT_TRUE(press("GameOverLayer_Des_Done"));
    // The back key follows the press at once. The press and the payment must still be reported
    // once each, in that order.
    notice->onBackKey();
    wait(5);
    EXPECT_EQ(codes, (std::vector{LevelUpLayer::kCodePressed, LevelUpLayer::kCodePaid}));
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), expected);
}

TEST_F(TableDialogsTest, OnlyGivingUpLeavesTheDeal)
{
    for (const char* button : {"PuzzleLayer_Continue", "PuzzleLayer_Give_Up"}) {
        // Matters in the second round, where it shows that Continue reported nothing.
        EXPECT_TRUE(codes.empty());
        open(StayLayer::create(kPauseItemReplay, kLevelPatternNormal, kCardPatternDrawOne, 0, 0, 0));
        ASSERT_TRUE(press(button));
        wait(1);
        EXPECT_FALSE(find<StayLayer>());
    }
    EXPECT_EQ(codes, std::vector{StayLayer::kCodeGiveUp});
}

}  // namespace
