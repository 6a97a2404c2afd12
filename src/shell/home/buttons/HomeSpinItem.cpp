/*
 * Shows on a side button how many wins count towards the next spin, as a caption and a ring, and
 * watches for the end of the event. A finished game is held back at first: init shows one win
 * fewer, and showAddAction drops a token in, whose landing clears the flag and fills the ring to
 * the true count.
 */
#include "shell/home/buttons/HomeSpinItem.h"

#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr char kEndCheck[] = "endCheck";
constexpr float kSecondsToAdd = 1.7f;
constexpr float kSecondsToFillOneWin = 8 / 60.0f;

// The profile tells how many wins are still missing: with 5 needed and 2 missing, 3 are counted.
int winsCounted()
{
    return gameUser()->getAllWinNumCanShowSpinLayer() - gameUser()->checkCanShowGameOverSpinLayer();
}

}  // namespace

bool HomeSpinItem::init(MenuCallback callback)
{
    if (!initOnPlate(std::move(callback)))
        return false;
    const Size size = getContentSize();
    const Point hub = size.at({0.5f, 0.51f});
    wheel_ = addChildAt(Node::create(size), size.center());
    wheel_->setAnchorPoint(kAnchorCenter);
    wheel_->addChildAt(Sprite::createWithFrame("HomeLayer/spinBg.png"), hub);
    wheel_->addChildAt(Sprite::createWithFrame("HomeLayer/spinCircle.png"), hub)->runAction(turnLikeAWheel());
    ring_ = wheel_->addChildAt(ProgressBar::createRadial(Sprite::createWithFrame("HomeLayer/spinProgress.png")), hub);
    wheel_->addChildAt(Sprite::createWithFrame("HomeLayer/spinIcon.png"), {hub.x, size.height - resNumber(20)});

    showWins(winsCounted() - (gameUser()->getDidGameOver() ? 1 : 0));
    schedule(kEndCheck, 1, [this] { updateCoolTime(); });
    return true;
}

void HomeSpinItem::showWins(int wins, float fillSeconds)
{
    // At least 1, since the percentage divides by it.
    const int needed = std::max(1, gameUser()->getAllWinNumCanShowSpinLayer());
    const int shown = std::clamp(wins, 0, needed);
    showCaption(format("%d/%d", shown, needed));

    // 3 of 5 wins give 60. A fill still running is stopped first, or it would go on to overwrite
    // the new value.
    const float percentage = 100.0f * shown / needed;
    ring_->stopAllActions();
    if (fillSeconds > 0)
        ring_->runAction(progressTo(fillSeconds, percentage));
    else
        ring_->setPercentage(percentage);
}

void HomeSpinItem::updateNum()
{
    showWins(winsCounted());
}

// Returns 0 when no game is waiting or a token is already falling, so the caller does not wait.
float HomeSpinItem::showAddAction()
{
    if (!gameUser()->getDidGameOver() || isReceiving())
        return 0;
    dropIn(Sprite::createWithFrame("HomeLayer/homeSpinItem.png"), 1.2f, -90, 1, [this] { didAddActionDone(); });
    return kSecondsToAdd;
}

void HomeSpinItem::didAddActionDone()
{
    // Cleared on landing, not at the start, so a button built in between still shows the count
    // before the win.
    gameUser()->setDidGameOver(false);
    wheel_->runAction(sequence(swell(), call([this] { showWins(winsCounted(), kSecondsToFillOneWin); })));
}

void HomeSpinItem::stopUpdateCoolTime()
{
    unschedule(kEndCheck);
}

void HomeSpinItem::updateCoolTime()
{
    if (gameUser()->getActivityTime() > now())
        return;
    // Stopped first, so that the end is reported once and not every second.
    stopUpdateCoolTime();
    gameUser()->setUserDataChanged(true);
    if (delegate_)
        delegate_->homeSpinItemDelegate_TimeOver();
}

void HomeSpinItem::selected()
{
    stopWobble(wheel_);
    FeatureButton::selected();
}

void HomeSpinItem::unselected()
{
    FeatureButton::unselected();
    // The wheel is held still under the finger and wobbles again on release.
    startWobble(wheel_);
}
