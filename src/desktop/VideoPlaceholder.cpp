/*
 * Draws a card with three lines of text, a countdown and a bar that fills as the host passes time
 * to `advance`. The host polls `hasEnded` after each step and then removes the card.
 */
#include "desktop/VideoPlaceholder.h"

#include "toolkit/core/language/QVLocalizedString.h"

namespace desktop {
namespace {

constexpr Color kBackdrop = Color::hex(0x12261e);
constexpr Color kGold = Color::hex(0xffcf5a);
constexpr Size kBarSize{300, 6};
constexpr float kBarBelowCenter = 70;

}  // namespace

bool VideoPlaceholder::init()
{
    setFill(kBackdrop);
    addLine(localized("Desktop_Video_Title"), 34, 150)->setBold(true);
    addLine(localized("Desktop_Video_Des"), 20, 105);
    addLine(localized("Desktop_Video_Skip"), 18, -110)->setColor(kGray);
    countdown_ = addLine("", 84, 10);
    countdown_->setColor(kGold);

    // Half the width to the left centres the bar: 300 wide, it starts 150 left of the middle and
    // 70 below it.
    const Point barCorner = windowCenter() - Point{kBarSize.width / 2, kBarBelowCenter};
    addChildAt(ColorLayer::create(kWhite.withAlpha(40), kBarSize), barCorner);
    bar_ = addChildAt(ColorLayer::create(kGold, kBarSize), barCorner);
    // Shows the starting state, "3" and an empty bar. The label and bar must exist by now.
    advance(0);
    return true;
}

Label* VideoPlaceholder::addLine(const std::string& text, float fontSize, float aboveCenter)
{
    return addChildAt(Label::create(text, fontSize), windowCenter() + Point{0, aboveCenter});
}

void VideoPlaceholder::advance(float seconds)
{
    secondsLeft_ = std::max(0.0f, secondsLeft_ - seconds);
    // Rounding up keeps "1" on show until the time is really over: 2.1 seconds left reads "3". At
    // 1.5 the bar is 150 wide.
    countdown_->setText(format("%.0f", std::ceil(secondsLeft_)));
    bar_->setContentSize({kBarSize.width * (1 - secondsLeft_ / kSeconds), kBarSize.height});
}

}  // namespace desktop
