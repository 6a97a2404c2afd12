#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// A dialog that answers once: after the first press that counts, its buttons and the back key do nothing.
class LatchedDialog : public QVAlertLayer {
public:
    /// Closes without a sound, unless a button has been pressed.
    void layerDismiss();
    void onBackKey() override { layerDismiss(); }

    /// Closes at once or, while it is still opening, as soon as it stands. A plain `dismiss` would be lost then.
    void dismissWhenShown();

protected:
    static constexpr char kSmallPanel[] = "AlertLayer/BG670x640.png";
    static constexpr char kLargePanel[] = "AlertLayer/BG680x920.png";

    /// The title and the cross.
    void addTitleBar(const std::string& titleKey);

    bool isLatched() const { return isLatched_; }
    /// Latches and clicks. False when the dialog has answered already.
    bool acceptPress();
    void reportPress(int code);
    void closItemAction();

    void didShowActionDone() override;

private:
    bool isLatched_ = false;
    bool leavesWhenShown_ = false;
};
