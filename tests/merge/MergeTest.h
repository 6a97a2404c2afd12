/*
 * Sets up a running merge event on an empty stage and lets a test act on it at two levels: the
 * profile's saved items, and the panel and board found in the node tree. Cells are turned into
 * window positions through the board on show, so gestures need an open panel while the item
 * helpers do not. The fixture is also the panel's delegate and counts its calls for the tests to
 * compare.
 */
#pragma once

#include "merge/board/MergeBoard.h"
#include "merge/panel/MergeLayer.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"

/// A running merge event on the bare stage, with the test as the panel's opener.
class MergeTest : public GameTest, public MergeLayerDelegate {
protected:
    MergeTest()
    {
        stage_ = showStage();
        gameUser()->addWinNum(kCardPatternDrawOne, 8, false);
        // Gives the event two days from now, so a clock advanced by three days is past its end.
        gameUser()->setActivityTime(2);
        game()->setMergeGameStatus(kMergeGameStatusRunning);
    }

    static MergeGameData* game() { return gameUser()->getMergeGameData(); }
    static void put(MergeCell cell, int type, bool isBubble = false)
    {
        // Types come as plain numbers, so tests can also place items outside the base chain, such
        // as 103 or 204.
        game()->addMergeItemData(cell.x, cell.y, static_cast<MergeItemTypes>(type), isBubble);
    }
    static int typeAt(MergeCell cell)
    {
        const MergeItemData* item = game()->getMergeItemData(cell.x, cell.y);
        // An empty cell reads as kMergeItemNone, so a test can compare types without checking for
        // an item first.
        return item ? item->getMergeItemTypes() : kMergeItemNone;
    }
    static int itemCount() { return static_cast<int>(game()->getAllMergeItemsDic().size()); }

    /// `highest` is the level already reached; from 2 on no guide runs.
    void openPanel(int highest = kMergeItemBase9)
    {
        // The level must be in the profile before the panel is created, as it decides whether a
        // guide runs.
        game()->addHighItemTypes(highest);
        MergeLayer* opened = MergeLayer::create();
        opened->setDelegate(this);
        opened->showInNode(stage_);
        wait(1);
    }
    MergeLayer* panel() const { return find<MergeLayer>(); }
    Point placeOf(MergeCell cell) const
    {
        // Needs a board on show: the result of the search is used without a check.
        const MergeBoard* board = find<MergeBoard>();
        return board->convertToWorldSpace(board->getTilePos(cell));
    }
    void tapTile(MergeCell cell)
    {
        tap(placeOf(cell));
        wait(0.4f);
    }
    void dragTile(MergeCell from, MergeCell to)
    {
        drag(placeOf(from), placeOf(to));
        wait(0.7f);
    }

    /// Every saved item has its piece, at rest on its tile, and there is no other.
    void expectPiecesMatchProfile()
    {
        const MergeBoard* board = find<MergeBoard>();
        int pieces = 0;
        for (Node* child : board->getChildren())
            pieces += dynamic_cast<MergeItemSprite*>(child) != nullptr;
        // Equal counts, together with the check of each saved item below, leave no room for a
        // stray piece.
        EXPECT_EQ(pieces, itemCount());
        for (const auto& [index, item] : game()->getAllMergeItemsDic()) {
            const MergeItemSprite* piece = board->getMergeItemSpriteForKey(index);
            // Compares the pointers: the piece has to hold the profile's own item, not an equal
            // copy.
            ASSERT_TRUE(piece && piece->getMergeItemData() == item) << index;
            EXPECT_LT(piece->getPosition().distanceTo(board->getTilePos(piece->getCell())), 0.5f) << index;
        }
    }

    void mergeLayerDelegateDidShow(MergeLayer*) override {}
    void mergeLayerDelegateWillDismiss() override {}
    void mergeLayerDelegateDidDismiss(MergeLayer*) override { ++dismissals_; }
    void mergeLayerDelegateFishPrize(MergeLayer* finished, int, Point) override
    {
        ++prizes_;
        // Closes the panel as its opener would after the prize; the test of the completed chain
        // relies on it.
        finished->dismiss();
    }
    void mergeLayerDelegatePlayCardGame() override { ++cardGames_; }

    Node* stage_ = nullptr;
    int dismissals_ = 0;
    int prizes_ = 0;
    int cardGames_ = 0;
};
