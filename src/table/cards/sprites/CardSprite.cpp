/*
 * A card draws itself with child nodes: a back made at once, a face built when it is first shown,
 * and a box and an arrow added on demand. The model decides the side through checkShowIconSprite,
 * which ends a turn before it sets both sides straight. The card's status is shared with the
 * moves: picking up needs an idle card and marks it selected, and a finished motion makes it idle
 * again.
 */
#include "table/cards/sprites/CardSprite.h"

#include "common_ui/CardFace.h"
#include "model/GameConfig.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "table/cards/sprites/TablePictures.h"

namespace {

constexpr int kSelectionBoxZ = -1;
constexpr int kFaceZ = 1;
constexpr int kTipArrowZ = 10;
constexpr int kChipTag = 1;
constexpr Point kChipBelowSuit{0, -15.5f};
constexpr Color kImmovableTint{100, 100, 100};

}  // namespace

bool CardSprite::init(CardData* card)
{
    if (!card)
        return false;
    cardData_ = card;
    // An earlier table may have been left in the middle of a move.
    card->setCardStatus(kCardStatusIdle);
    card->setIsDraw(false);

    setAnchorPoint(kAnchorCenter);
    // Lets the tint of setCardInvalid reach the back and the face, which are children.
    setCascadeColorEnabled(true);
    setContentSize(GameConfig::sharedGameConfig()->getCardSize());
    back_ = addChildAt(Sprite::createWithFrame(CardData::getCardBackFileName()), getContentCenter());
    return true;
}

// Unlike init, this leaves the new card's status and draw flag as they are.
void CardSprite::setCardData(CardData* card)
{
    if (!card)
        return;
    cardData_ = card;
    refreshSprite();
}

void CardSprite::setCardInvalid(bool movable)
{
    cardData_->setIsInvalid(movable);
    setColor(movable ? kWhite : kImmovableTint);
}

bool CardSprite::showsFace() const
{
    return face_ && face_->isVisible();
}

void CardSprite::showCardFaceSprite()
{
    if (!face_)
        addFace();
    face_->setVisible(true);
}

void CardSprite::hiddenCardFaceSprite()
{
    if (face_)
        face_->setVisible(false);
}

// Expects no face yet, or the old one would stay among the children. The chip hangs on the face,
// so it hides and turns with it.
void CardSprite::addFace()
{
    face_ = addChildAt(CardFace::create(*cardData_), getContentCenter(), kFaceZ);
    if (cardData_->getHaveChip() && gameUser()->checkCanShowPuzzle()) {
        Sprite* chip = Sprite::createWithFrame("GameLayer/Chip_card.png");
        chip->setAnchorPoint(kAnchorTopRight);
        face_->addChildAt(chip, face_->getSuitCorner() + kChipBelowSuit, 0, kChipTag);
    }
}

void CardSprite::showSide(bool face)
{
    if (face) {
        showCardFaceSprite();
        hiddenCardBackSprite();
    } else {
        showCardBackSprite();
        hiddenCardFaceSprite();
    }
    // A turn cut short leaves a side tilted, and the flourish also scales and shifts the face.
    back_->setOrbit(0);
    if (face_) {
        face_->setOrbit(0);
        face_->setScale(1);
        face_->setPosition(getContentCenter());
    }
}

// The face is null until it is first shown, so a turn calls showSide before it tilts that side.
Node* CardSprite::getSide(bool face)
{
    return face ? static_cast<Node*>(face_) : back_;
}

void CardSprite::checkShowIconSprite()
{
    // Must come first, or the turn's next step would tilt or swap the sides again.
    stopTurning();
    showSide(cardData_->getIsFaceUp());
}

void CardSprite::refreshSprite()
{
    removeAndClear(face_);
    back_->setFrame(CardData::getCardBackFileName());
    checkShowIconSprite();
}

void CardSprite::refeshCardNum()
{
    if (face_)
        face_->refeshCardNum();
}

void CardSprite::showSelectedSprite()
{
    if (!isIdle())
        return;
    cardData_->setCardStatus(kCardStatusSelected);
    // Kept for cardShakeAction and cancleMove, which take the card back here; motionDone clears
    // it.
    selectedData_ = {getPosition(), getZOrder()};
    selectionBox_ = addChildAt(Sprite::createWithFrame(kYellowBox), getContentCenter(), kSelectionBoxZ);
}

void CardSprite::hiddenSelectedSprite()
{
    removeAndClear(selectionBox_);
}

void CardSprite::showTipSprite()
{
    playSound(kSoundEffectMoveTip);
    if (!tipArrow_) {
        tipArrow_ = addChild(Sprite::createWithFrame("CommonResources/CardTip.png"), kTipArrowZ);
        tipArrow_->setAnchorPoint(kAnchorBottom);
    }
    const Size size = getContentSize();
    // The arrow is hidden rather than removed, so each showing has to undo the last. It grows at
    // 60% of the card's height for 0.1 seconds, climbs to 73% in 0.2 and fades out at 85% in
    // another 0.2.
    tipArrow_->stopAllActions();
    tipArrow_->setVisible(true);
    tipArrow_->setOpacity(0);
    tipArrow_->setScale(0.5f);
    tipArrow_->setPosition(size.at({0.5f, 0.6f}));
    tipArrow_->runAction(sequence(spawn(fadeIn(0.1f), scaleTo(0.1f, 1)), moveTo(0.2f, size.at({0.5f, 0.73f})),
                                  spawn(fadeOut(0.2f), moveTo(0.2f, size.at({0.5f, 0.85f})))));
}

void CardSprite::hiddenTipSprite()
{
    if (tipArrow_)
        tipArrow_->setVisible(false);
}

void CardSprite::hiddenChipSprite(float wait)
{
    runAfter(wait, [this] {
        // Looked up when the wait is over, since refreshSprite may have dropped the face by then.
        if (face_)
            face_->removeChildByTag(kChipTag);
    });
}

Rect CardSprite::getTopBoudingBox() const
{
    const Size size = getContentSize();
    const float strip = GameConfig::sharedGameConfig()->getCardOffsetY();
    return getTransform().apply(Rect{0, size.height - strip, size.width, strip});
}

bool CardSprite::isStill() const
{
    // The status alone is not enough: slideTo and a plain turn leave it idle.
    return isIdle() && !getActionByTag(kMotionTag) && !getActionByTag(kTurnTag);
}
