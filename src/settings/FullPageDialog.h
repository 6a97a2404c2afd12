#pragma once

#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

/// A dialog that fills the window: a title bar with a cross, and the page below it.
class FullPageDialog : public QVAlertLayer {
protected:
    bool initPage(const std::string& titleKey, MenuCallback close);
    /// What the title bar and the screen's cut-out leave, from the window's bottom.
    Size pageSize() const;
    /// A vertical list that stands on the window's bottom edge.
    QVScrollLayer* addList(float height);
    /// Sizes its content, to no less than the view, and shows the top.
    static void setListHeight(QVScrollLayer* list, float contentHeight);

private:
    Sprite* getBgSprite() override { return nullptr; }
};
