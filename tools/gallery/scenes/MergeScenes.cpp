/*
 * Registers scenes for the merge event and the puzzle. startEvent puts a running event with a
 * given board into the user's data, openPanel shows the panel on top of it, and the scene bodies
 * then tap, drag or press. Dialogs outside the panel start from startEvent alone. The puzzle has
 * its own data and needs no running event.
 */
#include "gallery/Gallery.h"
#include "merge/board/MergeBoard.h"
#include "merge/dialogs/MergeNewItemLayer.h"
#include "merge/dialogs/MergeNotEnoughLayer.h"
#include "merge/dialogs/MergeUnlockLayer.h"
#include "merge/panel/MergeLayer.h"
#include "merge/puzzle/PuzzleLayer.h"
#include "profile/DataSource.h"

namespace {

// Must stay above the largest item type, so that type and bubble can be told apart again: 1003 is
// type 3 in a bubble.
constexpr int kBubble = 1000;
// Marks a cell to leave empty when a board is written as a list.
constexpr int kFree = kMergeItemNone;

/// A running event with these items, row by row; `kBubble` added to a type wraps it in a bubble.
Node* startEvent(Driver& driver, const std::vector<int>& board = {})
{
    Node* stage = driver.showStage();
    gameUser()->addWinNum(kCardPatternDrawOne, 8, false);
    // The event's time is set here, so a clock advance meant to end the event has to come after
    // startEvent.
    gameUser()->setActivityTime(2);
    MergeGameData* game = gameUser()->getMergeGameData();
    game->setMergeGameStatus(kMergeGameStatusRunning);
    // A board may be shorter than the grid; the cells after its end are not touched.
    for (int tile = 0; tile < std::ssize(board); ++tile) {
        // Turns the list index into column and row. With a side of 5, index 21 is column 1, row 4,
        // and a value of 1007 there becomes type 7 in a bubble.
        if (board[tile] != kFree)
            game->addMergeItemData(tile % kMergeBoardSide, tile / kMergeBoardSide,
                                   static_cast<MergeItemTypes>(board[tile] % kBubble), board[tile] >= kBubble);
    }
    return stage;
}

// Opens the panel and waits, so callers may look up the board and its items right away.
void openPanel(Driver& driver, const std::vector<int>& board = {})
{
    Node* stage = startEvent(driver, board);
    MergeLayer::create()->showInNode(stage);
    driver.wait(1);
}

void openRichPanel(Driver& driver)
{
    // Other scenes tap this board by cell, so moving an entry changes what they show. The bubbles
    // are entries 20 and 21, at the start of the last row when the side is 5; 102 and 104 are the
    // third and fifth entries of the row with the hundreds.
    openPanel(driver, {0,   1,   2,   3,   4,   5,   6,   7,           8,           9,     100,   101, 102,
                       103, 104, 200, 201, 202, 203, 204, kBubble + 3, kBubble + 7, kFree, kFree, 0});
}

// The board is looked up anew at each tap, so no pointer is kept between steps. The cell must hold
// an item, as its node is what gets tapped.
void tapTile(Driver& driver, MergeCell cell)
{
    driver.tap(driver.find<MergeBoard>()->getItem(cell));
}

/// Two ferns side by side, the right one dropped on the left: the merge as it runs.
void mergeTwo(Driver& driver)
{
    // The two equal items fill the first cells of the top row, and a free cell keeps them apart
    // from the last one. All three merging scenes use this body and differ in the number after it.
    openPanel(driver, {3, 3, kFree, 1});
    const MergeBoard* board = driver.find<MergeBoard>();
    // World positions are used because the drag takes place on the screen, not inside the board's
    // own coordinates.
    driver.drag(board->getItem({1, 0})->getWorldPosition(), board->getItem({0, 0})->getWorldPosition());
}

// Walks through the first guide: one tap in the middle, then the given number of presses on the
// play item. With 0 presses it stops after the tap.
void passFirstGuide(Driver& driver, int presses)
{
    openPanel(driver);
    driver.tap(windowCenter());
    for (int i = 0; i < presses; ++i) {
        // Each press waits for the guide to move on from the step before.
        driver.wait(1.5f);
        driver.press("MergePlayItemSprite");
    }
}

void announce(Driver& driver, MergeItemTypes type, bool timeIsUp = false)
{
    Node* stage = startEvent(driver, {103, 104, 204});
    // Three days in seconds, added after the event has started. over and over-too-early pass the
    // same type and differ in this step alone.
    driver.advanceClock(timeIsUp ? 3 * 86400 : 0);
    MergeNewItemLayer::create(type)->showInNode(stage);
}

// Opens the notice for missing plays with a given number of videos already watched: 0 for plays,
// 11 for plays-no-video.
void openPlays(Driver& driver, int videosWatched)
{
    Node* stage = startEvent(driver);
    gameUser()->addMergeWatchVideoNum(videosWatched);
    MergeNotEnoughLayer::create()->showInNode(stage);
}

void openPuzzle(Driver& driver, int seenChips, int newChips, bool knowsHelp = true)
{
    Node* stage = driver.showStage();
    PuzzleLayerData* puzzle = gameUser()->getPuzzleLayerData();
    puzzle->setPuzzleChip(seenChips);
    // Emptied between the two setPuzzleChip calls, so the chips already seen leave nothing behind
    // here and the new ones are all the layer finds. Swapping these steps would mix old and new
    // chips.
    puzzle->setTempChipDic({});
    puzzle->setPuzzleChip(newChips);
    puzzle->setDidShowHelp(knowsHelp);
    PuzzleLayer::create()->showInNode(stage);
}

// clang-format off
const gallery::Scenes kMergeScenes("merge", {
    {"start", [](Driver& driver) { Node* stage = startEvent(driver); MergeUnlockLayer::create()->showInNode(stage); }},
    {"start-late", [](Driver& driver) {
                       Node* stage = startEvent(driver);
                       // Moves the clock to 60 past the event's end, so the start notice opens
                       // when the event is already over.
                       driver.advanceClock(gameUser()->getActivityTime() - now() + 60);
                       MergeUnlockLayer::create()->showInNode(stage);
                   }},
    {"guide-strip", [](Driver& driver) { openPanel(driver); }},
    {"guide-play", [](Driver& driver) { passFirstGuide(driver, 0); }},
    {"guide-again", [](Driver& driver) { passFirstGuide(driver, 1); }, 2.7f},
    {"guide-drag", [](Driver& driver) { passFirstGuide(driver, 2); }, 2.7f},
    {"board", openRichPanel},
    {"bubble", [](Driver& driver) { openRichPanel(driver); tapTile(driver, {0, 4}); }},
    {"bubble-coins", [](Driver& driver) {
        // The bubble's button only exists once the tap has opened its offer, hence the wait
        // between them.
        openRichPanel(driver); tapTile(driver, {1, 4}); driver.wait(0.5f); driver.press("bubbleGreenBtn"); }, 0.3f},
    {"merging-1", mergeTwo, 0.05f},
    {"merging-2", mergeTwo, 0.2f},
    {"merging-3", mergeTwo, 0.45f},
    {"max-level", [](Driver& driver) { openRichPanel(driver); tapTile(driver, {4, 2}); }},
    {"claim", [](Driver& driver) { openRichPanel(driver); tapTile(driver, {2, 2}); tapTile(driver, {2, 2}); }, 0.5f},
    {"prize-note", [](Driver& driver) { openPanel(driver, {4}); driver.find<MergeLayer>()->topPrizeItemAction(); }},
    {"new-item", [](Driver& driver) { announce(driver, kMergeItemBase5); }},
    {"complete", [](Driver& driver) { announce(driver, kMergeItemBase10); }, 2.5f},
    {"over", [](Driver& driver) { announce(driver, kMergeItemNone, true); }, 2.5f},
    {"over-too-early", [](Driver& driver) { announce(driver, kMergeItemNone); }, 2.5f},
    {"plays", [](Driver& driver) { openPlays(driver, 0); }},
    {"plays-no-video", [](Driver& driver) { openPlays(driver, 11); }},
});

// collecting starts from 22 chips with 5 new, finishing from 47 with 1 new. help has no chips, and
// passes false so that the help counts as not yet shown.
const gallery::Scenes kPuzzleScenes("puzzle", {
    {"collecting", [](Driver& driver) { openPuzzle(driver, 22, 5); }, 2},
    {"finishing", [](Driver& driver) { openPuzzle(driver, 47, 1); }, 1.3f},
    {"help", [](Driver& driver) { openPuzzle(driver, 0, 0, false); }, 2},
});
// clang-format on

}  // namespace
