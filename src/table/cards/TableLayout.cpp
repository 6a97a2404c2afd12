/*
 * Turns the deal's piles into card centres on the screen, and touches back into columns and piles.
 * The constructor copies the window size, card metrics and row origins once, so a change in them
 * needs a new layout, while pile contents are read from the deal at each call. A default-built
 * layout has no deal and zero pitches, so a real one must replace it before positions are asked
 * for.
 */
#include "table/cards/TableLayout.h"

#include "engine/Engine.h"
#include "model/GameConfig.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kWasteColumn = 5;
constexpr int kStockColumn = 6;
/// Deeper cards of the waste lie under the third.
constexpr int kDeepestFanPlace = 2;
/// In steps of the fan: a mirrored waste still fans out to the left.
constexpr float kLeftHandedFanShift = 1.35f;
/// Face-down cards lie closer together than face-up ones.
constexpr float kFaceDownPitch = 0.27f;

}  // namespace

TableLayout::TableLayout(const GameData* deal, bool leftHanded)
    : deal_(deal), leftHanded_(leftHanded), window_(windowSize())
{
    const GameConfig* config = GameConfig::sharedGameConfig();
    cardSize_ = config->getCardSize();
    columnPitch_ = config->getCardOffsetX();
    rowPitch_ = config->getCardOffsetY();
    fanPitch_ = config->getDiscardOffsetX();

    // Both origins count y down from the top edge, so the larger values put the rows lower on a
    // screen with a fringe.
    const bool hasNotch = QVGameCommon::getiPhoneXFringeHeight() > 0;
    topRowOrigin_ = hasNotch ? resPoint({59.5f, 247}, {59.5f, 265}) : resPoint({59.5f, 179}, {59.5f, 193});
    tableOrigin_ = hasNotch ? resPoint({59.5f, 429}, {59.5f, 454}) : resPoint({59.5f, 357}, {59.5f, 382});
}

Point TableLayout::getPosForIndex_Suit(int column) const
{
    const float x = topRowOrigin_.x + column * columnPitch_;
    return {leftHanded_ ? window_.width - x : x, window_.height - topRowOrigin_.y};
}

Point TableLayout::getPosForIndex_Deck() const
{
    return getPosForIndex_Suit(kStockColumn);
}

Point TableLayout::getPosForIndex_Discard(int depth) const
{
    // Right-handed, depths 0, 1 and 2 lie that many fan steps left of column 5, and depth 7 is
    // placed like 2. Left-handed, the fan starts from column 4, which mirroring puts to the right
    // of column 5: the top card lies 1.35 steps left of it, the third 3.35.
    const float shift = std::clamp(depth, 0, kDeepestFanPlace) + (leftHanded_ ? kLeftHandedFanShift : 0);
    return getPosForIndex_Suit(leftHanded_ ? kWasteColumn - 1 : kWasteColumn) - Point{shift * fanPitch_, 0};
}

Point TableLayout::getPosForIndex(int pile, int position, bool faceUp) const
{
    // With 3 face-down cards, the face-up card at position 5 drops by 3 * 0.27 + 2 = 2.81 row
    // pitches. The minimum keeps the face-up part from going negative.
    const int hiddenBelow = faceUp ? std::min(deal_->getStackBackCardsCont(pile), position) : position;
    const float drop = (hiddenBelow * kFaceDownPitch + (position - hiddenBelow)) * rowPitch_;
    return {tableOrigin_.x + pile * columnPitch_, window_.height - tableOrigin_.y - drop};
}

Point TableLayout::getSlotPos(CardStackIndex stack) const
{
    if (isTableStackIndex(stack))
        return getPosForIndex(stack, 0, false);
    if (isSuitStackIndex(stack))
        return getPosForIndex_Suit(stack - kCardStackSuit0);
    return stack == kCardStackDeck ? getPosForIndex_Deck() : getPosForIndex_Discard(0);
}

Point TableLayout::getLandingPos(CardStackIndex stack) const
{
    // The pile's count is the index that the next card would get.
    return isTableStackIndex(stack) ? getPosForIndex(stack, deal_->getTableStackCardCount(stack), true)
                                    : getSlotPos(stack);
}

Point TableLayout::getRestingPos(const CardData& card) const
{
    const CardStackIndex stack = card.getCardStackIndex();
    const CardStackData* pile = deal_->getCardStackData(stack);
    if (isTableStackIndex(stack))
        return getPosForIndex(stack, pile->getCardIndexInArray(&card), card.getIsFaceUp());
    if (stack == kCardStackDiscard)
        return getPosForIndex_Discard(pile->getLastCardIndexInArray() - pile->getCardIndexInArray(&card));
    return getSlotPos(stack);
}

int TableLayout::getPosGussForTouched(Point point) const
{
    // Rounding down matters left of the first column: a plain cast would turn -0.4 into column 0
    // instead of -1.
    return static_cast<int>(std::floor((point.x - getLeftEdge()) / columnPitch_));
}

int TableLayout::getPosGussForTouchedTop(Point point) const
{
    const float x = point.x - getLeftEdge();
    return static_cast<int>(std::floor((leftHanded_ ? window_.width - x : x) / columnPitch_));
}

CardStackIndex TableLayout::getTopStackIndexForTouch(Point point) const
{
    const int column = getPosGussForTouchedTop(point);
    if (isSuitStackIndex(kCardStackSuit0 + column))
        return kSuitStacks[column];
    if (!leftHanded_)
        return column == kWasteColumn ? kCardStackDiscard : kCardStackNone;
    // The left-handed fan reaches from column 4 towards column 5, so a touch in column 5 counts
    // only if it hits the top card itself.
    const bool isOnTopCard =
        column == kWasteColumn && Rect::around(getPosForIndex_Discard(0), cardSize_).contains(point);
    return column == kWasteColumn - 1 || isOnTopCard ? kCardStackDiscard : kCardStackNone;
}
