/*
 * The places of the piles draw an optional frame and time the last hover, and a separate area is
 * sized to take the tableau's touches.
 */
#include "table/cards/sprites/CardStackNode.h"

#include "model/GameConfig.h"

namespace {

constexpr double kOldestHover = 0.15;

}  // namespace

bool CardStackNode::init(CardStackIndex index, const char* frame)
{
    stackIndex_ = index;
    setAnchorPoint(kAnchorCenter);
    setContentSize(GameConfig::sharedGameConfig()->getCardSize());
    if (frame)
        addChildAt(Sprite::createWithFrame(frame), getContentCenter());
    return true;
}

bool CardStackNode::checkIsValidOperation() const
{
    // Zero means no hover. A hover 0.1 seconds old still counts, one of 0.2 does not.
    return selectedStartTime_ > 0 && std::abs(now() - selectedStartTime_) <= kOldestHover;
}

TableStackTouchNode::TableStackTouchNode()
{
    // Anchored at the top, so that a new length moves only the lower edge.
    setAnchorPoint(kAnchorTop);
    fitLongestPile();
}

void TableStackTouchNode::fitLongestPile()
{
    const GameConfig* config = GameConfig::sharedGameConfig();
    setContentSize({windowSize().width, kCardsInSuit * config->getCardOffsetY() + config->getCardSize().height});
}
