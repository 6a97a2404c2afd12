/*
 * Keeps a video button breathing around a base scale of its own. Changes of scale, enabling and
 * releasing go through startRepeatForeverAction(), which stops the old breath, restores the scale
 * and starts anew only if the button is enabled and has a pulse delay.
 */
#include "dialogs/result/GameOverAdItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/GameUser.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/effects/Squash.h"

namespace {

constexpr int kBreathTag = 1;

}  // namespace

bool GameOverAdItem::init(Node* face, const std::string& badgeFrame, MenuCallback callback, float pulseDelay)
{
    multiple_ = GameUser::getGameOverAdMultiple();
    pulseDelay_ = pulseDelay;
    if (!badgeFrame.empty()) {
        const Point corner = face->getContentSize().at(kAnchorBottomRight) + resPoint({-7, 7});
        face->addChildAt(Sprite::createWithFrame(badgeFrame), corner)->setAnchorPoint(kAnchorBottomRight);
    }
    return VideoButton::init(face, std::move(callback));
}

Node* GameOverAdItem::createLoadingSign() const
{
    Sprite* wheel = Sprite::createWithFrame("CommonResources/LoadingIcon_white.png");
    wheel->runAction(spinForever(3.5f));
    return rowOf({wheel, boldLabel("Loading_Btn", 64, 500)}, resNumber(14));
}

void GameOverAdItem::setBaseScale(float scale)
{
    baseScale_ = scale;
    startRepeatForeverAction();
}

void GameOverAdItem::setEnabled(bool enabled)
{
    VideoButton::setEnabled(enabled);
    startRepeatForeverAction();
}

void GameOverAdItem::selected()
{
    MenuItemSprite::selected();
    // The pressed scale is relative to the base, so a smaller button shrinks in proportion.
    holdStill(kPressedScale * baseScale_);
}

void GameOverAdItem::unselected()
{
    MenuItemSprite::unselected();
    startRepeatForeverAction();
}

void GameOverAdItem::holdStill(float scale)
{
    // The breath must stop first, or it would go on changing the scale set next.
    stopActionsByTag(kBreathTag);
    setScale(scale);
}

void GameOverAdItem::startRepeatForeverAction()
{
    holdStill(baseScale_);
    if (pulseDelay_ <= 0 || !isEnabled())
        return;
    // The delay grows slowly: a pulseDelay_ of 1 waits 0.5 s between breaths, and 3.3 waits 0.615
    // s.
    Action* breath = sequence(delay(0.5f + (pulseDelay_ - 1) * 0.05f), squash(baseScale_));
    runAction(repeatForever(breath), kBreathTag);
}
