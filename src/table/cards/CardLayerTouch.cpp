/*
 * Turns touches into card moves. A touch picks a card with the run on it, then counts as a tap or
 * a drag, and letting go moves the cards or sends them back. touchPhase_ goes from none to picked,
 * perhaps dragging, then ending, while selectedCardSprites_ and hoveredStackNode_ hold the picked
 * cards and the pile below them until the release clears both. The table is locked from the pick
 * on; after the closing animation touchOperationEnd has checkGameOver decide whether to unlock it.
 */
#include "table/cards/CardLayer.h"

#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "profile/features/ThemesData.h"
#include "table/cards/shows/MagicWand.h"
#include "table/cards/shows/WinAnimation.h"
#include "table/cards/sprites/CardStackNode.h"

namespace {

/// A touch that strays less than this is a tap.
constexpr float kDragDistance = 15;
constexpr int kPickedLift = 100;
constexpr int kClickEffectZ = 1000;
constexpr float kClickEffectSeconds = 0.67f;
constexpr float kReturnTimePerCard = 0.05f;
constexpr float kShakeTimePerCard = 0.02f;

}  // namespace

bool CardLayer::onTouchBegan(const Touch& touch)
{
    // The order matters: if isBusy() came first and were true, a touch could reach neither the win
    // animation, to skip it, nor the wand.
    if (isAutoCard_ || win_->skipSuccessAnimation() || wand_->clickLayerColor() || isBusy())
        return false;

    const Point point = convertToNodeSpace(touch.location);
    // The tableau is tried first, and a card picked there keeps the top row from being asked, so
    // one touch cannot pick from both.
    const bool picked = (tableTouchNode_->getBoundingBox().contains(point) && checkTouchedCardSprite_Table(point)) ||
                        (topTouchNode_->getBoundingBox().contains(point) && checkTouchedCardSprite_Top(point));
    if (!picked)
        return false;

    touchPhase_ = TouchPhase::picked;
    stopAutoHints();
    layerIsLock();
    gameUser()->addAllGameNum();
    gameData_->addClickNum();
    gameData_->setDidPlay(true);
    tell(&CardLayerDelegate::cardLayerDelegate_onTouchBegan);
    showClickCardEff(point);
    return true;
}

void CardLayer::onTouchMoved(const Touch& touch)
{
    if (!isHoldingCards())
        return;
    const Point point = convertToNodeSpace(touch.location);
    // Measured from where the touch began, not from the last event. Nothing here leads back from
    // dragging to picked, so a finger that returns to its start still ends as a drop.
    if (touch.startLocation.distanceTo(touch.location) >= kDragDistance) {
        touchPhase_ = TouchPhase::dragging;
        if (tableTouchNode_->getBoundingBox().contains(point))
            checkTouchedCardStackNode_Table(point);
        else if (topTouchNode_->getBoundingBox().contains(point))
            checkTouchedCardStackNode_Top(point);
    }
    // The cards follow the finger from the first event, even while the touch still counts as a
    // tap.
    checkFixSelectedSpriteMovedPos(point, point - touch.delta());
}

void CardLayer::checkFixSelectedSpriteMovedPos(Point point, Point previous)
{
    for (CardSprite* sprite : selectedCardSprites_)
        sprite->setPosition(sprite->getPosition() + point - previous);
}

void CardLayer::onTouchEnded(const Touch& touch)
{
    if (!isHoldingCards())
        return;
    // Must come before the next three lines: it reads the phase to tell a drop from a tap, and
    // needs the picked cards and the hovered slot that they clear.
    const float seconds = checkOperationLawful(convertToNodeSpace(touch.location));
    touchPhase_ = TouchPhase::ending;
    selectedCardSprites_.clear();
    resetSelectedStackNode();
    runAfter(seconds, [this] { touchOperationEnd(); });
}

void CardLayer::touchOperationEnd()
{
    // The phase must be none first, or checkGameOver would return at its opening test and the
    // table would stay locked.
    touchPhase_ = TouchPhase::none;
    checkGameOver();
}

// ---- Picking

/// Picks the face-up card under the point, and the run that lies on it.
bool CardLayer::checkTouchedCardSprite_Table(Point point)
{
    const CardStackData* pile = gameData_->getTableStackData(layout_.getPosGussForTouched(point));
    if (!pile)
        return false;
    // Goes from the bottom card up. A covered card is hit only on the strip that shows, the last
    // one on its whole box. After the first hit the rest follow untested: in a pile of six, a hit
    // on position 3 picks 3, 4 and 5.
    for (const CardData* card : pile->getCardsArray()) {
        CardSprite* sprite = getCardSprite(card);
        const Rect showing = card == pile->getLastCard() ? sprite->getBoundingBox() : sprite->getTopBoudingBox();
        const bool isHit = card->getIsFaceUp() && card->getIsInvalid() && showing.contains(point);
        if (isHit || !selectedCardSprites_.empty())
            addSelectedCardSprite(sprite);
    }
    return !selectedCardSprites_.empty();
}

/// Picks the top card of a foundation or of the waste.
bool CardLayer::checkTouchedCardSprite_Top(Point point)
{
    const CardStackData* pile = gameData_->getCardStackData(layout_.getTopStackIndexForTouch(point));
    const CardData* card = pile ? pile->getLastCard() : nullptr;
    if (!card || !card->getIsFaceUp() || !card->getIsInvalid())
        return false;
    addSelectedCardSprite(getCardSprite(card));
    return true;
}

void CardLayer::addSelectedCardSprite(CardSprite* sprite)
{
    // A quick player catches a card in the last moments of its previous move.
    if (!sprite->isStill())
        sprite->restAt(layout_.getRestingPos(*sprite->getCardData()));
    sprite->showSelectedSprite();
    // The same lift for each card raises the run above the piles and keeps the order within it.
    sprite->setZOrder(sprite->getSelectedData().zOrder + kPickedLift);
    selectedCardSprites_.emplace_back(sprite);
}

void CardLayer::showClickCardEff(Point point)
{
    const int theme = gameUser()->getClickCardEffID();
    // A negative id stands for no effect: the name stays empty, ThemesData is not asked, and the
    // method ends below.
    const std::string animation = theme < 0 ? "" : ThemesData::getClickCardEffAnimationNameOfIndex(theme, false);
    if (animation.empty())
        return;
    if (Skeleton* effect = addChildAt(playedEffect(kGameAnimationClickCardEff, animation), point, kClickEffectZ))
        effect->runAction(sequence(delay(kClickEffectSeconds), removeSelf()));
}

// ---- Hovering

void CardLayer::checkTouchedCardStackNode_Table(Point point)
{
    // A guess outside the tableau is pulled to the first or last pile, so the index stays within
    // the seven.
    hoverOver(kTableStacks[std::clamp<int>(layout_.getPosGussForTouched(point), kCardStackTable0, kCardStackTable6)]);
}

void CardLayer::checkTouchedCardStackNode_Top(Point point)
{
    hoverOver(layout_.getTopStackIndexForTouch(point));
}

/// Stamps the pile's slot, if it would take the picked card.
void CardLayer::hoverOver(CardStackIndex stack)
{
    // Returns before the reset, so passing over a pile that would refuse the card leaves the
    // earlier stamp in place.
    if (!gameData_->checkOperationIsLawful(getSelectedFirstCardSprite()->getCardData(), stack))
        return;
    resetSelectedStackNode();
    hoveredStackNode_ = stackNodes_.at(stack);
    hoveredStackNode_->setSelectedStartTime();
}

void CardLayer::resetSelectedStackNode()
{
    // The pointer is cleared along with the stamp, so a repeated call finds nothing to reset.
    if (hoveredStackNode_)
        std::exchange(hoveredStackNode_, nullptr)->resetSelectedStartTime();
}

// ---- Letting go

float CardLayer::checkOperationLawful(Point point)
{
    const bool isDrop = touchPhase_ == TouchPhase::dragging;
    const CardStackIndex target = isDrop ? findDropTarget(point) : findTapTarget();
    if (target != kCardStackNone)
        return moveCardToOtherStack(getSelectedFirstCardSprite()->getCardData(), target);
    // With no pile to go to, a drag must travel back to where it came from, while a tap only
    // shakes. Both return the time that the touch stays in its ending phase.
    return isDrop ? cancleMoveAllCards() : cancleShakeAllCards();
}

/// A foundation is chosen by the release point, or else by a fresh hover; a tableau pile by a fresh hover alone.
CardStackIndex CardLayer::findDropTarget(Point point) const
{
    const CardSprite* first = getSelectedFirstCardSprite();
    const CardData* card = first->getCardData();
    const bool isHovering = hoveredStackNode_ && hoveredStackNode_->checkIsValidOperation();
    const CardStackIndex hovered = isHovering ? hoveredStackNode_->getStackIndex() : kCardStackNone;

    const bool isOverTopRow =
        isSuitStackIndex(hovered) || first->getBoundingBox().intersects(topTouchNode_->getBoundingBox());
    // A foundation takes one card at a time, so a longer run goes straight to the tableau test.
    if (isOverTopRow && selectedCardSprites_.size() == 1) {
        // The release point wins over the hover where both foundations would take the card.
        for (const CardStackIndex foundation : {layout_.getTopStackIndexForTouch(point), hovered}) {
            if (gameData_->canMoveToSuitStack(card, foundation))
                return foundation;
        }
    }
    // Without a valid hover the result is kCardStackNone whichever way the test goes, and the
    // cards then slide back.
    return gameData_->canMoveToTableStack(card, hovered) ? hovered : kCardStackNone;
}

CardStackIndex CardLayer::findTapTarget() const
{
    const CardData* card = getSelectedFirstCardSprite()->getCardData();
    // A single card that fits both a foundation and a tableau pile goes to the foundation. A run
    // is never offered one.
    const CardStackIndex foundation =
        selectedCardSprites_.size() == 1 ? gameData_->checkCanMoveToSuit(card) : kCardStackNone;
    return foundation != kCardStackNone ? foundation : gameData_->canMoveToTalbleStack(card);
}

float CardLayer::cancleMoveAllCards()
{
    float seconds = 0;
    for (CardSprite* sprite : selectedCardSprites_)
        seconds = sprite->cancleMove();
    // The last card's time plus a little for each card: a run of three adds 0.15 seconds.
    return seconds + kReturnTimePerCard * selectedCardSprites_.size();
}

float CardLayer::cancleShakeAllCards()
{
    float seconds = 0;
    for (CardSprite* sprite : selectedCardSprites_)
        seconds = sprite->cardShakeAction();
    // Outside the loop, so a run of any length makes the sound once.
    playSound(kSoundEffectShake);
    return seconds + kShakeTimePerCard * selectedCardSprites_.size();
}
