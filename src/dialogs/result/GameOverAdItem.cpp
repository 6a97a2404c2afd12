#include "dialogs/result/GameOverAdItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/GameUser.h"
#include "toolkit/core/resolution/QVRes.h"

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
    breathe();
}

void GameOverAdItem::setEnabled(bool enabled)
{
    VideoButton::setEnabled(enabled);
    breathe();
}

void GameOverAdItem::selected()
{
    MenuItemSprite::selected();
    holdStill(kPressedScale * baseScale_);
}

void GameOverAdItem::unselected()
{
    MenuItemSprite::unselected();
    breathe();
}

void GameOverAdItem::holdStill(float scale)
{
    stopActionsByTag(kBreathTag);
    setScale(scale);
}

void GameOverAdItem::breathe()
{
    holdStill(baseScale_);
    if (pulseDelay_ <= 0 || !isEnabled())
        return;
    const auto squash = [this](float seconds, float x, float y) { return scaleTo(seconds, x * baseScale_, y * baseScale_); };
    Action* breath = sequence(delay(0.5f + (pulseDelay_ - 1) * 0.05f), squash(0.2f, 1.08f, 1.05f), squash(0.1f, 0.96f, 0.93f),
                              squash(0.1f, 1.02f, 0.98f), squash(0.1f, 0.99f, 0.96f), squash(0.1f, 1, 1));
    runAction(repeatForever(breath), kBreathTag);
}
