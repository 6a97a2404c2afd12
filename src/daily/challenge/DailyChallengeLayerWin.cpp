/*
 * Plays the celebration of newly solved days on the calendar and pays for the boxes they reach.
 * Each step starts the next through a timer set to the length of its animation: the crown flies to
 * the progress bar, the month is rebuilt, and the bar grows box by box until no new day is left.
 * The steps share newSolves_, the solved days the bar has yet to show, which falls as the bar
 * grows. The layer is locked when the celebration is scheduled and unlocked at its end.
 */
#include "common_ui/Buttons.h"
#include "daily/challenge/ChallengePage.h"
#include "daily/challenge/CupBtn.h"
#include "daily/challenge/DailyChallengeItem.h"
#include "daily/challenge/DailyChallengeLayer.h"
#include "daily/challenge/MonthProgress.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kStartTag = 12;
constexpr float kStartDelay = 0.5f;
constexpr float kSweepDelay = 1;
constexpr float kAwardDelay = 0.6f;
constexpr int kCrownZOrder = 10000;

// A speed of 600 units a second, but at least half a second: 900 units take 1.5 seconds, 120 take
// 0.5.
float flightTime(Point from, Point to)
{
    return std::max(from.distanceTo(to) / 600, 0.5f);
}

Node* getAwardItem(Sprite* picture, float scale, int amount)
{
    Node* award = Node::create({47, 54});
    award->setAnchorPoint(kAnchorCenter);
    award->addChildAt(picture, award->getContentCenter())->setScale(scale);
    // The figure hangs just under the picture, centred, as 23.5 is half the node's width of 47.
    QVLabel* figure = award->addChildAt(plainLabel(std::to_string(amount), 35, 0, {252, 233, 105}), {23.5f, -6});
    figure->setOutline({112, 45, 0}, 1.5f);
    return award;
}

}  // namespace

void DailyChallengeLayer::checkNewSolves()
{
    // Cancels a start that still waits from the month shown before, or its celebration would run
    // on this month's items.
    stopActionsByTag(kStartTag);
    newSolves_ = 0;
    for (DailyChallengeItem* item : dayItems_) {
        if (item->isNewSolve()) {
            item->showSweepAction(kSweepDelay);
            ++newSolves_;
        }
    }
    isShowAddAction_ = newSolves_ > 0;
    if (isShowAddAction_) {
        layerIsLock();
        runAfter(
            kStartDelay, [this] { showMedalChange(); }, kStartTag);
    } else if (!isBusy()) {
        layerIsUnlock();
    }
    // Needs newSolves_ counted first: it is taken off the month's count and the total, so both
    // show the figures from before the celebration.
    refreshUi();
}

void DailyChallengeLayer::showMedalChange()
{
    // From here updateView refuses to change the month, so the later steps find year_, month_ and
    // dayItems_ as they expect them.
    isCelebrating_ = true;
    for (DailyChallengeItem* item : dayItems_) {
        if (item->isNewSolve())
            item->getDailyData()->setIsTemp(false);
    }
    runAfter(showAwardAction(), [this] { countNewSolves(); });
}

float DailyChallengeLayer::showAwardAction()
{
    playSoundEffect(kSoundEffectBonus);
    const Point middle = visibleSize_.center();
    Sprite* light = bgNode_->addChildAt(Sprite::create("AlertLayer/Light.png"), middle, kCrownZOrder);
    light->setOpacity(0);
    light->setScale(0.1f);
    light->runAction(rotateTo(1.5f, 90));
    light->runAction(sequence(spawn(fadeIn(0.5f), scaleTo(0.5f, 1)), delay(0.5f),
                              spawn(fadeOut(0.5f), scaleTo(0.5f, 0.5f)), removeSelf()));

    Sprite* crown = bgNode_->addChildAt(Sprite::create(kCrownPicture), middle, kCrownZOrder);
    crown->setOpacity(0);
    crown->setScale(0.1f);
    const Point goal = bgNode_->convertToNodeSpace(progress_->getCrownPosition());
    const float flight = flightTime(middle, goal);
    // The light is gone after 1.5 seconds. The crown takes 1 second plus a flight of at least 0.5,
    // so its duration covers both.
    return crown
        ->runAction(sequence(spawn(fadeIn(0.5f), backOut(scaleTo(0.5f, 1))), delay(0.5f),
                             spawn(sineIn(moveTo(flight, goal)), scaleTo(flight, MonthProgress::kCrownScale)),
                             call([this] { progress_->pulseCrown(); }), removeSelf()))
        ->getDuration();
}

void DailyChallengeLayer::countNewSolves()
{
    // The selection moves on to an unsolved day. The new solves outlive this rebuild: their box is yet to pay.
    const QVDate* played = data_->getLastDate();
    const bool isPlayedMonth = played && played->getYear() == year_ && played->getMonth() == month_;
    // Only when the last date lies in the shown month does the selection move; otherwise the day
    // stays as it was.
    showNowMonthItem(year_, month_, isPlayedMonth ? data_->getNewDate(false)->getDay() : selectedDay_);
    showHistoryCount(data_->getHistoryCont());
    refreshSelectBtnUi();

    // The figure jumps to the full count while the bar still stands at the old one and grows from
    // there.
    progress_->showCount(solvedCount_);
    growProgress();
}

void DailyChallengeLayer::growProgress()
{
    if (newSolves_ <= 0)
        return endNewSolves();
    // Several days may have been solved since the last visit: the bar halts at each box on its way.
    const int box = progress_->getNextBox(solvedCount_ - newSolves_);
    // With 11 days solved, 3 of them new, the first pass starts at 8 and halts at box 1 with goal
    // 10, leaving 1 new. The next pass finds box 2 at 20 days, out of reach, so it grows to 11 and
    // leaves 0. With no box left, box is 0 and must not reach getDaysForBox.
    const bool reachesBox = box > 0 && progress_->getDaysForBox(box) <= solvedCount_;
    const int goal = reachesBox ? progress_->getDaysForBox(box) : solvedCount_;
    runAfter(progress_->growTo(goal), [this, box, reachesBox, goal] {
        newSolves_ = solvedCount_ - goal;
        runAfter(reachesBox ? showMedalAction(box) : 0, [this] { growProgress(); });
    });
}

float DailyChallengeLayer::showMedalAction(int box)
{
    const int days = progress_->getDaysForBox(box);
    const int coins = DailyChallengeData::getGoldNumOfIndex(box);
    // The cup and the coins are booked before any animation starts, so the payment does not depend
    // on the flights.
    data_->setHaveNewCup(true);
    data_->setCupLevelOfPassNum(year_, month_, days);
    gameUser()->addGoldCoinsNum(coins);
    notifications().post(kGoldDidChanged);
    QVFirebaseHelper::firebaseEvents(kCategory, format("OpenBox_%d", box));

    progress_->showBoxAnmation(box);
    runAfter(kAwardDelay, [this] { playSoundEffect(kSoundEffectBoxDrop); });
    const Point from = bgNode_->convertToNodeSpace(progress_->getBoxPosition(box));
    Node* cup = getAwardItem(Sprite::create(data_->getCupNameOfDate(year_, month_, days)), 0.45f, 1);
    Node* gold = getAwardItem(Sprite::createWithFrame(kGoldIcon), 0.8f, coins);
    // The slower of the two flights decides when the bar may grow on.
    return std::max(flyAward(cup, from, -1, cupBtn_->getPosition()),
                    flyAward(gold, from, 1, visibleSize_.at(kAnchorTop)));
}

float DailyChallengeLayer::flyAward(Node* award, Point from, float side, Point goal)
{
    bgNode_->addChildAt(award, from, 200);
    award->setScale(0.1f);
    award->setVisible(false);
    // The last box stands too near the edge for a pair straight over it.
    const Size size = award->getContentSize();
    // Keeps 1.7 widths free on the right: the right-hand award stands 0.8 widths off the middle
    // and at scale 1.5 reaches another 0.75, 1.55 in all.
    const float pairX = std::min(from.x, visibleSize_.width - 1.7f * size.width);
    const Point over{pairX + side * 0.8f * size.width, from.y + 1.5f * size.height};
    const float flight = flightTime(over, goal);
    return award
        ->runAction(sequence(delay(kAwardDelay), show(), spawn(scaleTo(0.5f, 1.5f), sineOut(moveTo(0.5f, over))),
                             scaleTo(0.1f, 1.4f), delay(0.15f),
                             spawn(sineInOut(moveTo(flight, goal)), scaleTo(flight, 0.2f)), removeSelf()))
        ->getDuration();
}

void DailyChallengeLayer::endNewSolves()
{
    isCelebrating_ = false;
    isShowAddAction_ = false;
    // newSolves_ is 0 by now, so the refresh shows the full figures.
    refreshUi();
    layerIsUnlock();
}
