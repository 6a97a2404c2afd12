// The player at the merge board: one move for each time it is asked.

#include "drive/player/DailyPlayer.h"

#include "merge/board/MergeBoard.h"
#include "merge/pieces/MergeBonusNode.h"
#include "merge/pieces/MergeItemSprite.h"

namespace drive {
namespace {

constexpr int kCoinsOfGold[] = {4, 10, 24, 56, 120};
constexpr std::size_t kCrowdedBoard = 20;
constexpr char kSpawn[] = "Merge_Use";

std::vector<MergeItemSprite*> piecesOn(const Driver& driver)
{
    std::vector<MergeItemSprite*> pieces = driver.findAll<MergeItemSprite>();
    const MergeBoard* board = driver.find<MergeBoard>();
    std::erase_if(pieces, [board](MergeItemSprite* piece) { return board->getItem(piece->getCell()) != piece; });
    return pieces;
}

/// Whether a button in front of a piece would take a touch meant for it, as the tip over a top piece does.
bool isAnyCovered(const Driver& driver, const std::vector<MergeItemSprite*>& pieces)
{
    const std::vector<SeenNode> tree = driver.tree();
    return std::ranges::any_of(pieces, [&](const MergeItemSprite* piece) {
        const Point centre = piece->getWorldPosition();
        return std::any_of(std::ranges::find(tree, piece, &SeenNode::node), tree.end(),
                           [&](const SeenNode& front) { return front.button && front.shownBox().contains(centre); });
    });
}

}  // namespace

void DailyPlayer::answerMergePanel(Node* panel)
{
    driver_.wait(0.5f);
    if (panel != frontDialog())
        return;
    const std::vector<MergeItemSprite*> pieces = piecesOn(driver_);
    if (isAnyCovered(driver_, pieces))
        return putPopupsAway();
    if (mergePair(pieces))
        return;
    for (MergeItemSprite* piece : pieces) {
        if (piece->getIsBubble() && chance(20))
            return openBubble(piece);
        if ((piece->isCollect() || pieces.size() >= kCrowdedBoard) && claimPiece(piece))
            return;
    }
    if (isDoneMerging_ || pieces.size() > kCrowdedBoard)
        driver_.back();
    else
        driver_.press(kSpawn);
}

bool DailyPlayer::mergePair(const std::vector<MergeItemSprite*>& pieces)
{
    for (MergeItemSprite* piece : pieces) {
        for (MergeItemSprite* twin : pieces) {
            if (twin == piece || piece->checkCanMergeNextLevel(twin) == kMergeItemNone)
                continue;
            const RefPtr<MergeItemSprite> held = piece;
            driver_.drag(piece->getWorldPosition(), twin->getWorldPosition());
            // The pop-ups that hide pieces are put away beforehand. A drag that still leaves the piece in place
            // merged nothing, and is tried again.
            if (driver_.find<MergeBoard>()->getItem(held->getCell()) != held)
                ledger_.book("merge");
            return true;
        }
    }
    return false;
}

bool DailyPlayer::claimPiece(MergeItemSprite* item)
{
    const RefPtr<MergeItemSprite> piece = item;
    if (piece->getIsBubble() || !(piece->isGold() || piece->isCollect()))
        return false;
    // The first tap may only select it.
    const Point place = piece->getWorldPosition();
    const MergeBoard* board = driver_.find<MergeBoard>();
    for (int taps = 0; taps < 2 && board->getItem(piece->getCell()) == piece; ++taps) {
        driver_.tap(place);
        driver_.wait(0.4f);
    }
    if (board->getItem(piece->getCell()) != piece)
        ledger_.book("merge piece claimed",
                     piece->isGold() ? Purse{kCoinsOfGold[piece->getMergeItemType() - kMergeItemGold0]} : Purse{0, 1});
    return true;
}

void DailyPlayer::openBubble(MergeItemSprite* item)
{
    const RefPtr<MergeItemSprite> piece = item;
    driver_.tap(piece->getWorldPosition());
    driver_.wait(0.4f);
    // A bubble in its last second may burst meanwhile, and its offer shrinks away with it.
    Node* buy = piece->getIsBubble() ? findButton("bubbleGreenBtn") : nullptr;
    if (!buy)
        return;
    // It can also burst under the finger, into a coin, and then nothing is sold.
    const MergeItemTypes type = piece->getMergeItemType();
    const auto isOpened = [&] { return !piece->getIsBubble() && piece->getMergeItemType() == type; };
    if (const int price = figuresOn(buy).front(); canAfford(3 * price) && chance(50)) {
        if (driver_.press("bubbleGreenBtn") && isOpened())
            ledger_.book("bubble bought", {-price});
    } else if (driver_.showsButton("bubbleBlueBtn") && watchVideo("bubbleBlueBtn") && isOpened()) {
        ledger_.book("bubble for a video");
    }
    putPopupsAway();
}

void DailyPlayer::putPopupsAway()
{
    // A touch beside the board does.
    driver_.tap({5, windowCenter().y});
}

void DailyPlayer::answerMergeGuide(Node*)
{
    if (driver_.showsText("Merge_Use") && driver_.press(kSpawn))
        return;
    if (!mergePair(piecesOn(driver_)))
        driver_.tap(windowCenter());
}

void DailyPlayer::answerMergeNews(Node* news)
{
    // At the event's end it lists what was left on the board.
    for (MergeBonusNode* bonus : driver_.findAll<MergeBonusNode>()) {
        const int amount = figuresOn(bonus).front();
        ledger_.book("merge board paid", bonus->getBonusType() == kMergeBonusGold ? Purse{amount} : Purse{0, amount});
    }
    driver_.tap(windowCenter());
    waitUntilGone(news);
}

void DailyPlayer::answerMergeOffer(Node* offer)
{
    if (chance(60) && findButton("Merge_PopFree") && driver_.press("Merge_PopFree")) {
        ledger_.book("merge plays for a video");
        waitUntilGone(offer);
        return driver_.wait(1.5f);
    }
    isDoneMerging_ = true;
    leave(offer);
}

}  // namespace drive
