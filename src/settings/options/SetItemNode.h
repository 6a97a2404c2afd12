#pragma once

#include "settings/options/SettingRowLook.h"

/// A speed button. It lies inside a row that is itself a button, so it takes its own touches. A tap stores the speed
/// and posts `kNotificationActionSpeed`.
class SetItemNode : public Node {
public:
    /// Any type but slow and quick is the middle speed.
    static SetItemNode* create(SettingCellType type) { return make<SetItemNode>(type); }
    bool init(SettingCellType type);

    SettingCellType getSettingCellType() const { return option_.type; }
    bool isCurrentSpeed() const { return option_.isCurrent(); }

    /// The chosen and the unchosen look.
    void showOnSp() { pill_->showChosen(true); }
    void showOffSp() { pill_->showChosen(false); }
    void hiddenOnSp() { pill_->hidePill(true); }
    void hiddenOffSp() { pill_->hidePill(false); }

    void onExit() override;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    bool isReachableAt(Point world) const;
    void selected();
    void unselected();

    SpeedOption option_{};
    OptionPill* pill_ = nullptr;
    bool isTracking_ = false;
    bool isPressed_ = false;  ///< until the finger leaves the button
};
