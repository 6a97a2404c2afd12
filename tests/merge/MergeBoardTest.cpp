/*
 * Plays the merge board by taps and drags and checks the saved game behind it. Most tests put
 * their items into the profile first and open the panel afterwards, so that the board is built
 * from them. They then read types, counts and prizes back from the profile, and several end by
 * comparing the pieces on screen with it. The last test does the same after a long run of random
 * moves.
 */
#include "MergeTest.h"
#include "merge/panel/MergeProgressItemSprite.h"
#include "merge/panel/MergeProgressNode.h"
#include "toolkit/widgets/QVProgressSprite.h"

using MergeBoardTest = MergeTest;

TEST_F(MergeBoardTest, APlayPutsAnItemOnTheBoardUnlessItIsFull)
{
    // Starts at 1 so that {0, 0} is the one free tile. Tile 7 lands at {7 % 5, 7 / 5} = {2, 1}.
    for (int tile = 1; tile < kMergeTileCount; ++tile)
        put({tile % 5, tile / 5}, kMergeItemBase4);
    openPanel();
    ASSERT_TRUE(press("Merge_Use"));
    wait(1);
    EXPECT_NE(typeAt({0, 0}), kMergeItemNone);
    EXPECT_EQ(game()->getMergePlayNum(), 4);

    // The board is full now, so the press must be answered with a message and must not cost a
    // play: the number stays at 4.
    ASSERT_TRUE(press("Merge_Use"));
    EXPECT_TRUE(showsText("Merge_Full"));
    EXPECT_EQ(game()->getMergePlayNum(), 4);
    expectPiecesMatchProfile();
}

TEST_F(MergeBoardTest, ADropMovesSwapsMergesOrReturns)
{
    put({0, 0}, 0);
    put({1, 0}, 0);
    put({2, 0}, 0, true);
    put({0, 4}, 104);
    put({1, 4}, 104);
    openPanel();

    dragTile({0, 0}, {3, 3});
    EXPECT_EQ(typeAt({3, 3}), 0);
    // The two change places, which leaves the plain item on {2, 0} for the merge at the end.
    dragTile({2, 0}, {3, 3});
    EXPECT_TRUE(game()->getMergeItemData(3, 3)->getIsBubble()) << "a bubble swaps with its twin";
    // Two equal items of type 104 do not merge, and a drop outside the board sends the item back,
    // so all five are still there.
    dragTile({0, 4}, {1, 4});
    drag(placeOf({0, 4}), {5, 5});
    wait(0.5f);
    EXPECT_EQ(typeAt({0, 4}), 104);
    EXPECT_EQ(itemCount(), 5);

    // Two plain items of type 0 become one of type 1 on the tile of the drop, and the count falls
    // from 5 to 4.
    dragTile({2, 0}, {1, 0});
    EXPECT_EQ(typeAt({1, 0}), 1);
    EXPECT_EQ(itemCount(), 4);
    expectPiecesMatchProfile();
}

TEST_F(MergeBoardTest, ANearMissMergesOnlyRightAfterLeavingTheTwin)
{
    put({0, 0}, 0);
    put({2, 0}, 0);
    openPanel();
    // Carries an item across its twin on {2, 0} and lets go elsewhere after a rest. A rest of 0.3
    // leaves it where it was dropped; one of 0.05 still merges it on the twin's tile.
    const auto sweep = [this](MergeCell from, MergeCell to, float rest) {
        down(placeOf(from));
        move(placeOf({2, 0}));
        move(placeOf(to));
        wait(rest);
        up(placeOf(to));
        wait(0.7f);
    };
    sweep({0, 0}, {3, 0}, 0.3f);
    EXPECT_EQ(typeAt({3, 0}), 0);
    sweep({3, 0}, {1, 0}, 0.05f);
    EXPECT_EQ(typeAt({2, 0}), 1);
    EXPECT_EQ(itemCount(), 1);
}

TEST_F(MergeBoardTest, BonusItemsThatFindNoTileWaitForALaterMerge)
{
    // A full board whose first two tiles hold the pair to merge, so the merge frees exactly one
    // tile.
    for (int tile = 0; tile < kMergeTileCount; ++tile)
        put({tile % 5, tile / 5}, tile < 2 ? kMergeItemBase5 : kMergeItemBase0);
    openPanel();
    dragTile({0, 0}, {1, 0});
    EXPECT_EQ(itemCount(), 25);
    // Five bonus items are due. The freed tile goes either to a bubble, and all five wait, or to
    // the first of them, and four do.
    const bool bubbleTookTheTile = game()->getMergeItemData(0, 0)->getIsBubble();
    EXPECT_EQ(game()->getRemaindBonusNum(), bubbleTookTheTile ? 5 : 4);
    expectPiecesMatchProfile();
}

TEST_F(MergeBoardTest, ASecondTapClaimsGoldAndTheTopGemOnly)
{
    put({0, 2}, 102);
    put({1, 2}, 203);
    put({2, 2}, 204);
    put({4, 4}, 104);
    openPanel();
    const int coins = gameUser()->getGoldCoinsNum();
    const int wands = gameUser()->getPropNumber(kPropMagicStick);
    // The first tap on an item selects it and the second claims it. The 102 pays 24 coins, the 203
    // stays, the 204 gives a wand, and the extra tap on its emptied tile must pay nothing.
    for (const int column : {0, 0, 1, 1, 2, 2, 2})
        tapTile({column, 2});
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 24);
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), wands + 1);

    tapTile({4, 4});
    ASSERT_TRUE(press("Merge_Btn_MaxLevel"));
    // Unchecked, as the button may be gone by now; the 120 coins must be paid once either way.
    press("Merge_Btn_MaxLevel");
    wait(3);
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins + 24 + 120);
    EXPECT_EQ(typeAt({1, 2}), 203);
    EXPECT_EQ(itemCount(), 1);
}

TEST_F(MergeBoardTest, TheStripShowsEveryReachedLevelAtTheEndOfItsBar)
{
    for (int level = kMergeItemBase2; level <= kMergeItemBase10; ++level) {
        // Clears the previous level's panel, so that the searches below find the new one.
        stage_->removeAllChildren();
        openPanel(level);
        const MergeProgressNode* strip = find<MergeProgressNode>();
        const Point icon = strip->getProgressItemPos(level);
        EXPECT_TRUE(Rect::around(strip->getWorldPosition(), {330, 10}).contains(icon)) << level;
        EXPECT_NEAR(find<QVProgressSprite>()->getBar()->getWorldBox().right(), icon.x, 15) << level;
    }
}

TEST_F(MergeBoardTest, WildPlayKeepsPiecesAndProfileInStep)
{
    game()->addMergePlayNum(200);
    gameUser()->addGoldCoinsNum(2000);
    openPanel(kMergeItemBase2);
    // A fixed seed repeats the same turns in each run, so a failure can be replayed.
    std::mt19937 dice(4);
    const auto anyTile = [&] { return placeOf({static_cast<int>(dice() % 5), static_cast<int>(dice() % 5)}); };
    for (int turn = 0; turn < 1500; ++turn) {
        // Of ten rolls, 0 presses a button, 1 and 2 tap a tile, and 3 to 9 drag. Presses go
        // unchecked, since the button may not be there.
        const unsigned roll = dice() % 10;
        if (roll == 0)
            press(dice() % 3 ? "Merge_Use" : "bubble");
        else if (roll < 3)
            tap(anyTile());
        else
            drag(anyTile(), anyTile());
    }
    wait(3);
    EXPECT_GT(game()->getHighItemTypes(), kMergeItemBase2);
    expectPiecesMatchProfile();
}
