#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class BackgroundPreview;

/// One background over the whole window, with the player's cards on it. "Use" applies it, owned or not.
class ThemesPreviewLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1012;

    static ThemesPreviewLayer* create(int background) { return make<ThemesPreviewLayer>(background); }
    bool init(int background);

    int alertLayerTag() override { return kTag; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    void loadResources();
    void addCards();
    void addButtons();
    void closItemAction();
    void setItemAction();

    int backgroundId_ = 0;
    BackgroundPreview* background_ = nullptr;
};
