/*
 * Lays a clock and a label on a plate and rewrites the label once a second until the end time has
 * passed, when the timer stops itself.
 */
#include "common_ui/TimePlate.h"

#include "common_ui/Buttons.h"
#include "common_ui/Countdown.h"
#include "common_ui/Effects.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr char kTimer[] = "updateTime";

}  // namespace

bool TimePlate::init(double end, const std::string& frame, TimePlateLook look)
{
    end_ = end;
    Sprite* plate = Sprite::createWithFrame(frame);
    const Size size = plate->getContentSize();
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    addChildAt(plate, size.center());
    addChildAt(loopingEffect(kGameAnimationClockYellow), {0.4f * size.height, size.height / 2}, 2);

    // Dividing by resNumber(1) turns points into art pixels. On a plate of 250 by 60 the text gets
    // 250 - 75 = 175, centred 21 to the right of the middle.
    const float textWidth = (size.width - 1.25f * size.height) / resNumber(1);
    label_ = addChildAt(plainLabel(countdownText(0), look.size, textWidth, look.color),
                        size.center() + Point{0.35f * size.height, 0}, 1);
    startUpdateTime();
    // Comes after the timer's start, so that an end already past stops it at once.
    updateTime();
    return true;
}

void TimePlate::startUpdateTime()
{
    if (!isScheduled(kTimer))
        schedule(kTimer, 1, [this] { updateTime(); });
}

void TimePlate::stopUpdateTime()
{
    unschedule(kTimer);
}

void TimePlate::updateTime()
{
    // A tick that lands on the end itself still shows nought, not the second before it.
    const double left = end_ - now();
    showCountdown(label_, left);
    if (left <= 0)
        stopUpdateTime();
}
