#pragma once

#include "engine/Engine.h"
#include "profile/features/daily/DailyMissionType.h"

class QVLanguageFitLabelBMFont;

/// A row of the event themes: the event's banner and name, a "View" button, a New mark and a discount badge.
class ActivityThemesCellItem : public MenuItemSprite {
public:
    static constexpr Size kSize{400, 250};

    static ActivityThemesCellItem* create(DailyMissionType type, MenuCallback callback)
    {
        return make<ActivityThemesCellItem>(type, std::move(callback));
    }
    bool init(DailyMissionType type, MenuCallback callback);

    DailyMissionType getCellType() const { return cellType_; }
    void refreshWithType(DailyMissionType type);
    void HiddenNew() { newMark_->setVisible(false); }

    void selected() override;
    void unselected() override;

private:
    DailyMissionType cellType_ = kDailyMissionNone;
    Sprite* banner_ = nullptr;
    QVLanguageFitLabelBMFont* description_ = nullptr;
    Node* viewButton_ = nullptr;
    Sprite* newMark_ = nullptr;
    Sprite* discount_ = nullptr;
};
