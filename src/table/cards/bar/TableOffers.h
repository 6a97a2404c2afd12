#pragma once

#include "engine/Engine.h"
#include "table/cards/CardLayerDelegate.h"

class CardLayer;
class LuckySpinItem;
class VideoGoldItem;

/// The gift box that now and then sits on the stock, and the offer button that comes out of it.
class TableOffers {
public:
    explicit TableOffers(CardLayer& table);

    /// Puts a box on the stock; and opens it, if there is one.
    void showAwardBox();
    void startAwardBox();
    /// Follows the stock.
    void placeAwardBox();

    /// Bring a button out of the stock to the lower left; and slide it away once it has paid.
    void showLuckySpinItem();
    void showWatchVideoItem();
    void hiddenLuckySpinItem();
    void hiddenWatchVideoItem();

    /// The buttons also stay dead from the box's coming to their own arrival.
    void setEnabled(bool enabled);
    void hide();
    void moveAboveBanner(float offset);

private:
    void bringIn(MenuItem* item, float restingY, Action* onShow, std::function<void()> onArrival);
    void luckyItemSpinAction();
    void watchVideoItemAction();
    void press(void (CardLayerDelegate::*event)(), const char* analyticsName);
    void setOfferPending(bool pending);

    CardLayer& table_;
    Menu* offerMenu_ = nullptr;
    Skeleton* awardBox_ = nullptr;
    LuckySpinItem* luckyItem_ = nullptr;
    VideoGoldItem* videoItem_ = nullptr;
    bool isEnabled_ = true;
    bool isOfferPending_ = false;
};
