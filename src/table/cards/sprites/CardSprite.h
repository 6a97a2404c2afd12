#pragma once

#include "engine/Engine.h"
#include "model/CardData.h"

class CardFace;

/// What a card remembers when it is picked up.
struct CardSelectedData {
    Point position;
    int zOrder = 0;
};

/// One playing card on the table. The model turns and moves a card first; its sprite follows.
/// An animation returns its seconds, or 0 when the card's state forbids it. A card has one motion and one turn at a
/// time: a new one takes over from the old, so the card always ends where it was last sent.
class CardSprite : public Node {
public:
    static constexpr int kRestingZ = 10;
    static constexpr int kSlidingOverZ = 11;
    static constexpr int kFlyingZ = 100;

    /// Shows its back. Null without a card.
    static CardSprite* create(CardData* card) { return make<CardSprite>(card); }
    bool init(CardData* card);

    CardData* getCardData() const { return cardData_; }
    /// Becomes another card, showing the side that the model says. Ignores null.
    void setCardData(CardData* card);
    int getCardIndex() const { return cardData_->getCardIndex(); }
    CardStackIndex getCardStackIndex() const { return cardData_->getCardStackIndex(); }
    CardNumTypes getCardNumTypes() const { return cardData_->getCardNumTypes(); }
    /// Despite the name, true means that the card may be moved.
    bool getIsInvalid() const { return cardData_->getIsInvalid(); }
    /// Greys a card that may not be moved.
    void setCardInvalid(bool movable);

    // ---- Looks (CardSprite.cpp)

    bool showsFace() const;
    /// Show or hide one side, whatever the model says.
    void showCardFaceSprite();
    void hiddenCardFaceSprite();
    void showCardBackSprite() { back_->setVisible(true); }
    void hiddenCardBackSprite() { back_->setVisible(false); }
    /// Shows the side that the model says, at once.
    void checkShowIconSprite();
    /// Draws the card again in the player's themes; and follows the size of the numbers.
    void refreshSprite();
    void refeshCardNum();
    /// Frames an idle card and remembers where it lies.
    void showSelectedSprite();
    const CardSelectedData& getSelectedData() const { return selectedData_; }
    /// Puts a picked card back at once.
    void resetAllSelectedData() { restAt(selectedData_.position); }
    /// Puts the card on top of those that rest.
    void checkLocalZOrder() { setZOrder(kRestingZ); }
    /// The arrow that says the card can move.
    void showTipSprite();
    void hiddenTipSprite();
    void hiddenChipSprite(float wait);
    /// The strip that stays uncovered in a tableau pile, in the parent's space.
    Rect getTopBoudingBox() const;

    // ---- Turning over (CardSpriteTurns.cpp). `half` is the time for each side.

    /// Face up. The deal's `lastHidden` card does it with a flourish.
    float showCardRollingAction(float half, bool lastHidden = false);
    /// Face down, slowly and quickly.
    float showCardBackRollingAction();
    float showRegertCardRollingAction();
    /// The flourish is under way.
    bool getCardTurn() const { return cardTurn_; }

    // ---- Moving (CardSpriteMoves.cpp)

    /// With a sound of its own, for a card that is dealt alone.
    float dealCardsMoveAction(float wait, float seconds, Point target);
    float dealCardsMoveActionFromBottom(float wait, float seconds, Point target);
    /// Appears tilted, and turns up `flipAt` seconds into the deal.
    float dealCardsMoveActionFromMid(float wait, float seconds, Point target, float flipAt, float tilt);
    float dealCardsMoveActionForTop(float wait, float firstSeconds, float secondSeconds, Point first, Point second);
    /// From the stock to the waste, and back.
    float showFastCardRollingAction(Point target, bool leftHanded, float wait);
    float showDiscardToDeckRollingAction(float wait, Point target, bool timedByDistance);
    /// A picked card goes back to its place: with a shake of the head, or gliding.
    float cardShakeAction();
    float cancleMove();
    /// Lifts after `wait`, hovers for `hold` and flies. It turns up on the way if the model has turned it.
    float moveToTargetStack(float wait, Point target, bool fast = false, float hold = 0);
    float moveToTargetStack_MagicStick(float wait, Point target, int zOrder);
    float regretMoveToTargetStackOfMagic(Point target);
    /// Rises large to a point and stays there until it is sent on.
    float floatTo(float wait, float seconds, Point point, int zOrder);
    /// Shifts within its pile, without leaving its place in the order.
    float slideTo(Point target);
    /// Drops whatever the card is doing and lays it down.
    void restAt(Point position);

    /// Neither picked up nor on its way to another pile.
    bool isIdle() const { return cardData_->getCardStatus() == kCardStatusIdle; }
    /// Idle, and neither sliding nor turning.
    bool isStill() const;
    /// Called each time the card has been laid down.
    void setRestCallback(std::function<void(CardSprite*)> callback) { onRest_ = std::move(callback); }

private:
    static constexpr int kMotionTag = 1;
    static constexpr int kTurnTag = 2;

    void addFace();
    void showSide(bool face);
    void hiddenSelectedSprite();
    Node* getSide(bool face);

    float turnOver(bool toFace, float half, float wait = 0, float direction = 1);
    Action* turnSide(bool face, float seconds, float from, float by);
    Action* flourish();
    Action* turnUpIfDue(float half);
    void stopTurning();

    float startMotion(CardStatus status, Action* motion);
    Action* liftTo(int zOrder);
    void motionDone();
    void layDown();

    RefPtr<CardData> cardData_;
    CardFace* face_ = nullptr;  // built when it is first seen
    Sprite* back_ = nullptr;
    Sprite* selectionBox_ = nullptr;
    Sprite* tipArrow_ = nullptr;
    CardSelectedData selectedData_;
    bool cardTurn_ = false;
    std::function<void(CardSprite*)> onRest_;
};
