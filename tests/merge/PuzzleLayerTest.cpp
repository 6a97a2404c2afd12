/*
 * Opens the puzzle collection with chosen numbers of seen and new chips and watches the page in
 * the middle while the new ones fly in. Progress is read from what that page shows at set times,
 * such as the count "5/48" or the picture's file name. The waits therefore belong to the checks:
 * they pick moments before, during and after the animations.
 */
#include "merge/puzzle/PuzzleLayer.h"

#include "merge/puzzle/PuzzleHelpLayer.h"
#include "merge/puzzle/PuzzleItemNode.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"

namespace {

struct PuzzleLayerTest : GameTest {
    static PuzzleLayerData* puzzle() { return gameUser()->getPuzzleLayerData(); }
    // The call that sets chips adds to those owned and also notes them as new. Clearing the notes
    // between the two calls leaves only the second number to fly in.
    static void own(int seenChips, int newChips)
    {
        puzzle()->setPuzzleChip(seenChips);
        puzzle()->setTempChipDic({});
        puzzle()->setPuzzleChip(newChips);
    }
    void open() { PuzzleLayer::create()->showInNode(stage_); }

    /// Whether the page in the middle of the window shows a picture or a text.
    bool pageShows(const std::string& what) const
    {
        return std::ranges::any_of(tree(), [&](const drive::SeenNode& seen) {
            // A text must match in full, a picture only by the end of its path. Pages beside the
            // middle one are in the tree too, so the node's centre must lie within one unit of the
            // window's.
            return (seen.facts.text == what || seen.facts.frame.ends_with(what)) &&
                   std::abs(seen.box.center().x - windowCenter().x) < 1;
        });
    }

    Node* stage_ = showStage();
};

TEST_F(PuzzleLayerTest, NewChipsFlyInAndTheHelpOpensOnce)
{
    own(0, 5);
    open();
    wait(0.9f);
    // Pressed while the chips are still flying: the layer must stay, and all five must still be
    // counted.
    find<PuzzleLayer>()->onBackKey();
    wait(2);
    EXPECT_TRUE(pageShows("5/48"));
    EXPECT_EQ(puzzle()->getTempAllChipNum(), 0);
    ASSERT_TRUE(find<PuzzleHelpLayer>());

    find<PuzzleLayer>()->onBackKey();
    wait(1);
    EXPECT_FALSE(find<PuzzleHelpLayer>());
    ASSERT_TRUE(press("PuzzleLayer/close"));
    wait(1);
    EXPECT_FALSE(find<PuzzleLayer>());

    open();
    wait(3);
    EXPECT_TRUE(pageShows("5/48"));
    EXPECT_FALSE(find<PuzzleHelpLayer>());
}

TEST_F(PuzzleLayerTest, TheLastChipUncoversThePictureAndTheRestGoOnTheNext)
{
    // 142 chips seen leave the third picture two short. Of the five new ones two complete it, and
    // the total of 147 = 3 * 48 + 3 puts three on the fourth.
    own(2 * 48 + 46, 5);
    open();
    wait(0.55f);
    EXPECT_TRUE(pageShows("Puzzle_3.webp") && pageShows("hui.png"));
    wait(1);
    EXPECT_TRUE(pageShows("48/48"));
    EXPECT_FALSE(pageShows("hui.png"));
    wait(4);
    EXPECT_TRUE(pageShows("Puzzle_4.webp") && pageShows("3/48"));
}

TEST_F(PuzzleLayerTest, ACompleteCollectionOpensOnItsLastPicture)
{
    // Fills the collection one picture at a time, with nothing left as new, so there is no flight
    // to wait for.
    for (int picture = 0; picture < kPuzzlePictureCount; ++picture)
        own(kPuzzleChipsPerPicture, 0);
    open();
    wait(2);
    EXPECT_TRUE(pageShows("Puzzle_51.webp") && pageShows("48/48"));
    EXPECT_FALSE(find<PuzzleHelpLayer>());
}

TEST_F(PuzzleLayerTest, AStrayChipOfALaterPictureDoesNotLockTheCollection)
{
    // Marks the help as shown so that it does not open over the close button.
    puzzle()->setDidShowHelp(true);
    own(0, 1);
    puzzle()->setChipItemOfIndex(7, 1);
    // The chip is both owned and noted as new, but lies ahead of the picture in progress. The
    // layer must still come to rest and let itself be closed.
    puzzle()->setTempChipItemOfIndex(7, 1);
    open();
    wait(3);
    ASSERT_TRUE(press("PuzzleLayer/close"));
    wait(1);
    EXPECT_FALSE(find<PuzzleLayer>());
}

}  // namespace
