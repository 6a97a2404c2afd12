#pragma once

#include "engine/Engine.h"

/// How a button looks under the finger.
enum ItemsSelectedChange : int {
    kItemsSelectedChangeNone = 0,
    kItemsSelectedChangeScale = 1,
    kItemsSelectedChangeGray = 2,
};

/// The game's button: one picture, or any node, that shrinks while pressed and can call for attention.
///
///     menu_->addChildAt(QVMenuItemNormalSprite::create(Sprite::create("Close.png"), [this] { dismiss(); }), corner);
///
/// Pressing and attention set the button's own scale: to show it larger or smaller, scale a node inside its face.
class QVMenuItemNormalSprite : public MenuItemSprite {
public:
    static constexpr float kNoAttention = -1;
    static constexpr float kPressedScale = 0.92f;

    /// An `attentionIndex` above 0 repeats a squash and stretch until the button is tapped; buttons numbered 1, 2, 3
    /// ripple one after another. `pulse` swells and shrinks it for life.
    static QVMenuItemNormalSprite* create(Node* normal, MenuCallback callback, float attentionIndex = kNoAttention,
                                          bool pulse = false)
    {
        return make<QVMenuItemNormalSprite>(normal, std::move(callback), attentionIndex, pulse);
    }
    /// With a second face for while it is disabled.
    static QVMenuItemNormalSprite* create(Node* normal, Node* disabled, MenuCallback callback,
                                          float attentionIndex = kNoAttention)
    {
        return make<QVMenuItemNormalSprite>(normal, disabled, std::move(callback), attentionIndex);
    }
    /// A button that does nothing until it is given a callback.
    static QVMenuItemNormalSprite* create(Node* normal, float attentionIndex = kNoAttention, bool pulse = false)
    {
        return create(normal, MenuCallback(), attentionIndex, pulse);
    }
    bool init(Node* normal, MenuCallback callback, float attentionIndex = kNoAttention, bool pulse = false);
    bool init(Node* normal, Node* disabled, MenuCallback callback, float attentionIndex = kNoAttention);

    ItemsSelectedChange getSelectedChange() const { return selectedChange_; }
    void setSelectedChange(ItemsSelectedChange change) { selectedChange_ = change; }

    /// Starts or stops the call for attention.
    void startRepeatForeverAction();
    void stopRepeatForeverAction();
    /// One round of that call, with its pause.
    static Action* attentionRound(float attentionIndex);

    void selected() override;
    void unselected() override;
    void activate() override;

private:
    void showPressed(bool pressed);

    float attentionIndex_ = kNoAttention;
    RefPtr<Action> attentionAction_;
    ItemsSelectedChange selectedChange_ = kItemsSelectedChangeScale;
};
