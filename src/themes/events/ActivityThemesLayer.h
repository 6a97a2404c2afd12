#pragma once

#include "profile/features/daily/DailyMissionType.h"
#include "toolkit/widgets/QVAlertLayer.h"

class ActivityThemesLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1017;
    static ActivityThemesLayer* create(bool fromTable);
    void showView(DailyMissionType type);
    void layerDismiss();

private:
    Sprite* getBgSprite() override;
};
