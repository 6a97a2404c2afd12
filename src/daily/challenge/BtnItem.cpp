/*
 * Adds a breathing pulse to the video button. A press or a loading spinner stops the pulse, and
 * release or the end of loading starts it again.
 */
#include "daily/challenge/BtnItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"

namespace {

// Indexed by type minus `kBtnItemBegin`, so the order must follow the enum.
constexpr const char* kTexts[] = {"DailyChallenge_Begin_Btn", "DailyChallenge_Again_Btn", "DailyChallenge_Unlock_Btn"};

}  // namespace

bool BtnItem::init(BtnItemType type, MenuCallback callback)
{
    if (type < kBtnItemBegin || type > kBtnItemUnlock)
        return false;
    type_ = type;
    const char* icon = type == kBtnItemUnlock ? kVideoIcon : "";
    return VideoButton::init(buttonFace(kGreenButtonMid, kTexts[type - kBtnItemBegin], 66, icon), std::move(callback));
}

void BtnItem::showBreatheAction()
{
    // Puts the scale back to 1 first, so repeated calls neither stack pulses nor start from a
    // half-grown size.
    stopBreatheAction();
    runAction(repeatForever(pulse(1.1f, 0.6f, 0.6f)));
}

void BtnItem::stopBreatheAction()
{
    // Ends every action on the button, not just the pulse.
    stopAllActions();
    setScale(1);
}

void BtnItem::showLoadingSprite()
{
    stopBreatheAction();
    showLoding();
}

void BtnItem::hiddenLoadingSprite()
{
    hillLoding();
    showBreatheAction();
}

void BtnItem::selected()
{
    stopBreatheAction();
    VideoButton::selected();
}

void BtnItem::unselected()
{
    VideoButton::unselected();
    showBreatheAction();
}
