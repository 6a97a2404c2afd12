/*
 * Gives a button its pressed look and an optional repeating squash that calls for attention.
 * Pressing stops the squash, letting go starts it afresh, and activation stops it. The pulse is a
 * separate action that these stops leave running.
 */
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

#include "toolkit/widgets/effects/Squash.h"

namespace {

constexpr Color kPressedGray{128, 128, 128};
constexpr float kFirstAttentionPause = 0.15f;
constexpr float kAttentionStagger = 0.05f;

}  // namespace

bool QVMenuItemNormalSprite::init(Node* normal, MenuCallback callback, float attentionIndex, bool pulse)
{
    if (!init(normal, nullptr, std::move(callback), attentionIndex))
        return false;
    if (pulse)
        runAction(repeatForever(sequence(scaleTo(0.6f, 1.2f), scaleTo(0.6f, 1.0f))));
    return true;
}

bool QVMenuItemNormalSprite::init(Node* normal, Node* disabled, MenuCallback callback, float attentionIndex)
{
    if (!MenuItemSprite::init(normal, nullptr, disabled, std::move(callback)))
        return false;
    // Lets the grey set by showPressed() pass on to the child nodes.
    setCascadeColorEnabled(true);
    attentionIndex_ = attentionIndex;
    startRepeatForeverAction();
    return true;
}

// The pause belongs to the round and repeats with it: index 1 waits 0.15 seconds, index 3 waits
// 0.25.
Action* QVMenuItemNormalSprite::attentionRound(float attentionIndex)
{
    return sequence(delay(kFirstAttentionPause + kAttentionStagger * (attentionIndex - 1)), squash());
}

void QVMenuItemNormalSprite::startRepeatForeverAction()
{
    if (attentionIndex_ <= 0)
        return;
    // Without this, a second start would leave two squashes running and only the later one could
    // be stopped.
    stopRepeatForeverAction();
    attentionAction_ = runAction(repeatForever(attentionRound(attentionIndex_)));
}

void QVMenuItemNormalSprite::stopRepeatForeverAction()
{
    if (attentionAction_)
        stopAction(std::exchange(attentionAction_, nullptr));
}

void QVMenuItemNormalSprite::selected()
{
    MenuItemSprite::selected();
    // The squash also sets the button's scale, so it has to end before the pressed scale is
    // applied.
    stopRepeatForeverAction();
    showPressed(true);
}

void QVMenuItemNormalSprite::unselected()
{
    MenuItemSprite::unselected();
    showPressed(false);
    startRepeatForeverAction();
}

void QVMenuItemNormalSprite::activate()
{
    MenuItemSprite::activate();
    stopRepeatForeverAction();
}

void QVMenuItemNormalSprite::showPressed(bool pressed)
{
    if (selectedChange_ == kItemsSelectedChangeScale)
        setScale(pressed ? kPressedScale : 1);
    else if (selectedChange_ == kItemsSelectedChangeGray)
        setColor(pressed ? kPressedGray : kWhite);
}
