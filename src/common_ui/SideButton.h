#pragma once

#include "engine/Engine.h"

/// A small round button at the edge of the home screen or the table. It shrinks under the finger and can wear a mark.
class SideButton : public MenuItemSprite {
public:
    /// The red mark near the top right corner.
    virtual void showNewSprite();
    virtual void hiddenNewSprite();
    bool isShowingNewSprite() const { return newMark_ && newMark_->isVisible(); }

    void selected() override;
    void unselected() override;

protected:
    bool initWithFace(Node* face, MenuCallback callback);
    bool initOnPlate(MenuCallback callback);
    /// Shows the mark, which is made from that frame on first use.
    Sprite* showMark(const std::string& frame);

    /// Makes a node squash and stretch now and then, for attention. A second start changes nothing.
    static void startWobble(Node* node);
    static void stopWobble(Node* node);
    /// A wheel of fortune's turning, for ever.
    static Action* turnLikeAWheel();

    Sprite* newMark_ = nullptr;
    /// Where the mark's centre stands, as fractions of the button's size.
    Point markPlace_{0.8f, 0.85f};
};
