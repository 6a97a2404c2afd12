#pragma once

#include "themes/screen/ThemesLayerDelegate.h"
#include "toolkit/widgets/QVAlertLayer.h"

class ThemesLayer : public QVAlertLayer {
public:
    static ThemesLayer* create(bool fromTable);
    ThemesLayerDelegate* getThemesLayerDelegate() const;
    void setThemesLayerDelegate(ThemesLayerDelegate* delegate);

private:
    Sprite* getBgSprite() override;
};
