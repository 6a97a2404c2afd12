#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// A box, a tick and a caption. A press only calls back: its owner sets the tick.
class QVCheckBoxBtn : public QVMenuItemNormalSprite {
public:
    /// The common sheet must be loaded. The font size is in art pixels.
    static QVCheckBoxBtn* create(MenuCallback callback, const std::string& textKey, int fontSize)
    {
        return make<QVCheckBoxBtn>(std::move(callback), textKey, fontSize);
    }
    bool init(MenuCallback callback, const std::string& textKey, int fontSize);

    /// Whether the tick shows.
    bool getIsSelected() const { return tick_->isVisible(); }
    void showSelected() { tick_->setVisible(true); }
    void hiddenSelected() { tick_->setVisible(false); }

private:
    Sprite* tick_ = nullptr;
};
