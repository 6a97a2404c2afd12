#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// The one-off invitation to look at the aquarium background.
class ThemesGuideLayer : public QVAlertLayer {
public:
    /// "View" was pressed: the opener closes the guide and opens the preview.
    static constexpr int kCodePreview = 1;

    static ThemesGuideLayer* create() { return make<ThemesGuideLayer>(); }
    bool init();

    bool getIsDidPreview() const { return isDidPreview_; }
    void setIsDidPreview(bool didPreview) { isDidPreview_ = didPreview; }

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG670x640.png"); }
    void closItemAction();
    void previewItemAction();

    bool isAnswered_ = false;
    bool isDidPreview_ = false;
};
