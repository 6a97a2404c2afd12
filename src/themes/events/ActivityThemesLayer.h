#pragma once

#include "profile/features/daily/DailyMissionType.h"
#include "toolkit/widgets/QVAlertLayer.h"

class ActivityThemesCellItem;
namespace quorvanti {
class QVInfiniteScrollLayer;
}

/// The list of the ten events' theme sets, the running event first. A row opens the set's view inside the list.
class ActivityThemesLayer : public QVAlertLayer, public QVAlertLayerDelegate {
public:
    static constexpr int kTag = 1017;
    /// Sent by the close button, once the list has started to close.
    static constexpr int kCodeClose = 1;

    static ActivityThemesLayer* create(bool fromTable) { return make<ActivityThemesLayer>(fromTable); }
    bool init(bool fromTable);

    /// In the order of the rows.
    static std::vector<DailyMissionType> listEvents();

    /// As a tap on that event's row.
    void showView(DailyMissionType type);
    /// Closes the view instead, when one is open.
    void layerDismiss();

    int alertLayerTag() override { return kTag; }
    void onBackKey() override { layerDismiss(); }
    void alertLayerDelegateDidDismiss(QVAlertLayer* dialog) override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/ActivityThemesLayer.plist"); }
    void addPage(float headroom);
    void addList(float headroom);
    void showAnnouncement();
    void ItemAction(ActivityThemesCellItem* row);
    void closItemAction();

    quorvanti::QVInfiniteScrollLayer* list_ = nullptr;
    bool fromTable_ = false;
    bool isAnnouncing_ = false;
    DailyMissionType selectedType_ = kDailyMissionNone;
};
