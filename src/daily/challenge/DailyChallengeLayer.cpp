/*
 * Builds the calendar and handles its closing, box tips, day buttons and video unlock. `init`
 * makes the widgets first, then fills them for the selected month and looks for new solves. Tips,
 * play and unlock all act on `year_`, `month_` and `selectedDay_`. Requests to close pass through
 * `layerDismiss`, which can refuse them or close a child layer instead, so its callers cannot
 * assume that the calendar is going.
 */
#include "daily/challenge/DailyChallengeLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/RewardedVideoOffer.h"
#include "daily/BoxTip.h"
#include "daily/challenge/BtnItem.h"
#include "daily/challenge/ChallengeHelpLayer.h"
#include "daily/challenge/ChallengePage.h"
#include "daily/challenge/CupBtn.h"
#include "daily/challenge/MonthProgress.h"
#include "daily/challenge/TrophyRoomLayer.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kTextBandHeight = 64;  // the date and total's band, as drawn

// One picture serves both directions, mirrored for the right. The node's fixed size, not the
// arrow's, is the size of the face.
Node* arrowFace(bool pointsRight, int opacity)
{
    Node* face = Node::create(resSize({100, 96}));
    Sprite* arrow =
        face->addChildAt(Sprite::createWithFrame("DailyChallengeLayer/arrow_lef.png"), face->getContentCenter());
    arrow->setFlippedX(pointsRight);
    arrow->setOpacity(opacity);
    return face;
}

// Overwrites the present moment field by field down to the second, so the result does not depend
// on the hour of the call.
QVDate* startOfDay(int year, int month, int day)
{
    QVDate* date = QVDate::now();
    // From the first, so that no step rolls over into the next month.
    date->setDay(1);
    date->setYear(year);
    date->setMonth(month);
    date->setDay(day);
    date->setHour(0);
    date->setMinute(0);
    date->setSecond(0);
    return date;
}

}  // namespace

// Building

bool DailyChallengeLayer::init(bool afterFinish)
{
    loadResources();
    data_ = gameUser()->getDailyChallengeData();
    // Failing here lets the other methods use `data_` without a null check.
    if (!data_ || !QVAlertLayer::init())
        return false;

    addChallengePage(bgNode_, menu_, "DailyChallenge_Title", [this] { closItemAction(); });
    addMonthRow();
    addWeekdays();
    showProgressNode();
    addDayButtons();
    addVideoOffer();

    showSelectedMonth();
    checkNewSolves();
    // The tip for the next box appears at once only when no new solve is waiting to be shown.
    // `newSolves_` is therefore read after `checkNewSolves`.
    if (newSolves_ == 0)
        showTipNode(progress_->getNextBox(solvedCount_));
    QVFirebaseHelper::firebaseEvents(kCategory, afterFinish ? "DisPlay_Finish" : "DisPlay");
    return true;
}

Point DailyChallengeLayer::lineAt(float standard, float tall) const
{
    // The standard figures fill the shortest window; a cut-out presses them together.
    const float fullHeight = resNumber(1250, 1550);
    // In the standard layout a page 1000 art pixels high gives 1000 / 1250 = 0.8, so a line asked
    // for at 800 lies 640 below the band. The cap at 1 keeps a higher page from spreading the
    // lines; the spare room stays at the bottom.
    const float squeeze = std::min(1.0f, challengePageHeight() / fullHeight);
    return {visibleSize_.width / 2, challengePageHeight() - squeeze * resNumber(standard, tall)};
}

void DailyChallengeLayer::addMonthRow()
{
    // The row's centre is shifted right because the cup button stands at its left end.
    const Point middle = lineAt(76, 96) + resPoint({52, 0});
    bgNode_->addChildAt(Sprite::createWithFrame("DailyChallengeLayer/timeBg.png"), middle);
    monthTitle_ = bgNode_->addChildAt(Node::create(), middle);

    // The sign of `step` sets the arrow's side and direction, and its value is what `turnMonth`
    // gets. The callback copies it, since the parameter is gone by the time of a press.
    const auto addArrow = [&](int step) {
        auto* arrow = QVMenuItemNormalSprite::create(arrowFace(step > 0, 255), arrowFace(step > 0, 128),
                                                     [this, step] { turnMonth(step); });
        return menu_->addChildAt(arrow, middle + resPoint({255 * step, 0}));
    };
    leftArrow_ = addArrow(-1);
    rightArrow_ = addArrow(1);

    cupBtn_ = menu_->addChildAt(CupBtn::create([this] { cupBtnItemAction(); }), {resNumber(72), middle.y});
}

void DailyChallengeLayer::showProgressNode()
{
    const Point middle = lineAt(800, 990);
    bgNode_->addChildAt(Sprite::createWithFrame("DailyChallengeLayer/textBg.png"), middle)->setScale(1.6f);
    dateLine_ = bgNode_->addChildAt(Node::create(), {resNumber(40), middle.y});
    historyLine_ = bgNode_->addChildAt(Node::create(), {visibleSize_.width - resNumber(40), middle.y});

    progress_ = bgNode_->addChildAt(MonthProgress::create(), lineAt(965, 1200) + resPoint({18, 0}));
    // As a child of `bgNode_` the tip takes its target in that node's space, hence the conversion
    // in `showTipNode`. The high order draws it over its siblings.
    tip_ = bgNode_->addChild(BoxTip::create(), 100);
}

void DailyChallengeLayer::addDayButtons()
{
    for (BtnItemType type : {kBtnItemBegin, kBtnItemAgain, kBtnItemUnlock}) {
        BtnItem* button = BtnItem::create(type, [this, type] { btnItemAction(type); });
        // All three buttons lie on the same spot and would cover each other if shown together. The
        // index must match the one in `dayButton`.
        dayButtons_[type - kBtnItemBegin] = menu_->addChildAt(button, lineAt(1140, 1400));
    }
}

void DailyChallengeLayer::addVideoOffer()
{
    // The callbacks read the selected date when they run, not when the offer is made, so the
    // reward goes to the day selected at that moment.
    video_ = addChild(RewardedVideoOffer::create({
        .category = kCategory,
        .completedEvent = "Video_DailyChallenge",
        .onReady = [this](bool ready) { checkRefreshView(ready); },
        .onCompleted =
            [this] {
                gameUser()->setIsLockAd(true);
                QVFirebaseHelper::firebaseEvents(kCategory,
                                                 format("Video_Completed_%d_%d_%d", year_, month_, selectedDay_));
            },
        .onReward = [this] { videoAdsCompletedAction(); },
    }));
}

// Coming and going

void DailyChallengeLayer::didShowActionDone()
{
    QVAlertLayer::didShowActionDone();
    // The flag is the one that `ChallengeUnlockLayer` sets. It is cleared as soon as the help
    // opens, so closing the help early does not bring it back the next time.
    if (!gameUser()->getDidOpenChallengeUnlockLayer() || getChildByTag(ChallengeHelpLayer::kTag))
        return;
    ChallengeHelpLayer::create()->showInNode(this);
    gameUser()->setDidOpenChallengeUnlockLayer(false);
    gameUser()->setUserDataChanged(true);
}

void DailyChallengeLayer::layerIsUnlock()
{
    // Stay locked until the box has paid: leaving now would forfeit it.
    if (!isShowAddAction_)
        QVAlertLayer::layerIsUnlock();
}

void DailyChallengeLayer::layerDismiss()
{
    // Nothing closes during an animation or a video, not even a child layer.
    if (isBusy() || video_->isUnderWay())
        return;
    // One call closes one layer: the help if it is open, else the trophy room, and the calendar
    // only when neither is there.
    for (int tag : {ChallengeHelpLayer::kTag, TrophyRoomLayer::kTag}) {
        if (auto* child = getChildByTag<QVAlertLayer>(tag))
            return child->dismiss();
    }
    // Tested after the children, so that the help or the trophy room can still be closed while a
    // new solve waits for its pay.
    if (isShowAddAction_)
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
    progress_->runAction(fadeOut(0.25f));
    monthTitle_->runAction(fadeOut(0.25f));
}

void DailyChallengeLayer::closItemAction()
{
    layerDismiss();
    // `layerDismiss` may have refused, or closed only a child, so the code is sent only if the
    // calendar itself is on its way out.
    if (isDismissing_)
        reportMenuItem(kCodeClosed);
}

void DailyChallengeLayer::cupBtnItemAction()
{
    playSoundEffect(kSoundEffectButton);
    showTrophyRoomLayer();
}

void DailyChallengeLayer::showTrophyRoomLayer()
{
    if (getChildByTag(TrophyRoomLayer::kTag))
        return;
    if (TrophyRoomLayer* room = TrophyRoomLayer::create(kTrophyRoomFromChallenge, year_, month_)) {
        // The room opens on the month shown here, and as its delegate the calendar turns to a
        // month it sends back through `updateView`.
        room->setTrophyRoomLayerDelegate(this);
        room->showInNode(this);
    }
}

// The boxes' tips

bool DailyChallengeLayer::onTouchBegan(const Touch& touch)
{
    // A touch anywhere closes the open tip, and one on a box then opens that box's own. A box of 0
    // ends there, because `showTipNode` ignores it.
    tip_->close();
    showTipNode(progress_->getBoxAt(touch.location));
    return true;
}

void DailyChallengeLayer::showTipNode(int box)
{
    if (box == 0)
        return;
    const std::string cup = data_->getCupNameOfDate(year_, month_, progress_->getDaysForBox(box));
    // The tip points down at its box from above the text band, so the date and the total stay readable.
    const Point above = bgNode_->convertToNodeSpace(progress_->getBoxPosition(box)) + resPoint({0, 36});
    // `historyLine_` lies on the band's middle, so half the band's height above it is the top
    // edge. With that edge at 432, a point at 380 is lifted to 432 and one at 450 stays.
    const float bandTop = historyLine_->getPositionY() + resNumber(kTextBandHeight / 2);
    tip_->showAt({above.x, std::max(above.y, bandTop)}, {{Sprite::createWithFrame(kGoldIcon), 1.15f,
                                                          std::to_string(DailyChallengeData::getGoldNumOfIndex(box))},
                                                         {Sprite::create(cup), 0.58f, "x1"}});
    playSoundEffect(kSoundEffectButton);
}

// Playing

void DailyChallengeLayer::btnItemAction(BtnItemType type)
{
    playSoundEffect(kSoundEffectButton);
    // Begin and Again do nothing while a video is under way, because `layerDismiss` would refuse
    // and the day would start with the calendar still open.
    if (type == kBtnItemUnlock)
        video_->start();
    else if (challengeDelegate_ && !video_->isUnderWay())
        playSelectedDay(type == kBtnItemBegin ? "Begin_Press" : "Again_Press");
}

void DailyChallengeLayer::playSelectedDay(const char* event)
{
    const bool isToday = DailyChallengeData::isIntraday(year_, month_, selectedDay_);
    // Begin on the present day logs "Begin_Press_today", and on another day "Begin_Press".
    QVFirebaseHelper::firebaseEvents(kCategory, format(isToday ? "%s_today" : "%s", event));
    // Set before the delegate is called, so that it can already tell this closing from a plain
    // one.
    didPlay_ = true;
    data_->setLastDate(startOfDay(year_, month_, selectedDay_));
    layerDismiss();
    challengeDelegate_->dailyChallengeLayerDelegate_play(year_, month_, selectedDay_);
}

void DailyChallengeLayer::checkRefreshView(bool ready)
{
    BtnItem* unlock = dayButton(kBtnItemUnlock);
    // Hiding the spinner also restarts the breathing, and showing it stops that.
    ready ? unlock->hiddenLoadingSprite() : unlock->showLoadingSprite();
}

void DailyChallengeLayer::videoAdsCompletedAction()
{
    // The unlock is recorded first, so that `refreshUi` already runs on the new state.
    data_->setAdItemOfIndex(year_, month_, selectedDay_);
    video_->rearm();
    refreshUi();
}
