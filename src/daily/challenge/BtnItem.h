#pragma once

#include "common_ui/VideoButton.h"
#include "profile/features/daily/DailyChItemData.h"

/// The button of the selected day: Begin, Again, or Unlock for a video.
class BtnItem : public VideoButton {
public:
    /// Null for an unknown type.
    static BtnItem* create(BtnItemType type, MenuCallback callback) { return make<BtnItem>(type, callback); }
    bool init(BtnItemType type, MenuCallback callback);

    BtnItemType getBtnItemType() const { return type_; }
    void showBreatheAction();
    void stopBreatheAction();
    /// It holds its breath while it waits for a video.
    void showLoadingSprite();
    void hiddenLoadingSprite();

    void selected() override;
    void unselected() override;

private:
    BtnItemType type_ = kBtnItemBegin;
};
