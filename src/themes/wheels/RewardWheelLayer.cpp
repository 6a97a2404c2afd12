/*
 * Builds the wheel, draws the prize by weight and decides when a press or a close may act. The
 * subclass's init passes a Design, adds its own buttons and later starts the wheel; drawPrize
 * fixes bonusIndex_, which each landing then aims at. The shared stage_ moves towards closing, and
 * the closing rules depend on it, so a step that earns or pays a prize must set it.
 */
#include "themes/wheels/RewardWheelLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVAdController.h"
#include "themes/wheels/WheelButton.h"
#include "themes/wheels/WheelItem.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// In art pixels: below the dialog's top, and above its foot.
constexpr float kTitleDepth = 140;
constexpr float kWheelDepth = 585;
constexpr float kButtonsHeight = 200;

}  // namespace

bool RewardWheelLayer::init(const Design& design)
{
    // The design comes first because the sheet, the frame names and the pictures below are all
    // built from its name.
    design_ = design;
    addSpriteFramesWithFile(format("AlertLayer/%s.plist", design.name));
    if (!QVAlertLayer::init())
        return false;
    if (!QVAdController::isVideoAdAvailable())
        QVAdController::prepareVideos();
    menu_->setZOrder(7);
    addTitle();
    // Creates wheel_, to which initBonusItems then attaches the segments.
    initContent();
    initBonusItems();
    return true;
}

Size RewardWheelLayer::alertLayerBackgroundContentSize()
{
    return resSize({768, 1280});
}

void RewardWheelLayer::addTitle()
{
    Sprite* band =
        bgNode_->addChildAt(Sprite::createWithFrame(frameName("titleBg.png")), belowTop(visibleSize_, kTitleDepth), 2);
    band->addChildAt(Sprite::createWithFrame(QVLanguageFitString::create(frameName("LuckySpin_Tiltle"))->getString()),
                     band->getContentSize().at({0.5f, 0.6f}));
    closeButton_ = menu_->addChildAt(pictureButton(frameName("close.png"), [this] { closeItemAction(); }),
                                     visibleSize_.at(kAnchorTopRight) - resPoint({57, 30}));
}

void RewardWheelLayer::initContent()
{
    const Point hub = belowTop(visibleSize_, kWheelDepth);
    const Sprite* ring = bgNode_->addChildAt(Sprite::create(design_.ring), hub, 2);
    wheel_ = bgNode_->addChildAt(Sprite::create(format("AlertLayer/%sBG.png", design_.name)), hub, 3);
    bgNode_->addChildAt(Sprite::createWithFrame(frameName("hub.png")), hub, 4);
    bgNode_
        ->addChildAt(Sprite::createWithFrame(frameName("spinCursor.png")),
                     hub + Point{0, ring->getContentSize().height / 2}, 6)
        ->setAnchorPoint({0.5f, 0.94f});
}

void RewardWheelLayer::initBonusItems()
{
    int weightSoFar = 0;
    for (int index = 0; index < kWheelSegmentCount; ++index) {
        const float angle = index * kSegmentDegrees;
        // The angle runs clockwise from the top, hence sine for x and cosine for y: 0 points up
        // and 90 to the right.
        const Point outwards{std::sin(radians(angle)), std::cos(radians(angle))};
        const Point place = wheel_->getContentCenter() + outwards * resNumber(design_.segmentRadius);
        WheelItem* item = items_[index] = wheel_->addChildAt(design_.createItem(index), place, 2);
        item->setRotation(angle);
        // The ranges follow each other without gaps, starting at 1: weights of 10 and 5 become 1
        // to 10 and 11 to 15.
        item->setWeightRange(weightSoFar + 1, weightSoFar + item->getWeight());
        weightSoFar = item->getEndNum();
    }
}

int RewardWheelLayer::segmentOfRoll(int roll) const
{
    const auto winner = std::ranges::find_if(items_, [roll](auto* item) { return item->checkInWeightRange(roll); });
    // A roll outside the ranges gives -1, which is no valid index into items_.
    return winner == items_.end() ? -1 : (*winner)->getIndex();
}

int RewardWheelLayer::getRandomBonus() const
{
    // The bounds come from the items themselves, so the weights need not add up to a fixed total.
    return segmentOfRoll(QVRandomHelper::randomIntBetween(items_.front()->getStartNum(), items_.back()->getEndNum()));
}

Point RewardWheelLayer::buttonPlace(float artPixelsFromMiddle) const
{
    return visibleSize_.at(kAnchorBottom) + resPoint({artPixelsFromMiddle, kButtonsHeight});
}

void RewardWheelLayer::addMainButton(MenuCallback callback)
{
    mainButton_ = menu_->addChildAt(design_.createButton(std::move(callback), false), buttonPlace(0));
}

void RewardWheelLayer::hideMainButtons()
{
    mainButton_->setVisible(false);
    closeButton_->setVisible(false);
}

float RewardWheelLayer::drawPrize()
{
    bonusIndex_ = getRandomBonus();
    return landingRotation(bonusIndex_);
}

void RewardWheelLayer::addStopVideo(const std::string& category, const std::string& pressAction)
{
    // Needs the main button, whose look follows the video's readiness. The subclass decides in
    // stopSpinAction how the wheel comes to rest.
    stopVideo_ = addChild(RewardedVideoOffer::create({
        .category = category,
        .pressAction = pressAction,
        .completedEvent = "Video_LuckySpin",
        .onReady = [this](bool ready) { checkRefreshView(ready); },
        .onCompleted = [this] { videoAdsCompleted(); },
        .onReward = [this] { stopSpinAction(); },
    }));
}

void RewardWheelLayer::checkRefreshView(bool ready)
{
    mainButton_->checkBtnState(ready ? kBtnTap : kBtnLoading);
}

void RewardWheelLayer::videoAdsCompleted()
{
    // From here the prize is earned: the landing stage makes dismiss ignore a close that would
    // lose it. The settling flag keeps presses out until showPrizeLight clears it.
    stage_ = Stage::landing;
    isSettling_ = true;
    layerIsLock();
    hideMainButtons();
}

bool RewardWheelLayer::isVideoUnderWay() const
{
    return (stopVideo_ && stopVideo_->isUnderWay()) || (doubleVideo_ && doubleVideo_->isUnderWay());
}

// Plays the click itself, so call it once for each press and only where the press is meant to act.
bool RewardWheelLayer::acceptPress()
{
    if (isSettling_ || isVideoUnderWay() || stage_ == Stage::doubling || stage_ == Stage::closing)
        return false;
    playSoundEffect(kSoundEffectButton);
    return true;
}

void RewardWheelLayer::closeItemAction()
{
    if (acceptPress())
        dismiss();
}

void RewardWheelLayer::dismiss()
{
    // Idle and spinning close without payment, as nothing has been earned yet, and a revealed
    // prize is paid on the way out. Landing, doubling and closing fall through both branches, so
    // the close is ignored.
    if (isBusy() || isVideoUnderWay())
        return;
    if (stage_ == Stage::revealed)
        payAndClose();
    else if (stage_ == Stage::idle || stage_ == Stage::spinning)
        QVAlertLayer::dismiss();
}
