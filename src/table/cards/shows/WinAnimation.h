#pragma once

#include "engine/Engine.h"
#include "model/CardTypes.h"

class CardLayer;
class CardSprite;

/// The celebration of a won deal: a fanfare with a message, over one of three dances of the cards.
class WinAnimation {
public:
    explicit WinAnimation(CardLayer& table) : table_(table) {}

    /// Chooses a dance and tells the table's delegate of the start; of the end it tells it once.
    void start();
    bool hasStarted() const { return hasStarted_; }
    /// A tap: hides the table and ends the celebration. False while that is not allowed, and afterwards.
    bool skipSuccessAnimation();
    bool getIsClickSkip() const { return isClickSkip_; }
    bool getIsCanClickSkip() const { return isCanClickSkip_; }
    void setIsCanClickSkip(bool on) { isCanClickSkip_ = on; }

    // The dances (WinDances.cpp). Each returns the seconds of its first movement.

    /// The suits gather at the four corners of a diamond and chase each other around it.
    float gameSuccessDiamonds();
    /// One by one the cards leap down and bounce off the screen.
    float gameSuccessSingleJump();
    /// Pairs of cards flutter away.
    float gameSuccessButterfly();

private:
    void showFanfare();
    void showDailyWinAction();
    void gameSuccessActionDone();

    /// From the ace up.
    std::vector<CardSprite*> getFoundation(CardStackIndex foundation) const;
    /// 1 when the stock lies to the right of the foundations, else -1.
    float getDirection() const;
    Point getDiamondsTargetPos(int corner) const;
    void diamondsRotationAction();
    void singleJumpOnceDone(CardSprite* card, float height);
    float releaseButterfly(CardSprite* outer, CardSprite* inner, float wait, Point exit, bool isSlow);

    CardLayer& table_;
    bool hasStarted_ = false;
    bool isCanClickSkip_ = false;
    bool isClickSkip_ = false;
    bool didReportSuccess_ = false;
};
