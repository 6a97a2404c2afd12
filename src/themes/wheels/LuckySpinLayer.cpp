/*
 * Turns the wheel from the moment the dialog opens, with one per-frame update for both phases. The
 * prize is drawn before the first turn, and until spinRemain_ has a value the wheel speeds up and
 * then cruises. The watched video calls stopSpinAction, which sets that value, and the same update
 * then brakes until stopSpinDone reveals the prize.
 */
#include "themes/wheels/LuckySpinLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "model/GameConfig.h"
#include "platform/QVFirebaseHelper.h"
#include "themes/wheels/WheelButton.h"
#include "themes/wheels/WheelItem.h"

namespace {

constexpr char kCategory[] = "LuckySpinLayer";
constexpr char kSpinTimer[] = "updateSpinRotation";

// In degrees a frame.
constexpr float kTopSpeed = 4.5f;
constexpr float kAcceleration = 0.1f;
constexpr float kCrawl = 1;
/// While slowing down, each frame turns at most this share of what is left.
constexpr float kBraking = 1.0f / 70;

}  // namespace

bool LuckySpinLayer::init(bool fromGame)
{
    if (!RewardWheelLayer::init({.name = "LuckySpinLayer",
                                 .ring = "AlertLayer/LuckySpinLightBG.png",
                                 .createItem = SpinItem::create,
                                 .createButton = LuckyBtnItem::create,
                                 .doubledEvent = "Video_LuckySpinx2",
                                 .segmentRadius = 200,
                                 .lightScale = 0.625f,
                                 .prizeEntranceSeconds = 0.25f,
                                 .prizeEntranceEase = sineOut}))
        return false;
    fromGame_ = fromGame;
    addMainButton([this] { btnItemAction(); });
    // The video's readiness sets the look of the main button, so that button must exist first; the
    // update started next reads stopVideo_ in its first frame.
    addStopVideo(kCategory, eventValue("Video_Press"));
    startSpinAction();
    QVFirebaseHelper::firebaseEvents(kCategory, eventValue("DisPlay"));
    return true;
}

void LuckySpinLayer::startSpinAction()
{
    stage_ = Stage::spinning;
    drawPrize();
    bgNode_->addChildAt(loopingEffect(kGameAnimationLuckySpinFireFlower, "LuckySpin_FireFlower",
                                      GameConfig::sharedGameConfig()->getAnimationScale()),
                        wheel_->getPosition(), 1);
    schedule(kSpinTimer, 0, [this] { updateSpinRotation(); });
}

void LuckySpinLayer::updateSpinRotation()
{
    if (spinRemain_) {
        // Braking sets in once a seventieth of the rest is below the current speed: at 4.5 that is
        // 315 degrees, and 140 degrees left allow 2. The crawl of 1 takes over below 70 degrees,
        // so that the rest does reach 0.
        spinSpeed_ = std::max(kCrawl, std::min(*spinRemain_ * kBraking, spinSpeed_));
        *spinRemain_ -= spinSpeed_;
        if (*spinRemain_ <= 0) {
            unschedule(kSpinTimer);
            return stopSpinDone();
        }
    } else if (!stopVideo_->isUnderWay()) {
        // While the video is under way the speed is held, yet the wheel keeps turning below.
        spinSpeed_ = std::min(kTopSpeed, spinSpeed_ + kAcceleration);
    }
    wheel_->setRotation(std::fmod(wheel_->getRotation() + spinSpeed_, 360.0f));
}

void LuckySpinLayer::stopSpinAction()
{
    // At least one more whole turn.
    const float toPrize = landingRotation(bonusIndex_) - wheel_->getRotation();
    // The wheel's rotation is kept below 360. With the prize at 90 and the wheel at 200, toPrize
    // is -110 and the rest 610; the other way round it is 110 and 470.
    spinRemain_ = toPrize + (toPrize < 0 ? 720 : 360);
}

void LuckySpinLayer::btnItemAction()
{
    if (acceptPress() && stage_ == Stage::spinning)
        stopVideo_->start();
}

void LuckySpinLayer::prizeWillBeClaimed()
{
    QVFirebaseHelper::firebaseEvents(kCategory, eventValue("Haploid_Press"));
}

void LuckySpinLayer::prizeWillBeDoubled()
{
    doubleButton_->setEnabled(false);
    QVFirebaseHelper::firebaseEvents(kCategory, eventValue("Double_Press"));
}
