#pragma once

#include "engine/Engine.h"

/// A guide's speech bubble. It stands above the node's position, with its tail pointing there.
class GuideSprite : public Node {
public:
    static GuideSprite* create() { return make<GuideSprite>(); }

    /// A new bubble that springs open after `wait`. An empty key changes nothing.
    void showText(const std::string& key, float wait);
    /// The bubble shrinks away; or goes at once.
    void hiddenTextAction();
    void hiddenText() { removeAndClear(bubble_); }
    /// Zero without a bubble.
    Size getTextBgContentSize() const { return bubble_ ? bubble_->getContentSize() : Size{}; }

private:
    void showTextBgSprite();

    Node* bubble_ = nullptr;
};
