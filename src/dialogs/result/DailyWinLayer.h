#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class AwardItem;
class GoldSprite;
enum AwardItemType : int;

/// The box of a daily-wins milestone: it bursts open and pays its coins and wands, once, however it is left.
class DailyWinLayer : public QVAlertLayer {
public:
    static DailyWinLayer* create(int gold, int wands) { return make<DailyWinLayer>(gold, wands); }
    bool init(int gold, int wands);

    /// The claim button: pays, flies the rewards to their counters and closes.
    void closeItemAction();
    /// Pays what is still owed, without the flight.
    void payAtOnce();
    /// Ignored while the box is opening.
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0.9f; }
    Point boxPlace() const;

    void showAwardItem();
    AwardItem* launchItem(AwardItemType type, int amount, float offset);
    void onOpenAnimationFinished();
    void pay();
    void awardItemFly();
    void awardItemFlyDone();

    int gold_ = 0;
    int wands_ = 0;
    bool isOpening_ = true;
    bool isPaid_ = false;
    MenuItem* claim_ = nullptr;
    GoldSprite* coinCounter_ = nullptr;
    GoldSprite* wandCounter_ = nullptr;
    AwardItem* coinItem_ = nullptr;
    AwardItem* wandItem_ = nullptr;
};
