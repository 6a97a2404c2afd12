/*
 * Shows either how many wins are still missing or the offer of a spin with a tick box. A press
 * draws the prize first, then turns the wheel by a chain of actions ending in stopSpinDone, where
 * the base class takes over with the reveal and the payment. The other ways to stop replace that
 * chain in mid-turn, aim at the same drawn prize and act only while stage_ is landing.
 */
#include "themes/wheels/GameOverSpinLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "themes/wheels/SpinHelpLayer.h"
#include "themes/wheels/WheelButton.h"
#include "themes/wheels/WheelItem.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kHelpDelay = 0.4f;
constexpr float kDegreesPerSecond = 540;
constexpr float kFullSpeedTurns = 2;
constexpr float kLastTurnSeconds = 1.2f;
constexpr int kOneWandSegment = 2;

}  // namespace

bool GameOverSpinLayer::init()
{
    if (!RewardWheelLayer::init({.name = "GameOverSpinLayer",
                                 .ring = "AlertLayer/GameOverSpinLightBG.png",
                                 .createItem = GameOverSpinItem::create,
                                 .createButton = GameOverBtnItem::create,
                                 .doubledEvent = "Video_GameOver_LuckySpinx2",
                                 .segmentRadius = 210,
                                 .lightScale = 0.9f,
                                 .prizeEntranceSeconds = 0.35f,
                                 .prizeEntranceEase = backOut}))
        return false;
    setLayerAnimation(kQVAlertAnimationDrop);
    bgNode_->addChildAt(loopingEffect(kGameAnimationGameOverSpinLight, "GameOverSpinLight"), wheel_->getPosition(), 4);
    // While wins are missing, no main button, description or tick box is made, so stage_ stays
    // idle and no spin can start.
    if (const int wins = gameUser()->checkCanShowGameOverSpinLayer(); wins > 0)
        showWinsNeeded(wins);
    else
        showSpinOffer();
    return true;
}

void GameOverSpinLayer::showWinsNeeded(int wins)
{
    constexpr float kSize = 48;
    const bool isOne = wins == 1;
    Node* sentence =
        rowOf({boldLabel("GameOver_SpinEnable", kSize), isOne ? nullptr : plainLabel(std::to_string(wins), kSize),
               boldLabel(isOne ? "GameOver_SpinEnable1" : "GameOver_SpinEnable2", kSize)},
              resNumber(12), 420);
    bgNode_->addChildAt(sentence, belowTop(visibleSize_, 1030), 3);
}

void GameOverSpinLayer::showSpinOffer()
{
    description_ = bgNode_->addChildAt(boldLabel("GameOver_SpinDes2", 44, 700), belowTop(visibleSize_, 975), 3);
    addMainButton([this] { btnItemAction(); });
    addCheckBox();
}

void GameOverSpinLayer::addCheckBox()
{
    Sprite* box = Sprite::createWithFrame(frameName("gouBg.png"));
    tick_ = box->addChildAt(Sprite::createWithFrame(frameName("gou.png")), box->getContentCenter());
    tick_->setVisible(!gameUser()->getAutoGameOverSpin());
    QVLabel* words = boldLabel("GameOver_SpinTips", 40, 560);
    words->setOpacity(204);
    Node* face = rowOf({box, words}, resNumber(14));
    checkBox_ = menu_->addChildAt(QVMenuItemNormalSprite::create(face, [this] { noLongerAppearItem(); }),
                                  belowTop(visibleSize_, 1200));
}

void GameOverSpinLayer::noLongerAppearItem()
{
    if (!acceptPress())
        return;
    // The tick shows the opposite of the stored setting, so its state before the flip is the value
    // to store: a visible tick stores true and then disappears.
    gameUser()->setAutoGameOverSpin(tick_->isVisible());
    tick_->setVisible(!tick_->isVisible());
}

void GameOverSpinLayer::onEnterTransitionDidFinish()
{
    if (gameUser()->getDidSpinHelpLayer())
        return;
    gameUser()->setDidSpinHelpLayer(true);
    // Holds back the spin button until the help is up; otherwise a press within the 0.4 seconds
    // would let the help drop over a turning wheel.
    isHelpPending_ = true;
    runAfter(kHelpDelay, [this] { showSpinHelpLayer(); });
}

void GameOverSpinLayer::showSpinHelpLayer()
{
    isHelpPending_ = false;
    if (!getChildByTag(SpinHelpLayer::kTag))
        SpinHelpLayer::create()->showInNode(this);
}

void GameOverSpinLayer::btnItemAction()
{
    if (isHelpPending_ || stage_ != Stage::idle)
        return;
    playSoundEffect(kSoundEffectButton);
    gameUser()->setDidStopSpin(true);
    QVFirebaseHelper::firebaseEvents("GameOverSpinLayer_Stop");
    hideMainButtons();
    description_->setVisible(false);
    checkBox_->setVisible(false);
    startSpinAction();
}

void GameOverSpinLayer::startSpinAction()
{
    stage_ = Stage::landing;
    layerIsLock();
    // Whole turns plus the landing rotation, counted from a wheel at 0. For a landing rotation of
    // 90 this is 810 degrees in 1.5 seconds, then 360 in 1.2, ending at 1170: three turns and 90.
    const float atFullSpeed = kFullSpeedTurns * 360 + drawPrize();
    wheel_->runAction(sequence(rotateBy(atFullSpeed / kDegreesPerSecond, atFullSpeed),
                               sineOut(rotateBy(kLastTurnSeconds, 360)), call([this] { stopSpinDone(); })));
}

// The way is forward, above 0 and at most 360, for landing rotations from 0 to below 360. With the
// prize at 45 and the wheel at 460, the remainder is 100, ahead is -55 and the result 305.
float GameOverSpinLayer::degreesToPrize() const
{
    const float ahead = landingRotation(bonusIndex_) - std::fmod(wheel_->getRotation(), 360.0f);
    return ahead > 0 ? ahead : ahead + 360;
}

// A spin may be driven by actions or by a scheduled update. Both must end before a new motion
// starts, or two would turn the wheel at once.
void GameOverSpinLayer::haltWheel()
{
    wheel_->stopAllActions();
    wheel_->unscheduleAll();
}

bool GameOverSpinLayer::stopSpinByVideo()
{
    if (stage_ != Stage::landing || stopVideo_)
        return false;
    addStopVideo("", "");
    // The spin has been used, so its prize is due however the video ends.
    stopVideo_->terms().onAbandoned = [this] { stopSpinAction(); };
    if (!stopVideo_->start())
        return false;
    // Comes after the successful start, so that a video that fails to start leaves the running
    // spin to finish by itself.
    haltWheel();
    wheel_->runAction(spinForever(360 / kDegreesPerSecond));
    return true;
}

void GameOverSpinLayer::stopSpinAction()
{
    if (stage_ != Stage::landing)
        return;
    haltWheel();
    wheel_->runAction(sequence(sineOut(rotateBy(1.5f, 360 + degreesToPrize())), call([this] { stopSpinDone(); })));
}

void GameOverSpinLayer::stopSpinByFrames()
{
    if (stage_ != Stage::landing)
        return;
    haltWheel();
    spinRemain_ = kFullSpeedTurns * 360 + degreesToPrize();
    wheel_->schedule("updateSpinRotation", 0, [this] { updateSpinRotation(); });
}

void GameOverSpinLayer::updateSpinRotation()
{
    // Above 630 degrees left, the speed climbs by 0.25 a frame up to 9. Below, it is capped by the
    // square of the share left, so 315 degrees allow 2.25. Without the crawl the steps would
    // shrink faster than the distance and never reach its end.
    constexpr float kTopSpeed = 9, kAcceleration = 0.25f, kCrawl = 0.3f, kBrakingDegrees = 630;
    const float left = spinRemain_ / kBrakingDegrees;
    spinSpeed_ = left > 1 ? std::min(kTopSpeed, spinSpeed_ + kAcceleration)
                          : std::max(kCrawl, std::min(spinSpeed_, kTopSpeed * left * left));
    spinRemain_ -= spinSpeed_;
    wheel_->setRotation(wheel_->getRotation() + spinSpeed_);
    if (spinRemain_ > 0)
        return;
    wheel_->unscheduleAll();
    stopSpinDone();
}

// Wands of any amount show the picture from segment 2, whichever segment won; the prize label
// gives the amount.
Sprite* GameOverSpinLayer::createPrizeIcon() const
{
    if (getbIsGold())
        return RewardWheelLayer::createPrizeIcon();
    Sprite* wand = Sprite::createWithFrame(items_[kOneWandSegment]->getIconFramName());
    wand->setRotation(20);
    return wand;
}

void GameOverSpinLayer::layerDismiss()
{
    if (auto* help = getChildByTag<SpinHelpLayer>(SpinHelpLayer::kTag))
        help->dismiss();
    else
        dismiss();
}
