/*
 * Pays out finished missions one at a time: icons of experience fly from a mission's row to the
 * bar, and a flight that ends on a full box opens that box in place of the list. finishNextMission
 * starts a flight, showGoldAnimation moves boxExp_ and the profile along with the icons, and
 * checkOpenBox decides whether a box interrupts the run. Closing the box leads back to
 * finishNextMission, and the dialog is dismissed when nothing is left. isAnimating_ keeps taps out
 * in between.
 */
#include "common_ui/Buttons.h"
#include "common_ui/RewardedVideoOffer.h"
#include "daily/BoxTip.h"
#include "daily/missions/DailyMissionItem.h"
#include "daily/missions/MissionBoxReward.h"
#include "daily/missions/MissionDialog.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kExpPerIcon = 10;
constexpr int kFlightZOrder = 10;
constexpr float kResumeDelay = 0.6f;
constexpr int kShadowBehindBox = 229;

/// From each icon of experience to the next, in steps of 30 points.
constexpr Point kScatter[] = {{0, 1},      {0.8f, -0.3f}, {-1, -0.4f},   {-0.5f, 0.3f}, {-0.2f, -0.2f},
                              {1, -0.15f}, {-1, -0.3f},   {1, -0.25f},   {0.6f, 0},     {-0.7f, -0.1f},
                              {-1, -0.2f}, {0.7f, -0.3f}, {0.6f, -0.3f}, {0.8f, 0.7f},  {0.4f, 0.3f}};

}  // namespace

// Experience

int MissionDialog::getEarnedExp() const
{
    int earned = 0;
    for (const auto& [slot, mission] : data_->getNowDayMissionDic()) {
        if (mission->getIsFinished())
            earned += DailyMissionData::getDailyMissionConfig(mission->getCfgId()).exp;
    }
    // boxExp_ stops at the same cap. Without it here, resumeFlight would go on finding experience
    // still owed and start one flight after another.
    return std::min(earned, DailyMissionData::kMaxBoxExp);
}

bool MissionDialog::finishNextMission()
{
    // Experience owed by missions already finished goes first. The short circuit lets only one
    // flight start, as both share the fields set by showAddExpAction.
    isAnimating_ = resumeFlight() || stampNextRow();
    return isAnimating_;
}

bool MissionDialog::resumeFlight()
{
    const auto finished = std::ranges::find_if(rows_, [](auto* row) { return row->getRecord()->getIsFinished(); });
    if (finished == rows_.end() || boxExp_ >= getEarnedExp())
        return false;
    // The flight carries what is missing to the next full box: if a box took 100, a bar at 130
    // would get 70. The finished row only serves as the place to start from.
    runAfter(kResumeDelay, [this, row = *finished] { showAddExpAction(row, kExpPerBox - boxExp_ % kExpPerBox); });
    return true;
}

bool MissionDialog::stampNextRow()
{
    // A mission is recorded as finished only when its turn comes, so one that never gets it is paid next time.
    const auto next = std::ranges::find_if(rows_, &DailyMissionItem::awaitsFinish);
    if (next == rows_.end())
        return false;
    runAfter((*next)->showFinishAction(), [this, row = *next] { showAddExpAction(row, row->getfcg().exp); });
    return true;
}

void MissionDialog::showAddExpAction(DailyMissionItem* row, int exp)
{
    // boxExp_ moves with each icon, so the starting value is kept for checkOpenBox. A flight that
    // adds nothing at the cap then opens no box again.
    expBeforeFlight_ = boxExp_;
    expAfterFlight_ = std::min(boxExp_ + exp, DailyMissionData::kMaxBoxExp);
    const Point start = bgNode_->convertToNodeSpace(row->getRewardPosition());
    // 30 points send three icons and 5 points still send one. The upper bound keeps the index
    // inside kScatter, so 200 points send 15.
    const int count = std::clamp<int>(exp / kExpPerIcon, 1, std::size(kScatter));
    Point place = start;
    for (int index = 0; index < count; ++index) {
        // The offsets add up: the first icon appears at (0, 30) from the start, the second at (24,
        // 21).
        place += kScatter[index] * 30;
        Sprite* icon = bgNode_->addChildAt(dress_.sprite("awardIcon"), place, kFlightZOrder);
        icon->setScale(0);
        icon->setOpacity(0);
        // With the waits below, each icon lands about 0.056 seconds after the one before. The
        // highest index must land last, because isLast closes the flight.
        const float lag = 0.02f * static_cast<float>(index);
        icon->runAction(
            sequence(delay(lag), spawn(fadeIn(0.15f), sineOut(scaleTo(0.15f, 0.6f))), delay(2 * lag + (0.3f - lag) / 5),
                     sineOut(moveBy(0.385f, resPoint({0, -80}))), call([this] { playSoundEffect(kSoundEffectGold); }),
                     sineIn(spawn(moveTo(0.55f, expIcon_->getPosition()), scaleTo(0.55f, 0.4f))),
                     call([this, row, isLast = index + 1 == count] { showGoldAnimation(row, isLast); }), removeSelf()));
    }
    raiseExpFigure(exp, start - Point{0, 5});
}

void MissionDialog::raiseExpFigure(int exp, Point start)
{
    Node* figure = bgNode_->addChildAt(amountFigure(exp), start, kFlightZOrder);
    figure->setScale(0);
    figure->setOpacity(0);
    figure->runAction(sequence(spawn(fadeIn(0.525f), scaleTo(0.525f, 1)), moveBy(0.44f, {0, 60}),
                               spawn(moveBy(0.22f, {0, 30}), fadeOut(0.22f)), removeSelf()));
}

void MissionDialog::showGoldAnimation(const DailyMissionItem* row, bool isLast)
{
    // The last icon brings whatever the others left over: of 25 points in two icons, the first
    // adds 10 and the second 15.
    boxExp_ = isLast ? expAfterFlight_ : std::min(boxExp_ + kExpPerIcon, expAfterFlight_);
    updateProgressTimes();
    if (!isLast)
        return recordExp(row);
    // The last step enters the profile together with its box: no save may hold one without the other.
    runAfter(0.2f, [this, row] {
        checkOpenBox();
        recordExp(row);
        // While a box is open the run pauses here, and awardItemFlyDone takes it up again.
        if (!reward_)
            finishNextMission();
    });
}

void MissionDialog::recordExp(const DailyMissionItem* row)
{
    // After midnight the row is yesterday's, and must not count towards the new day's boxes.
    if (data_->getDailyMissionDataItemOfIndex(row->getTag()) == row->getRecord())
        data_->addBoxExp(boxExp_ - data_->getBoxExp());
    if (dress_.savesProgress)
        DataSource::saveDataSource();
}

// The box

void MissionDialog::checkOpenBox()
{
    // With boxes of 100, a flight from 180 to 200 opens box 2.
    if (boxExp_ > expBeforeFlight_ && boxExp_ % kExpPerBox == 0)
        openBox(boxExp_ / kExpPerBox);
}

void MissionDialog::openBox(int box)
{
    playSoundEffect(kSoundEffectBoxDrop);
    hiddenTipNode();
    bgNode_->setVisible(false);
    // A fade still running would pull the shadow towards another opacity.
    shadowLayer_->stopAllActions();
    shadowLayer_->runAction(fadeTo(0.25f, kShadowBehindBox));

    const auto offerVideo = [this] { videoItemAction(); };
    reward_ = addChild(MissionBoxReward::create(
                           dress_, DailyMissionData::getDailyBoxCfg(box), [this] { claimAction(); }, offerVideo),
                       10);
    decorateBoxReward(reward_);
    // Reads the box from reward_, so it must come after the assignment above.
    payBox();
    video_->rearm();
    if (!std::exchange(hasReportedOffer_, true))
        QVFirebaseHelper::firebaseEvents(kCategory, "VideoDisplay");
    // isAnimating_ is still set from the flight, so claim and video taps are ignored until the box
    // has opened.
    runAfter(MissionBoxReward::kOpeningTime, [this] { isAnimating_ = false; });
}

// Runs once when the box opens and again after a completed video, which makes the doubling: a box
// of 50 gold gives 50 each time.
void MissionDialog::payBox()
{
    gameUser()->addGoldCoinsNum(reward_->getBox().gold);
    gameUser()->addPropNumber(kPropMagicStick, reward_->getBox().wands);
}

void MissionDialog::addVideoOffer()
{
    video_ = addChild(RewardedVideoOffer::create({
        .category = kCategory,
        .completedEvent = "Video_DailyMission",
        .onReady = [this](bool ready) { checkRefreshView(ready); },
        .onReward = [this] { videoAdsCompletedAction(); },
    }));
}

void MissionDialog::checkRefreshView(bool ready)
{
    // Readiness can change while no box is open.
    if (reward_)
        reward_->showVideoItemSprite(!ready);
}

void MissionDialog::videoItemAction()
{
    if (isAnimating_)
        return;
    playSoundEffect(kSoundEffectButton);
    video_->start();
}

void MissionDialog::videoAdsCompletedAction()
{
    if (!reward_ || isAnimating_)
        return;
    // Blocks a claim during the doubling, and also lets awardItemFly pass its check on the video.
    isAnimating_ = true;
    payBox();
    runAfter(reward_->showDoubling(), [this] { awardItemFly(); });
}

void MissionDialog::claimAction()
{
    if (isAnimating_)
        return;
    playSoundEffect(kSoundEffectButton);
    awardItemFly();
}

void MissionDialog::awardItemFly()
{
    // Leaving between the start of a video and its reward would forfeit the doubling.
    if (!isAnimating_ && video_->isUnderWay())
        return;
    isAnimating_ = true;
    runAfter(reward_->awardItemFly(), [this] {
        notifications().post(kGoldDidChanged);
        runAfter(0.25f, [this] { awardItemFlyDone(); });
    });
}

void MissionDialog::awardItemFlyDone()
{
    // Cleared before finishNextMission, since a set reward_ means an open box. The node itself
    // lives on until it has faded.
    Node* reward = std::exchange(reward_, nullptr);
    reward->runAction(sequence(fadeOut(0.2f), removeSelf()));
    if (!finishNextMission())
        return dismiss();
    // openBox hid the list, and the flight just scheduled takes place on it.
    bgNode_->setVisible(true);
}
