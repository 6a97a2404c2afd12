#pragma once

#include "common_ui/FeatureButton.h"

class HomeSpinItemDelegate {
public:
    /// The spin event has ended.
    virtual void homeSpinItemDelegate_TimeOver() = 0;

protected:
    ~HomeSpinItemDelegate() = default;
};

/// The way to the spin event's wheel: a ring around it fills with the wins towards the next spin.
class HomeSpinItem : public FeatureButton {
public:
    /// A win that has not been flown in yet does not show.
    static HomeSpinItem* create(MenuCallback callback) { return make<HomeSpinItem>(std::move(callback)); }
    bool init(MenuCallback callback);

    HomeSpinItemDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HomeSpinItemDelegate* delegate) { delegate_ = delegate; }

    /// Flies the last win in. Returns the seconds to wait; 0 when there is none.
    float showAddAction();
    /// Shows the profile's count at once.
    void updateNum();
    void stopUpdateCoolTime();

    void selected() override;
    void unselected() override;

private:
    void showWins(int wins, float fillSeconds = 0);
    void didAddActionDone();
    void updateCoolTime();

    HomeSpinItemDelegate* delegate_ = nullptr;
    Node* wheel_ = nullptr;
    ProgressBar* ring_ = nullptr;
};
