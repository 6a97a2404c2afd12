/*
 * Runs a result from its opening to its single settlement. A page starts held, and the end of the
 * daily panel or a timer releases it. The double is granted at once when free, or by the video's
 * callbacks; then the figure counts up and the dialog leaves by itself. The ways out meet in
 * settle(), which pays an open daily box and the second share once, before the delegate is told
 * and the dialog goes.
 */
#include "dialogs/result/ResultDialog.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/RewardedVideoOffer.h"
#include "dialogs/result/DailyWinHelpLayer.h"
#include "dialogs/result/DailyWinLayer.h"
#include "dialogs/result/DailyWinPanel.h"
#include "dialogs/result/GameOverAdItem.h"
#include "model/GameData.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/FishData.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kButtonFadeTime = 0.5f;
constexpr float kCountUpDelay = 0.3f;
constexpr float kCountUpStepTime = 0.015f;

void fadeInAfter(Node* node, float wait)
{
    // The node is made invisible at once, or it would stand in full view until the wait is over.
    node->setOpacity(0);
    node->runAction(sequence(delay(wait), fadeIn(kButtonFadeTime)));
}

/// A new player's first win is rewarded with the aquarium.
void switchToOceanIfDue()
{
    if (!gameUser()->checkAutoOceanBg())
        return;
    gameUser()->setGameBgID(kFishbowlFishMap);
    notifications().post(kGameBgDidChanged);
}

}  // namespace

// Both are defined here because the header only declares the types held by its RefPtr members, and
// this file has them complete.
ResultDialog::ResultDialog() = default;
ResultDialog::~ResultDialog() = default;

// Building

bool ResultDialog::init(GameData* deal, const std::string& category, const std::string& levelEvent)
{
    addSpriteFramesWithFile("AlertLayer/GameOverLayer.plist");
    if (!deal || !QVAlertLayer::init())
        return false;
    deal_ = deal;
    category_ = category;
    // Read once at the opening. grantDouble() changes the profile's flag later, but this dialog
    // must go on treating its own offer as it was shown.
    needsVideo_ = gameUser()->getGameOVerAdDidShow();
    gameUser()->addShowGameOverNum();
    gameUser()->setGameSucceed(true);
    setLayerAnimation(kQVAlertAnimationNone);
    // Needs category_, and must run for each result, since acceptsInput() reads video_ even where
    // no button is shown.
    addVideoOffer(levelEvent);
    return true;
}

void ResultDialog::addVideoOffer(const std::string& levelEvent)
{
    RewardedVideoOffer::Terms terms{.category = category_, .levelEvent = levelEvent};
    terms.onReady = [this](bool ready) {
        // The offer exists before the button does, so videoItem_ may still be null. A free double
        // doesn't depend on a loaded video and ignores the state.
        if (videoItem_ && needsVideo_)
            videoItem_->setLoading(!ready);
    };
    terms.onCompleted = [this] {
        QVFirebaseHelper::firebaseEvents("Video_GameOver", videoItem_->getMultiple());
        grantDouble();
    };
    terms.onReward = [this] { videoAdsCompletedAction(); };
    video_ = RewardedVideoOffer::create(std::move(terms));
}

Size ResultDialog::alertLayerBackgroundContentSize()
{
    return resSize({768, 1280});
}

Point ResultDialog::getBackgroundPos()
{
    return windowCenter() - resPoint({0, 0}, {0, 20});
}

Point ResultDialog::onPage(float standard, float tall) const
{
    return visibleSize_.at(kAnchorTop) - resPoint({0, standard}, {0, tall});
}

void ResultDialog::addRow(Node* row, Point place, float wait)
{
    // The scale is read before it is enlarged, so a row with a scale of 0.9 starts at 1.62 and
    // comes to rest at 0.9 again.
    const float restingScale = row->getScale();
    bgNode_->addChildAt(row, place, 1);
    row->setOpacity(0);
    row->setScale(1.8f * restingScale);
    row->runAction(sequence(delay(wait), spawn(fadeIn(0.2f), scaleTo(0.2f, restingScale))));
}

void ResultDialog::showVideoItemSprite(Point place, float wait)
{
    switchToOceanIfDue();
    addChild(video_);
    videoItem_ = menu_->addChildAt(createVideoItem([this] { videoItemAction(); }, needsVideo_, wait + 2), place);
    videoItem_->setBaseScale(isTallLayout() ? 1 : 0.95f);
    fadeInAfter(videoItem_, wait);
    QVFirebaseHelper::firebaseEvents(category_, "VideoDisplay");

    // The pointing finger is only for the free double.
    if (needsVideo_)
        return;
    finger_ = bgNode_->addChildAt(loopingEffect(kGameAnimationFinger, "idle", 0.85f),
                                  {0.7f * visibleSize_.width, place.y}, 10);
    if (finger_)
        fadeInAfter(finger_, wait + kRowInterval);
}

Node* ResultDialog::getButtonSprite()
{
    return buttonFace(kGreenButtonSmall, "GameOver_Ok", 64);
}

void ResultDialog::addOkButton(Point place, float wait)
{
    MenuItem* ok = QVMenuItemNormalSprite::create(getButtonSprite(), [this] { closeItemAction(); });
    fadeInAfter(menu_->addChildAt(ok, place), wait);
}

void ResultDialog::releaseAfter(float wait)
{
    // The added fade time makes the release fall together with the end of the OK button's fade-in.
    runAfter(wait + kButtonFadeTime, [this] { isHeld_ = false; });
}

// The day's wins

void ResultDialog::showDailyWinPanel(float wait, bool countsAsWin)
{
    const DailyWinPanel::Listener listener{
        .onFilled = [this] { isHeld_ = false; },
        .onBoxOpened = [this](int gold, int wands) { showDailyWinLayer(gold, wands); },
        .onHelp = [this] { onDailyHelpAction(); },
    };
    // With the wins past the last milestone there is no panel and thus no callback to end the
    // hold; without the timer the page would stay locked.
    if (!addChild(DailyWinPanel::create(wait, countsAsWin, listener), 5))
        releaseAfter(wait);
}

void ResultDialog::showDailyWinLayer(int gold, int wands)
{
    // The box layer guards itself while it opens, so the result can be released before it is
    // shown.
    isHeld_ = false;
    DailyWinLayer::create(gold, wands)->showInNode(this);
}

void ResultDialog::onDailyHelpAction()
{
    // The tag keeps a second press from stacking another help layer on the first.
    if (!acceptsInput() || getChildByTag(DailyWinHelpLayer::kTag))
        return;
    playSoundEffect(kSoundEffectButton);
    DailyWinHelpLayer::create()->showInNode(this);
}

// Doubling

bool ResultDialog::acceptsInput() const
{
    return !isHeld_ && !isSettled_ && !video_->isUnderWay();
}

void ResultDialog::videoItemAction()
{
    if (!acceptsInput())
        return;
    playSoundEffect(kSoundEffectButton);
    removeAndClear(finger_);
    // The exchange stands first so that hasPressed_ is set on whatever result this is, and the
    // event is sent at most once per dialog.
    if (!std::exchange(hasPressed_, true) && gameUser()->getShowGameOverNum() == 1)
        QVFirebaseHelper::firebaseEvents(category_, "Video_First");

    if (needsVideo_) {
        // From here the callbacks set in addVideoOffer() carry on; the steps below are the free
        // path.
        video_->start();
        return;
    }
    grantDouble();
    QVFirebaseHelper::firebaseEvents(category_, "x10_Press");
    videoAdsCompletedAction();
}

void ResultDialog::grantDouble()
{
    // Only marks the reward as doubled; settle() pays it. The hold keeps other input out until the
    // count-up has ended and the dialog leaves.
    isDoubled_ = true;
    isHeld_ = true;
    layerIsLock();
    gameUser()->addGameOverAdOfDayNum();
    gameUser()->setGameOVerAdDidShow(true);
}

void ResultDialog::videoAdsCompletedAction()
{
    runAfter(showMultipleLabelChange(), [this] { startGoldBonusAction(); });
}

float ResultDialog::showMultipleLabelChange()
{
    // The figure sits inside a row, so its centre goes through world coordinates to reach the
    // space of bgNode_.
    const Point middle = bgNode_->convertToNodeSpace(figure_->getWorldBox().center());
    bgNode_->addChildAt(passingEffect(kGameAnimationGoldChange, "active", 1.2f), middle, 10);

    const auto showStep = [this](float step) {
        figure_->setText(countUpText(static_cast<int>(step), videoItem_->getMultiple()));
    };
    figure_->runAction(scaleTo(0.2f, 1.2f));
    Action* count = tween(kCountUpSteps * kCountUpStepTime, 0, kCountUpSteps, showStep);
    // The returned time is 0.3 + 40 * 0.015 + 0.015 = 0.915 s, and the caller leaves after it, so
    // the final figure has been shown by then.
    return runAction(sequence(delay(kCountUpDelay), count, delay(kCountUpStepTime)))->getDuration();
}

// Leaving

void ResultDialog::closeItemAction()
{
    if (!acceptsInput())
        return;
    // Help is looked for first, and one press closes one layer; the result itself closes only when
    // neither is found.
    for (const int tag : {DailyWinHelpLayer::kTag, kDefaultTag}) {
        if (auto* above = getChildByTag<QVAlertLayer>(tag))
            return above->dismiss();
    }
    closeLayerDismiss();
}

bool ResultDialog::closeLayerDismiss()
{
    if (!acceptsInput())
        return false;
    playSoundEffect(kSoundEffectButton);
    startGoldBonusAction();
    return true;
}

bool ResultDialog::settle()
{
    // Sets the mark and tests the old one in one step, so a repeated call pays nothing.
    if (std::exchange(isSettled_, true))
        return false;
    layerIsLock();
    // The back key can leave while the box is still opening, when its own dismiss() would refuse.
    // payAtOnce() doesn't look at that state, and adds nothing if the box was already claimed.
    if (auto* box = getChildByTag<DailyWinLayer>(kDefaultTag))
        box->payAtOnce();
    if (isDoubled_)
        payDouble();
    return true;
}

void ResultDialog::startGoldBonusAction()
{
    // Also stops this path during the short pause after newDealItemAction(), which has settled
    // already and reports by itself.
    if (!settle())
        return;
    reportDismiss();
    dismiss();
}
