#include "themes/wheels/WheelButton.h"

#include "common_ui/Buttons.h"

namespace {

constexpr float kAttention = 15;

}  // namespace

bool WheelButton::init(const std::string& key, const std::string& icon, bool small, MenuCallback callback)
{
    key_ = key;
    icon_ = icon;
    isSmall_ = small;
    return QVMenuItemNormalSprite::init(faceFor(small ? kBtnVideo : kBtnTap), std::move(callback), kAttention);
}

Node* WheelButton::faceFor(BtnType look) const
{
    const char* frame = isSmall_ ? kGreenButtonSmall : kGreenButtonMid;
    return look == kBtnVideo ? buttonFace(frame, "LuckySpinLayer_Btn_ClaimX2", 49, kVideoIcon)
                             : buttonFace(frame, key_, 76, icon_);
}

void WheelButton::checkBtnState(BtnType look)
{
    stopRepeatForeverAction();
    setLoading(look == kBtnLoading);
    if (look == kBtnLoading)
        return;
    setNormalImage(faceFor(look));
    startRepeatForeverAction();
}

void WheelButton::showAction(Node* button)
{
    button->setVisible(true);
    button->setScale(0);
    button->runAction(sequence(sineOut(scaleTo(0.2f, 1.1f)), sineIn(scaleTo(0.2f, 1))));
}

WheelButton* GameOverBtnItem::create(MenuCallback callback, bool small)
{
    return make<GameOverBtnItem>("GameOverSpinSpin", "", small, std::move(callback));
}

WheelButton* LuckyBtnItem::create(MenuCallback callback, bool small)
{
    return make<LuckyBtnItem>("LuckySpinLayer_Btn_tap", kVideoIcon, small, std::move(callback));
}
