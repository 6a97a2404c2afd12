/*
 * Shows a month's solved days as a count, a growing bar and three boxes that open at their day
 * goals. Everything is measured against days_, which showMonth sets, so it comes before the other
 * calls. A celebration then moves the parts one at a time: showCount for the figure, growTo for
 * the bar and showBoxAnmation for a box. Boxes are numbered from 1, their arrays from 0.
 */
#include "daily/challenge/MonthProgress.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "daily/challenge/ChallengePage.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

struct BoxLook {
    GameAnimationType skeleton;
    const char* color;
    float placeOnBar;
};

// The places are fixed while the fill follows the month's length: 10 days fill 32.3% of a 31-day
// month, just short of the first box, but 35.7% of a 28-day one.
constexpr BoxLook kBoxes[] = {{kGameAnimationDCAwardBoxYellow, "yellow", 0.33f},
                              {kGameAnimationDCAwardBoxBlue, "blue", 0.66f},
                              {kGameAnimationDCAwardBoxRed, "red", 1}};
constexpr float kPercentPerSecond = 10;

}  // namespace

bool MonthProgress::init()
{
    Sprite* track = Sprite::createWithFrame("DailyChallengeLayer/progressBg.png");
    const Size size = track->getContentSize();
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    addChildAt(track, size.center());
    bar_ = addChildAt(ProgressBar::create(Sprite::createWithFrame("DailyChallengeLayer/progress.png")), size.center());
    bar_->setOpacity(0);
    bar_->runAction(fadeIn(0.25f));

    const Point lower = resPoint({0, -50});
    const Point start = size.at(kAnchorLeft) - resPoint({26, 0});
    crown_ = addChildAt(Sprite::create(kCrownPicture), start + resPoint({0, 14}), 1);
    crown_->setScale(kCrownScale);
    count_ = addChildAt(plainLabel("", 38, 130, kChallengeWhite), start + lower);

    for (int index = 0; index < kBoxCount; ++index) {
        boxes_[index] = addChildAt(createEffect(kBoxes[index].skeleton), boxPlace(index + 1), 100);
        // An effect may be null, so each use of boxes_ checks for it.
        if (boxes_[index])
            boxes_[index]->setScale(0.77f);
        const Point onBar = size.at({kBoxes[index].placeOnBar, 0.5f});
        marks_[index] = addChildAt(plainLabel("", 38, 0, kChallengeWhite), onBar + lower);
    }
    return true;
}

void MonthProgress::showMonth(int solved, int days)
{
    // Comes first, as the count, the percentage and the third box's goal all read it.
    days_ = days;
    showCount(solved);
    bar_->setPercentage(percentageOf(solved));
    for (int box = 1; box <= kBoxCount; ++box) {
        marks_[box - 1]->setPlainText(std::to_string(getDaysForBox(box)));
        playOnBox(box, solved >= getDaysForBox(box) ? "open" : "close");
    }
}

void MonthProgress::showCount(int solved)
{
    count_->setPlainText(format("%d/%d", solved, days_));
}

float MonthProgress::growTo(int solved)
{
    const float goal = percentageOf(solved);
    // From 8 to 10 days of 31 is 6.45%, so about 0.65 seconds. A goal behind the bar takes no time
    // instead of a negative one.
    const float seconds = std::max(0.0f, goal - bar_->getPercentage()) / kPercentPerSecond;
    return bar_->runAction(progressTo(seconds, goal))->getDuration();
}

void MonthProgress::playOnBox(int box, const char* state)
{
    const std::string animation = format("%s_%s", state, kBoxes[box - 1].color);
    // A box already in this state plays on, so a refresh does not restart its loop.
    if (Skeleton* chest = boxes_[box - 1]; chest && chest->getCurrentAnimation() != animation)
        chest->play(animation, true);
}

void MonthProgress::showBoxAnmation(int box)
{
    if (Skeleton* chest = boxes_[box - 1]) {
        chest->play(format("active_%s", kBoxes[box - 1].color));
        // Ends in the loop that playOnBox picks for a reached box.
        chest->queue(format("open_%s", kBoxes[box - 1].color), true);
    }
    addChildAt(passingEffect(kGameAnimationDCBoxLight), boxPlace(box), 101);
}

void MonthProgress::pulseCrown()
{
    crown_->runAction(pulse(0.33f, 0.15f, 0.15f, kCrownScale));
}

int MonthProgress::getDaysForBox(int box) const
{
    // Takes boxes 1 to 3 only; the index is not checked.
    const int days[] = {DailyChallengeData::kDaysForBronze, DailyChallengeData::kDaysForSilver, days_};
    return days[box - 1];
}

int MonthProgress::getNextBox(int solved) const
{
    for (int box = 1; box <= kBoxCount; ++box) {
        // A goal just met counts as reached: 10 days give box 2, not box 1.
        if (solved < getDaysForBox(box))
            return box;
    }
    return 0;
}

int MonthProgress::getBoxAt(Point point) const
{
    for (int box = 1; box <= kBoxCount; ++box) {
        if (Rect::around(boxPlace(box), resSize({120, 120})).contains(convertToNodeSpace(point)))
            return box;
    }
    return 0;
}

Point MonthProgress::boxPlace(int box) const
{
    return getContentSize().at({kBoxes[box - 1].placeOnBar, 0.5f}) + resPoint({0, 30});
}
