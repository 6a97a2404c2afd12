/*
 * Turns held keys into levels and runs the first-open guide. `countHeldKeys()` locks the screen,
 * then `checkUpdateLevel()` and `showUpdateLevelAction()` call each other through timers, one
 * level per round, until the keys run out, the top is reached or the season is settled.
 * `updateLevelEnd()` then animates the gained rows together and unlocks. Each round stores its
 * result before its animation starts, so the saved data never waits for the display. The guide
 * comes before the counting and hands over to it when its reward is claimed.
 */
#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "daily/pass/PassKeyBar.h"
#include "daily/pass/PassPieces.h"
#include "daily/pass/RedudavuvPassItemNode.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/Counting.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

using Track = RedudavuvPassItemNode::Track;

// Time for a whole bar; a partial count takes the share that its total has of the need.
constexpr float kFullBarTime = 0.6f;
constexpr float kLevelCountTime = 0.12f;
constexpr float kLevelUpTime = 0.4f;
constexpr float kRowTime = 0.5f;
// Shorter than `kRowTime`, so a row opens while its stretch of the line is still filling.
constexpr float kUnlockLag = 0.3f;
/// The levels below this one are in view at the top of the list.
constexpr int kFirstScrolledLevel = 3;
constexpr float kGuideFadeTime = 0.25f;

int levelAfter(int level)
{
    // At the top level this stays at the top, so the key bar goes on showing the last level's
    // need.
    return std::min(level + 1, kPassTopLevel);
}

int getPassNeedNumOfLv(int level)
{
    return DataCfg::getRedudavuvPassCfg(level).keysNeeded;
}

int keysForLevelAfter(int level)
{
    return getPassNeedNumOfLv(levelAfter(level));
}

/// Its origin is the tip of its tail.
Node* guideBubble()
{
    Node* node = Node::create();
    Sprite* tail = node->addChild(passSprite("guideTi"), 1);
    tail->setAnchorPoint(kAnchorBottom);
    // The box begins 6 art pixels below the tail's upper edge, so the two overlap and leave no
    // gap.
    auto* bubble = node->addChildAt(NineSlice::createWithFrame(passFrame("guideBg")),
                                    {resNumber(70), tail->getContentSize().height - resNumber(6)});
    bubble->setAnchorPoint(kAnchorBottom);
    bubble->setContentSize(resSize({440, 160}));
    bubble->addChildAt(paragraph("Pass_Guide2", 42, {400, 140}, {24, 96, 150}), bubble->getContentCenter());
    return node;
}

}  // namespace

// Keys into levels

void RedudavuvPassLayer::repairProgress()
{
    // Progress counts from the current level, not from the start of the season. At level 2 with 25
    // keys and needs of 10 and 12, it becomes level 4 with 3 keys left, if level 5 needs more than
    // 3.
    int progress = activityData()->getActivityProgress();
    while (level_ < kPassTopLevel && progress >= keysForLevelAfter(level_))
        progress -= keysForLevelAfter(level_++);
    activityData()->setCurLv(level_);
    // At the top the progress is set to the full need, as `checkUpdateLevel()` does on arrival, so
    // the bar shows full.
    activityData()->setActivityProgress(level_ == kPassTopLevel ? keysForLevelAfter(level_) : progress);
}

void RedudavuvPassLayer::refreshKeyBar()
{
    keyBar_->showKeys(activityData()->getActivityProgress(), keysForLevelAfter(level_));
    updateTopLvNum();
}

void RedudavuvPassLayer::updateTopLvNum()
{
    keyBar_->showNextLevel(levelAfter(level_));
}

void RedudavuvPassLayer::countHeldKeys()
{
    if (activityData()->getActivityMonetaryNum() > 0 && level_ < kPassTopLevel) {
        // Locks only when there is something to count, because `updateLevelEnd()` at the end of
        // the chain is what unlocks.
        layerIsLock();
        checkUpdateLevel();
    }
}

void RedudavuvPassLayer::checkUpdateLevel()
{
    // Tested again in each round, since the season can end between two timers; its data is then
    // left alone and the rows gained so far still play.
    if (level_ == kPassTopLevel || isSeasonSettled())
        return updateLevelEnd();
    ActivityData2* season = activityData();
    const int need = keysForLevelAfter(level_);
    const int progress = season->getActivityProgress();
    const int total = countPlus(progress, season->getActivityMonetaryNum());
    // With a need of 10, progress 4 and 3 held keys, 7 becomes the progress and the bar counts for
    // 0.6 * 7 / 10 = 0.42 seconds.
    if (total < need) {
        season->setActivityProgress(total);
        season->setActivityMonetaryNum(0);
        const float seconds = kFullBarTime * static_cast<float>(total) / static_cast<float>(need);
        keyBar_->countKeys(progress, total, need, seconds);
        runAfter(2 * seconds, [this] { updateLevelEnd(); });
        return;
    }

    // With a need of 10, progress 4 and 20 held keys, the level rises, the progress restarts at 0
    // and 14 keys stay held for the next round. On reaching the top the surplus is dropped. `need`
    // was read before the level rose, so the bar still fills to the old goal.
    ++levelUps_;
    season->setCurLv(++level_);
    const bool isTop = level_ == kPassTopLevel;
    season->setActivityMonetaryNum(isTop ? 0 : total - need);
    season->setActivityProgress(isTop ? need : 0);
    QVFirebaseHelper::firebaseEvents("RedudavuvPassLv", level_);
    keyBar_->countKeys(progress, need, need, kLevelCountTime);
    runAfter(2 * kLevelCountTime, [this] { showUpdateLevelAction(); });
}

void RedudavuvPassLayer::showUpdateLevelAction()
{
    playSoundEffect(kSoundEffectCollectionBonus);
    keyBar_->celebrate(levelAfter(level_));
    runAfter(kLevelUpTime, [this] { checkUpdateLevel(); });
}

void RedudavuvPassLayer::updateLevelEnd()
{
    refreshKeyBar();
    // Resets the count of gained levels, so that a later run animates only its own rows.
    const int startLevel = level_ - std::exchange(levelUps_, 0);
    float seconds = 0;
    for (int level = startLevel + 1; level <= level_; ++level, seconds += kRowTime) {
        RedudavuvPassItemNode* row = rowOfLevel(level);
        runAfter(seconds, [row] { row->showProgressAction(kRowTime); });
        runAfter(seconds + kUnlockLag, [row] { row->showLockAction(); });
    }

    // From the top of the list, the scroll lets the line come into the middle first.
    const bool scrolls = level_ > startLevel && level_ >= kFirstScrolledLevel;
    // Going from level 0 to 3 takes 1.5 seconds: the scroll starts after 0.5 and lasts 1.0, ending
    // together with the line. From level 2 on, it starts at once.
    const float scrollLag = startLevel < kFirstScrolledLevel - 1 ? kRowTime : 0;
    if (scrolls)
        runAfter(scrollLag, [this, time = seconds - scrollLag] { scrollLayerMoveAction(time); });
    progressLine_->runAction(moveTo(seconds, getLineAnimationPos(level_)));
    runAfter(seconds, [this, scrolls] {
        layerIsUnlock();
        // The flag is cleared only by a run that scrolls, so after a short first run the help
        // still waits for a later one.
        if (scrolls && std::exchange(isGuidePending_, false))
            showRedudavuvPassHelpLayer();
    });
}

void RedudavuvPassLayer::scrollLayerMoveAction(float seconds)
{
    const Point goal = offsetForTop(rowOfLevel(level_)->getScrollLayerY());
    list_->runAction(tween(seconds, list_->getContentOffset().y, goal.y, [this](float y) {
        list_->setContentOffset({0, y});
        updateItemVisable();
    }));
}

// The first opening

void RedudavuvPassLayer::showGuide()
{
    // Stored before anything is shown, so the guide is not offered again even when it is skipped
    // below.
    passData_->setDisplayAllBonus(true);
    const RedudavuvPassItemNode* first = rowOfLevel(1);
    // A restored profile may have nothing here to point at.
    if (first->getCell(Track::free)->getState() != PassRewardCell::State::open)
        return countHeldKeys();

    // Freezes the list and the rows in it. The guide's copy is not in `rows_`, so it gets its
    // touch separately, once the fade-in is done.
    layerIsLock();
    // Comes before the copy and the bubble are placed, because both take their positions from the
    // first row.
    list_->scrollToTop();
    guide_ = bgNode_->addChild(Node::create(visibleSize_), 100);
    guide_->addChild(ColorLayer::create(kBlack.withAlpha(180)));
    auto* row = guide_->addChildAt(RedudavuvPassItemNode::createGuide(1, this),
                                   guide_->convertToNodeSpace(first->getWorldPosition()));
    const Point cell = first->getFreeBtnPos(guide_);
    guide_->addChildAt(guideBubble(), cell + resPoint({0, 92}));
    guide_->addChildAt(loopingEffect(kGameAnimationFinger), cell + resPoint({60, -96}));
    guide_->setOpacity(0);
    guide_->runAction(sequence(fadeIn(kGuideFadeTime), call([row] { row->setTouchEnable(true); })));
}

void RedudavuvPassLayer::guideFreeBtn()
{
    // The copy has paid already; the list's row only changes its look.
    rowOfLevel(1)->showGuideClaimBonusAction();
    std::exchange(guide_, nullptr)->runAction(sequence(fadeOut(kGuideFadeTime), removeSelf()));
    // Unlocks before counting, since `countHeldKeys()` sets a lock of its own only if keys are
    // held.
    layerIsUnlock();
    countHeldKeys();
}
