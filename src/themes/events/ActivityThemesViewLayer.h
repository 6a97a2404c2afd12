#pragma once

#include "model/CardTypes.h"
#include "profile/features/DataCfg.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// An event's theme set laid out as a table, with one button that buys what is missing of it and applies it all.
class ActivityThemesViewLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1018;

    /// Null for a type without a set. Sheets are counted, so it does not matter whether the table is beneath.
    static ActivityThemesViewLayer* create(DailyMissionType type, bool /*fromTable*/)
    {
        return make<ActivityThemesViewLayer>(type);
    }
    bool init(DailyMissionType type);

    bool getDidBuy() const { return didBuy_; }
    void setDidBuy(bool didBuy) { didBuy_ = didBuy; }
    /// Closes the offer of free coins instead, when that is open.
    void layerDismiss();

    int alertLayerTag() override { return kTag; }
    void onBackKey() override { layerDismiss(); }

private:
    Sprite* getBgSprite() override { return nullptr; }
    void loadResources();
    void addTable();
    Node* showCardFaceSprite(CardSuitTypes suit, CardNumTypes number) const;
    void addBuyButton();
    void applySet();

    void closItemAction();
    void buyItemAction();
    void goldCellItmeAction();

    DailyMissionType type_ = kDailyMissionNone;
    DailyMissionActivityCfg set_;
    int price_ = 0;
    bool isDiscounted_ = false;
    bool didBuy_ = false;
};
