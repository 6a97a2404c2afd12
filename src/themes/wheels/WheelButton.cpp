/*
 * Gives the wheels' buttons their faces and swaps them as a video loads or becomes ready. faceFor
 * picks the face from the look and size, and checkBtnState replaces it and restarts the repeating
 * animation.
 */
#include "themes/wheels/WheelButton.h"

#include "common_ui/Buttons.h"

namespace {

constexpr float kAttention = 15;
// The doubling offer draws its video icon a little smaller, which leaves its words the room they need.
constexpr float kVideoIconScale = 0.84f;
constexpr float kVideoWordsWidth = 180;  // art pixels

}  // namespace

bool WheelButton::init(const std::string& key, const std::string& icon, bool small, MenuCallback callback)
{
    key_ = key;
    icon_ = icon;
    isSmall_ = small;
    // faceFor reads the three fields, so they must be set before this call.
    return QVMenuItemNormalSprite::init(faceFor(small ? kBtnVideo : kBtnTap), std::move(callback), kAttention);
}

Node* WheelButton::faceFor(BtnType look) const
{
    const char* frame = isSmall_ ? kGreenButtonSmall : kGreenButtonMid;
    return look == kBtnVideo ? videoFace(frame) : buttonFace(frame, key_, 76, icon_);
}

Node* WheelButton::videoFace(const char* frame)
{
    Sprite* icon = Sprite::createWithFrame(kVideoIcon);
    // The gap equals the width the icon loses: one 100 wide shrinks to 84 and leaves 16, so the
    // words start where the full icon would end.
    const float gap = icon->getContentSize().width * (1 - kVideoIconScale);
    icon->setScale(kVideoIconScale);
    return buttonFace(frame, rowOf({icon, boldLabel("LuckySpinLayer_Btn_ClaimX2", 49, kVideoWordsWidth)}, gap));
}

void WheelButton::checkBtnState(BtnType look)
{
    // Stopped in both cases, but while loading the old face stays and the animation is not
    // restarted.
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
