/*
 * Plays two tagged animations on the button's own scale: an endless idle loop, and a short wobble
 * at a press. selected() clears both tags, because both animations change the same scale, and then
 * runs the wobble, whose last step calls idle() to start the loop afresh.
 */
#include "toolkit/widgets/QVMenuItemSprite.h"

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

namespace {

constexpr int kWobbleTag = 30;
constexpr int kIdleTag = 31;

struct WobbleStep {
    float seconds;
    float scale;
};
constexpr WobbleStep kWobble[] = {{0.05f, 0.92f}, {0.05f, 1.04f}, {0.08f, 0.93f}, {0.08f, 1.02f},
                                  {0.08f, 0.95f}, {0.08f, 1.02f}, {0.08f, 0.97f}, {0.08f, 1.0f}};

}  // namespace

bool QVMenuItemSprite::init(Node* normal, Node* pressed, Node* disabled, MenuCallback callback, ItemsAction idleAction)
{
    if (!MenuItemSprite::init(normal, pressed, disabled, std::move(callback)))
        return false;
    idleAction_ = idleAction;
    idle();
    return true;
}

void QVMenuItemSprite::slowlyScaleAction()
{
    // A round takes 0.2 + 6 * 0.3 = 2 seconds. idleAction_ is left as it was, so the wobble of the
    // next press leads back to the usual loop.
    constexpr float kStep = 0.3f;
    idleWith(sequence(delay(0.2f), scaleTo(kStep, 1.02f, 1.03f), scaleTo(kStep, 1.04f, 1.02f),
                      scaleTo(kStep, 1.06f, 1.01f), scaleTo(kStep, 1.04f, 1.02f), scaleTo(kStep, 1.02f, 0.98f),
                      scaleTo(kStep, 1.0f)));
}

void QVMenuItemSprite::selected()
{
    MenuItemSprite::selected();
    stopActionsByTag(kIdleTag);
    stopActionsByTag(kWobbleTag);
    runAction(sequence(wobble(), call([this] { idle(); })), kWobbleTag);
    if (delegate_)
        delegate_->menuItemDidSelect(this);
}

void QVMenuItemSprite::unselected()
{
    MenuItemSprite::unselected();
    if (delegate_)
        delegate_->menuItemDidUnselect(this);
}

void QVMenuItemSprite::idle()
{
    idleWith(idleAction_ == kItemsActionAttention ? QVMenuItemNormalSprite::attentionRound(1)
                                                  : sequence(scaleTo(0.4f, 0.9f), scaleTo(0.4f, 1.0f)));
}

void QVMenuItemSprite::idleWith(Action* round)
{
    // The loop has no end of its own: unless the old one is stopped, two would pull at the scale.
    stopActionsByTag(kIdleTag);
    runAction(repeatForever(round), kIdleTag);
}

Action* QVMenuItemSprite::wobble() const
{
    // The wobble is relative to the pressed face: at a scale of 0.5 the first step goes to 0.5 *
    // 0.92 = 0.46, and the last back to 0.5.
    const float rest = getSelectedImage() ? getSelectedImage()->getScale() : 1;
    RefVector<Action> steps;
    for (const auto& [seconds, scale] : kWobble)
        steps.push_back(scaleTo(seconds, rest * scale));
    return sequence(std::move(steps));
}
