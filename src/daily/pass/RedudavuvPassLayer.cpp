/*
 * Builds the pass screen and runs its claims and its lock. `init()` reads the season into
 * `level_`, lets `repairProgress()` settle it and only then creates the rows, whose locked state
 * depends on it. Once the opening animation is over, `didShowActionDone()` starts either the guide
 * or the counting of held keys. Rows call `claimFreeReward()` or `requestVideo()`; the end of a
 * video comes back through the offer's callbacks to `endVideo()`, which pays `watchingRow_`.
 * `layerIsLock()` and `layerIsUnlock()` bracket the stretches in which taps must not interfere.
 */
#include "daily/pass/RedudavuvPassLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/HintSprite.h"
#include "common_ui/RewardedVideoOffer.h"
#include "common_ui/TimePlate.h"
#include "daily/pass/PassKeyBar.h"
#include "daily/pass/PassPieces.h"
#include "daily/pass/RedudavuvPassHelpLayer.h"
#include "daily/pass/RedudavuvPassItemNode.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

using Track = RedudavuvPassItemNode::Track;

constexpr char kCategory[] = "RedudavuvPassLayer";

// Art pixels.
constexpr float kHeaderHeight = 450;
// The bar takes up the lowest part of the header, so its middle lies 450 - 120 / 2 = 390 art
// pixels below the top.
constexpr float kMenuBarHeight = 120;
constexpr float kSpaceBelowRows = 60;

}  // namespace

// Building

bool RedudavuvPassLayer::init()
{
    loadResources();
    // Without season data the screen fails before the base layer is set up, so `showGuide()` can
    // use `passData_` untested.
    passData_ = activityData()->getRedudavuvPassData();
    if (!passData_ || !QVAlertLayer::init())
        return false;
    isGuidePending_ = !passData_->getDisplayAllBonus();
    seasonEnd_ = activityData()->getActivityTime();
    level_ = activityData()->getCurLv();
    // May raise `level_`, so it has to run before `addList()` compares each row's level with it.
    repairProgress();

    // The order counts: `addProgressLine()` takes its place from a row, and `refreshKeyBar()`
    // writes to the bar that `addHeader()` made.
    addHeader();
    addList();
    addProgressLine();
    addVideoOffer();
    refreshKeyBar();
    return true;
}

void RedudavuvPassLayer::addHeader()
{
    // Within `bgNode_` the backdrop lies at -1, the list at 1, the header art at 2 and the parts
    // on its bar at 3. The guide goes over them all at 100.
    auto* background = bgNode_->addChildAt(NineSlice::createWithFrame(passFrame("bg")), visibleSize_.center(), -1);
    background->setContentSize(visibleSize_);

    Sprite* scenery =
        bgNode_->addChildAt(Sprite::create("AlertLayer/RedudavuvPassLayerTopBG.webp"), visibleSize_.at(kAnchorTop), 2);
    scenery->setAnchorPoint(kAnchorTop);
    // Stretches the picture to the screen's width; the lower bound of 1 keeps a picture of no
    // width from dividing by zero.
    scenery->setScale(visibleSize_.width / std::max(scenery->getContentSize().width, 1.0f));
    bgNode_->addChildAt(boldLabel("Pass_Title", 60, 400, {154, 40, 5}), belowTop(visibleSize_, 258), 2);

    const Point bar = belowTop(visibleSize_, kHeaderHeight - kMenuBarHeight / 2);
    bgNode_->addChildAt(passSprite("menuBG"), bar, 2)->setScale(1.6f);
    keyBar_ = bgNode_->addChildAt(PassKeyBar::create(), bar - resPoint({146, 0}), 3);
    bgNode_->addChildAt(TimePlate::create(seasonEnd_, passFrame("timeBG"), TimePlate::kSmallLook),
                        bar + resPoint({236, 0}), 3);

    const Point corners = belowTop(visibleSize_, 58) - Point{0, QVGameCommon::getiPhoneXFringeHeight()};
    const auto addCornerButton = [&](const char* picture, float side, void (RedudavuvPassLayer::*action)()) {
        const auto press = [this, action] {
            playSoundEffect(kSoundEffectButton);
            (this->*action)();
        };
        menu_->addChildAt(pictureButton(passFrame(picture), press), corners + resPoint({side * 326, 0}));
    };
    addCornerButton("help", -1, &RedudavuvPassLayer::showRedudavuvPassHelpLayer);
    addCornerButton("closeRed", 1, &RedudavuvPassLayer::layerDismiss);
}

Size RedudavuvPassLayer::getScrollBonusSize() const
{
    return {visibleSize_.width, visibleSize_.height - resNumber(kHeaderHeight)};
}

void RedudavuvPassLayer::addList()
{
    const Size view = getScrollBonusSize();
    list_ = bgNode_->addChild(QVScrollLayer::createList(view, kQVScrollLayerStyleVertical), 1);
    list_->setSwallowTouches(false);
    // Starts as the height of the whole content, then serves as the upper edge of the next row
    // while the loop works downwards from level 1.
    float top = resNumber((kPassTopLevel - 1) * RedudavuvPassItemNode::kHeight +
                          RedudavuvPassItemNode::kTopLevelHeight + kSpaceBelowRows);
    list_->setContentSize({view.width, top});

    for (int level = 1; level <= kPassTopLevel; ++level) {
        auto* row = RedudavuvPassItemNode::create(level, level > level_, this);
        const float height = row->getContentSize().height;
        // The z-order falls as the level rises, so where neighbours overlap, the upper row covers
        // the lower one. With 30 levels it would run from 59 down to 30.
        rows_.push_back(list_->addChildAt(row, {view.width / 2, top - height / 2}, 2 * kPassTopLevel - level));
        top -= height;
    }
    // Opens with the middle of the row before the player's level at the top edge. At levels 0 and
    // 1 there is no such row, and the list starts at its very top.
    const Node* before = rowOfLevel(level_ - 1);
    list_->setContentOffset(offsetForTop(before ? before->getPositionY() : list_->getContentSize().height));
    // The delegate is set only after the first offset, so the first check of what is in sight is
    // called by hand.
    list_->setDelegate(this);
    updateItemVisable();
}

void RedudavuvPassLayer::addProgressLine()
{
    progressLine_ = list_->addChildAt(Node::create(), getLineAnimationPos(level_), 1000);
    progressLine_->addChild(loopingEffect(kGameAnimationPassFx, "loop_fx"));
    progressLine_->addChild(passSprite("line"))->setScale(1.6f);
}

// The list

RedudavuvPassItemNode* RedudavuvPassLayer::rowOfLevel(int level) const
{
    // Levels count from 1 and `rows_` from 0. `addList()` asks for level -1 when `level_` is 0,
    // and that gives null as well.
    return level >= 1 && level <= std::ssize(rows_) ? rows_[level - 1] : nullptr;
}

Point RedudavuvPassLayer::getLineAnimationPos(int level) const
{
    const RedudavuvPassItemNode* row = rowOfLevel(level);
    return {visibleSize_.width / 2, row ? row->getLinPosY() : list_->getContentSize().height + 3};
}

Point RedudavuvPassLayer::offsetForTop(float y) const
{
    const float view = list_->getBoundSize().height;
    // The height is held between the view's and the content's. With a view of 1000 and content of
    // 3000, a y of 2500 gives -1500, a y of 400 gives 0 (the list's bottom) and a y of 4000 gives
    // -2000 (its top).
    return {0, view - std::max(view, std::min(y, list_->getContentSize().height))};
}

void RedudavuvPassLayer::updateItemVisable()
{
    // The offset is negative when scrolled up from the bottom, so its negation is the lower edge
    // of the visible part: -1500 with a view of 1000 shows 1500 to 2500.
    const Rect inSight{-list_->getContentOffset(), list_->getBoundSize()};
    for (Node* row : rows_)
        row->setVisible(row->getBoundingBox().intersects(inSight));
}

// Coming and going

void RedudavuvPassLayer::didShowActionDone()
{
    QVAlertLayer::didShowActionDone();
    if (isGuidePending_)
        showGuide();
    else
        countHeldKeys();
}

void RedudavuvPassLayer::layerIsLock()
{
    QVAlertLayer::layerIsLock();
    setLocked(true);
}

void RedudavuvPassLayer::layerIsUnlock()
{
    QVAlertLayer::layerIsUnlock();
    setLocked(false);
}

void RedudavuvPassLayer::setLocked(bool locked)
{
    // A flag and not a count: a single unlock clears it, however many locks came before.
    isLocked_ = locked;
    list_->setTouchEnabled(!locked);
    for (RedudavuvPassItemNode* row : rows_)
        row->setTouchEnable(!locked);
}

void RedudavuvPassLayer::layerDismiss()
{
    if (isBusy() || isLocked_)
        return;
    if (auto* help = getChildByTag<QVAlertLayer>(kDefaultTag))
        return help->dismiss();
    reportMenuItem(kCodeClosed);
    dismiss();
}

void RedudavuvPassLayer::showRedudavuvPassHelpLayer()
{
    if (!getChildByTag(kDefaultTag))
        RedudavuvPassHelpLayer::create()->showInNode(this);
}

void RedudavuvPassLayer::showTipsText()
{
    HintSprite::showHintSpriteActionAutoText("Pass_Tips", 0.1f, this, resNumber(600));
}

// Claims

bool RedudavuvPassLayer::isSeasonSettled() const
{
    // The end time is compared with the one read in `init()`, so a change of season shows even
    // when the state is not the ended one.
    return activityData()->getActivity2State() == kActivityStateEnded ||
           activityData()->getActivityTime() != seasonEnd_;
}

bool RedudavuvPassLayer::leaveSettledSeason()
{
    // Its end has put the free rewards aside already: claiming one here would pay it twice.
    if (!isSeasonSettled())
        return false;
    // The guide claims while the screen is locked, and `layerDismiss()` does nothing during a
    // lock, so the lock must go first.
    layerIsUnlock();
    layerDismiss();
    return true;
}

void RedudavuvPassLayer::claimFreeReward(RedudavuvPassItemNode* row)
{
    if (leaveSettledSeason())
        return;
    row->showClaimBonusAction(Track::free);
    // With the guide open, the row that has just paid is the guide's own copy, and the row in the
    // list still has to be ticked off.
    if (guide_)
        guideFreeBtn();
}

void RedudavuvPassLayer::addVideoOffer()
{
    video_ = addChild(RewardedVideoOffer::create({
        .completedEvent = "Video_RedudavuvPass",
        .onReady = [this](bool ready) { checkRefreshView(ready); },
        .onReward = [this] { endVideo(true); },
        .onAbandoned = [this] { endVideo(false); },
        .levelEvent = kCategory,
    }));
}

void RedudavuvPassLayer::requestVideo(RedudavuvPassItemNode* row)
{
    if (video_->isUnderWay() || leaveSettledSeason())
        return;
    // Set before `start()`, so that a report of no video ready finds the row to switch to its
    // loading look.
    requestingRow_ = row;
    if (video_->start())
        touchAdItemVideoAdsCompleted(row);
}

void RedudavuvPassLayer::touchAdItemVideoAdsCompleted(RedudavuvPassItemNode* row)
{
    QVFirebaseHelper::firebaseEvents(kCategory, "Video_Press");
    watchingRow_ = row;
    layerIsLock();
}

void RedudavuvPassLayer::endVideo(bool completed)
{
    video_->rearm();
    // Taking the row out leaves null behind, so a second end of the same video pays nothing.
    RedudavuvPassItemNode* row = std::exchange(watchingRow_, nullptr);
    if (!row)
        return;
    if (completed)
        row->videoAdsCompleted();
    layerIsUnlock();
    video_->checkRefreshView();
}

void RedudavuvPassLayer::checkRefreshView(bool ready)
{
    // The two directions differ: "not ready" touches only the row that asked last, while "ready"
    // brings back the button on every row still loading.
    if (!ready && requestingRow_)
        requestingRow_->showLodingBtn();
    for (RedudavuvPassItemNode* row : rows_) {
        if (ready && row->isShowAdLoading())
            row->showAdBtn();
    }
}
