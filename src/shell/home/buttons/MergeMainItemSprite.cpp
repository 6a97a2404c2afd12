/*
 * Puts a countdown, a picture and a mark on a feature button. Once a second updateTime() compares
 * the event's end with the clock; when no time is left it stops the timer, sets the time-up status
 * and tells the delegate. The mark depends on the energy in the profile, so checkRefreshView()
 * runs at creation and again when won energy has landed.
 */
#include "shell/home/buttons/MergeMainItemSprite.h"

#include "profile/DataSource.h"
#include "profile/features/merge/MergeGameData.h"

namespace {

constexpr char kCountdown[] = "countdown";

MergeGameData* mergeGame()
{
    return gameUser()->getMergeGameData();
}

}  // namespace

bool MergeMainItemSprite::init(MenuCallback callback)
{
    if (!initOnPlate(std::move(callback)))
        return false;
    markPlace_ = {0.85f, 0.85f};
    addChildAt(Sprite::createWithFrame("HomeLayer/merge1.png"), getContentSize().at({0.5f, 0.56f}), 1);
    checkRefreshView();
    // Scheduled before the direct call below, so that an event already over can cancel its own
    // timer.
    schedule(kCountdown, 1, [this] { updateTime(); });
    updateTime();
    return true;
}

void MergeMainItemSprite::checkRefreshView()
{
    if (mergeGame()->getMergePlayNum() <= 0)
        return removeAndClear(newMark_);
    if (newMark_)
        return;
    showNewSprite();
    newMark_->runAction(repeatForever(
        sequence(delay(3), scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0.95f), scaleTo(0.15f, 1.03f), scaleTo(0.15f, 1))));
}

void MergeMainItemSprite::stopUpdateTime()
{
    unschedule(kCountdown);
}

void MergeMainItemSprite::updateTime()
{
    const double secondsLeft = gameUser()->getActivityTime() - now();
    if (secondsLeft > 0)
        return showTimeLeft(secondsLeft);
    stopUpdateTime();
    mergeGame()->setMergeGameStatus(kMergeGameStatusTimeUp);
    gameUser()->setUserDataChanged(true);
    reportTimeOver();
}

void MergeMainItemSprite::reportTimeOver()
{
    if (delegate_)
        delegate_->homeMergeItemDelegate_TimeOver();
}

float MergeMainItemSprite::startCollectionAction()
{
    const int energy = mergeGame()->getTempMergePlayNum();
    if (energy <= 0 || isReceiving())
        return 0;
    // The energy is booked and the pending count cleared before the flight, so a second call finds
    // 0 and cannot pay twice.
    gameUser()->addMergePlayNum(energy);
    mergeGame()->setTempMergePlayNum(0);
    return collect("CommonResources/mergeMain1.png", energy, [this] {
        checkRefreshView();
        if (!gameUser()->checkMergeGameAvaiable())
            reportTimeOver();
    });
}
