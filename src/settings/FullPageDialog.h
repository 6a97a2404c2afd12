#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// A dialog that fills the window: a title bar with a cross, and the page below it.
class FullPageDialog : public QVAlertLayer {
protected:
    bool initPage(const std::string& titleKey, MenuCallback close);
    /// What the title bar and the screen's cut-out leave, from the window's bottom.
    Size pageSize() const;

private:
    Sprite* getBgSprite() override { return nullptr; }
};
