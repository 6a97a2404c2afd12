/*
 * Plays the merge panel through its buttons and tiles, then checks the screen, the profile and the
 * counters kept by the fixture as the panel's opener. Items a panel test needs go into the profile
 * before the panel opens, and waits follow the gestures so that animations can finish before
 * anything is read. Guides and dialogs lie over the panel, so several tests ask what a dismissal
 * reaches while one of them is up. Where the event's end matters, the clock moves three days, past
 * the two the fixture grants.
 */
#include "MergeTest.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/dialogs/MergeNotEnoughLayer.h"
#include "merge/dialogs/MergeUnlockLayer.h"
#include "merge/guide/GuideLayer.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/language/QVLocalizedString.h"

namespace {

constexpr int kDay = 86400;

// Climbs the parents from the node until it meets the ancestor or runs out of tree. A node counts
// as within itself, and a null node is within nothing.
bool isWithin(const Node* node, const Node* ancestor)
{
    while (node && node != ancestor)
        node = node->getParent();
    return node != nullptr;
}

struct MergePanelTest : MergeTest {
    void runOutOfPlays()
    {
        // Adding the negative of the current count brings it to exactly zero, whatever the profile
        // started with, so the single press below already finds no play left and raises the
        // not-enough dialog.
        game()->addMergePlayNum(-game()->getMergePlayNum());
        openPanel();
        ASSERT_TRUE(press("Merge_Use"));
        wait(1);
    }
    void tapAnnouncementAway()
    {
        ASSERT_TRUE(waitFor<MergeNewItemLayer>());
        wait(1.2f);
        tap(windowCenter());
        wait(1.5f);
    }
};

TEST_F(MergePanelTest, TheGuidesLeadToAFirstMergeForFree)
{
    // Level 0 keeps the guides on; from level 2 they would not run.
    openPanel(0);
    // The guide is up, so this dismissal must leave the panel open. The presses below need it, and
    // the count of one dismissal further down would otherwise be two.
    panel()->dismiss();
    tap(windowCenter());
    for (int item = 0; item < 2; ++item) {
        wait(1.5f);
        ASSERT_TRUE(press("Merge_Use"));
    }
    wait(2);
    dragTile(kGuidedLeftCell, {1, 0});
    EXPECT_EQ(typeAt(kGuidedLeftCell), 0) << "the piece cannot leave the two tiles";
    dragTile(kGuidedRightCell, kGuidedLeftCell);
    tapAnnouncementAway();

    EXPECT_EQ(typeAt(kGuidedLeftCell), 1);
    EXPECT_EQ(game()->getMergePlayNum(), 5);
    ASSERT_TRUE(press("close1"));
    wait(1);
    // Only the close button's dismissal may have been reported, not the attempt made under the
    // guide.
    EXPECT_EQ(dismissals_, 1);
    openPanel(0);
    EXPECT_FALSE(find<GuideLayer>());
}

TEST_F(MergePanelTest, TheSecondGuideNeedsAPair)
{
    gameUser()->finishGuide(kGuideMergeTopProgress);
    // With the first guide finished, only the second could run. Types 0 and 1 differ and cannot
    // merge, so it has nothing to show. The press then adds a third item to these two.
    put(kGuidedLeftCell, 0);
    put(kGuidedRightCell, 1);
    openPanel(0);
    EXPECT_FALSE(find<GuideLayer>());
    ASSERT_TRUE(press("Merge_Use"));
    EXPECT_EQ(itemCount(), 3);
}

TEST_F(MergePanelTest, DismissClosesTheDialogBeforeThePanel)
{
    runOutOfPlays();
    ASSERT_TRUE(press("Help_Begin_Btn"));
    EXPECT_EQ(cardGames_, 1);
    // The first dismissal takes down the dialog alone. The second needs the panel to be still
    // there, as it is called on the panel found again.
    panel()->dismiss();
    wait(1);
    EXPECT_FALSE(find<MergeNotEnoughLayer>());
    panel()->dismiss();
    wait(1);
    EXPECT_FALSE(panel());
}

TEST_F(MergePanelTest, TheDaysLastVideoPaysThreePlays)
{
    gameUser()->addMergeWatchVideoNum(10);
    runOutOfPlays();
    ASSERT_TRUE(press("Merge_PopFree"));
    // Dismissing right after the video was asked for must not lose the reward: the three plays
    // still arrive within the wait.
    panel()->dismiss();
    wait(8);
    EXPECT_EQ(game()->getMergePlayNum(), 3);
    EXPECT_TRUE(showsText("3"));

    // Three presses spend the three plays and the fourth finds none, which brings the dialog back.
    // The day's videos are used up by then, so its free button can no longer be pressed.
    for (int play = 0; play < 4; ++play)
        ASSERT_TRUE(press("Merge_Use"));
    wait(1);
    EXPECT_TRUE(find<MergeNotEnoughLayer>());
    EXPECT_FALSE(press("Merge_PopFree"));
}

TEST_F(MergePanelTest, CompletingTheChainPaysTheBoardOnce)
{
    put({0, 0}, 9);
    put({1, 0}, 9);
    put({4, 4}, 104);
    openPanel();
    // Read after opening and before the drag, so that the difference holds nothing but the payment
    // for the board.
    const int coins = gameUser()->getGoldCoinsNum();
    drag(placeOf({0, 0}), placeOf({1, 0}));
    ASSERT_TRUE(waitFor<MergeNewItemLayer>());
    EXPECT_EQ(itemCount(), 1) << "what is paid must not be saved again";
    const int paid = gameUser()->getGoldCoinsNum() - coins;
    // The payment has a random part: it lies between 120 and 120 + 36 = 156, so the test checks
    // the range and keeps the actual sum for the comparison at the end.
    EXPECT_GE(paid, 120);
    EXPECT_LE(paid, 120 + 9 * 4);

    tapAnnouncementAway();
    // The fixture's prize callback dismisses the panel, which is why it is gone here. The coins
    // must equal the sum already paid, so closing adds no second payment.
    EXPECT_EQ(prizes_, 1);
    EXPECT_FALSE(panel());
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + paid);
}

TEST_F(MergePanelTest, TimeOverClosesThePanelUnderADialogOrAGuide)
{
    openPanel(0);
    ASSERT_TRUE(find<GuideLayer>());
    panel()->dismissForTimeOver();
    wait(1);
    EXPECT_FALSE(panel());

    // The first round closed the panel under a guide; this one opens a new panel and closes it
    // under the not-enough dialog. Both must reach the opener, hence two dismissals.
    runOutOfPlays();
    panel()->dismissForTimeOver();
    wait(1);
    EXPECT_FALSE(panel());
    EXPECT_EQ(dismissals_, 2);
}

TEST_F(MergePanelTest, APieceHeldAtTimeOverDoesNotReturnToTheSavedBoard)
{
    put({0, 0}, 103);
    openPanel();
    const Point elsewhere = placeOf({3, 3});
    // The finger stays down while the event ends and the board is cleared. Letting go afterwards
    // must not write the held piece back into the profile.
    down(placeOf({0, 0}));
    move(elsewhere);
    advanceClock(3 * kDay);
    panel()->dismissForTimeOver();
    MergeNewItemLayer::create(kMergeItemNone)->showInNode(stage_);
    up(elsewhere);
    EXPECT_EQ(itemCount(), 0);
}

TEST_F(MergePanelTest, TheAnnouncementShowsAnItemOnlyForALevelAndOnlyWhatWasCollected)
{
    struct Case {
        const char* what;
        MergeItemTypes type;
        bool isTimeUp;
        const char* title;
        std::set<std::string> pictures;
        std::pair<int, int> paid;
    };
    const std::string numbers = "MergeNewItemLayer/GoldNum/";
    const std::string ribbon = "MergeNewItemLayer/ribbon.png";
    // The event's end comes last: the clock cannot go back.
    const Case cases[] = {
        {"a new level", kMergeItemBase4, false, "Merge_NewItem", {ribbon, "MergeNewItemLayer/base_5.png"}, {0, 0}},
        {"an end that finds the event running", kMergeItemNone, false, "Merge_NewItem", {ribbon}, {0, 0}},
        {"the end",
         kMergeItemNone,
         true,
         "Merge_End_Tilte",
         {ribbon, "MergeNewItemLayer/goldPile.png", "MergeNewItemLayer/magic.png", numbers + "2.png", numbers + "4.png",
          numbers + "1.png"},
         {24, 1}},
    };
    for (const Case& announced : cases) {
        SCOPED_TRACE(announced.what);
        // The same two items are put back for every case, because the case at the event's end is
        // paid for them: 24 coins and one magic stick.
        put({0, 0}, 102);
        put({1, 0}, 204);
        if (announced.isTimeUp)
            advanceClock(3 * kDay);
        const std::pair<int, int> before{gameUser()->getGoldCoinsNum(), gameUser()->getPropNumber(kPropMagicStick)};
        const RefPtr<MergeNewItemLayer> dialog = MergeNewItemLayer::create(announced.type);
        dialog->showInNode(stage_);
        wait(2);

        std::set<std::string> pictures;
        for (const drive::SeenNode& seen : tree()) {
            // Other nodes on the stage may use pictures of the same folder, so only those under
            // this dialog count. The set also folds repeated pictures into one.
            if (seen.facts.frame.starts_with("MergeNewItemLayer/") && isWithin(seen.node, dialog))
                pictures.insert(seen.facts.frame);
        }
        EXPECT_EQ(pictures, announced.pictures);
        EXPECT_TRUE(showsText(localized(announced.title)));
        // Measured as differences, since the profile carries its coins and sticks from case to
        // case. Only the last case may change them, and its pictures 2, 4 and 1 spell the 24 and
        // the 1.
        EXPECT_EQ(std::pair(gameUser()->getGoldCoinsNum() - before.first,
                            gameUser()->getPropNumber(kPropMagicStick) - before.second),
                  announced.paid);
        tap(windowCenter());
        wait(1);
        // The reference held by the test keeps the dialog alive after it leaves the stage, so its
        // missing parent can still be read.
        EXPECT_FALSE(dialog->getParent());
    }
}

TEST_F(MergePanelTest, ANewLevelReachedAfterTheEndClosesThePanel)
{
    put({0, 0}, 2);
    put({1, 0}, 2);
    put({4, 4}, 103);
    // Level 2 counts as reached, so merging two items of type 2 makes a new level and brings up
    // the announcement, although the event has ended by then. Tapping it away must close the panel
    // and empty the board, including the 103 that took no part.
    openPanel(2);
    advanceClock(3 * kDay);
    dragTile({0, 0}, {1, 0});
    tapAnnouncementAway();
    EXPECT_FALSE(panel());
    EXPECT_EQ(itemCount(), 0);
}

TEST_F(MergePanelTest, TheBannerSpeaksTheLanguageVietnameseToo)
{
    for (const auto& [language, picture] : {std::pair{kQVLanguageVietnamese, "mergeDec_Vi.png"},
                                            {kQVLanguageChineseTraditional, "mergeDec_Zh_tr.png"},
                                            {kQVLanguageEnglish, "mergeDec_En.png"}}) {
        QVLanguageHelper::setCurrentLanguage(language);
        openPanel();
        const auto sprites = findAll<Sprite>();
        EXPECT_TRUE(std::ranges::any_of(sprites, [&](const Sprite* sprite) {
            NodeFacts facts;
            sprite->describe(facts);
            return facts.frame.ends_with(picture);
        })) << picture;
        // Removed directly, without the closing animation, so that the next language gets a newly
        // built panel and no banner of the previous one is found.
        find<MergeLayer>()->removeFromParent();
    }
}

TEST_F(MergePanelTest, TheStartDialogCountsDownWithColonsAndTellsHowItWasLeft)
{
    // Of the event's two days this leaves 3 h 4 min 5.5 s. The display drops the half second,
    // which also keeps the check clear of the moment when the digits change.
    advanceClock(2 * kDay - (3 * 3600 + 4 * 60 + 5.5));
    const RefPtr<MergeUnlockLayer> started = MergeUnlockLayer::create();
    started->showInNode(stage_);
    EXPECT_TRUE(showsText("03:04:05"));
    wait(1);
    ASSERT_TRUE(press("LeagueRush_StartBtn"));
    // Once the start button was pressed, a late back key must not turn the answer into a refusal.
    // Without that press, as in the second dialog, the same key does count as one.
    started->onBackKey();
    EXPECT_FALSE(started->getDidColse());

    const RefPtr<MergeUnlockLayer> refused = MergeUnlockLayer::create();
    refused->showInNode(stage_);
    wait(1);
    refused->onBackKey();
    EXPECT_TRUE(refused->getDidColse());
}

}  // namespace
