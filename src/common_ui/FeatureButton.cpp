/*
 * Gives a side button a caption plate, a count mark and two flights that carry earnings into its
 * centre. The labels are made on first use and kept for later calls. collect sends several small
 * pictures and dropIn a single one; both set isReceiving_ at the start, clear it on arrival and
 * then run the caller's callback. Both return the seconds until then, so that the caller can time
 * what follows.
 */
#include "common_ui/FeatureButton.h"

#include "common_ui/Buttons.h"
#include "common_ui/Countdown.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr Color kCaptionColor{243, 255, 59};
constexpr int kLargestCount = 99;
constexpr int kRaiseWhileCollecting = 10;
/// From the middle of the button's left edge.
constexpr Point kHopStarts[] = {{-30, -20}, {-50, -10}, {-55, -40}};

/// Drops to a scale while fading in from a glimmer.
Action* bounceInto(Node* node, float fromScale, float scale)
{
    // The start values are set while the action is being built, not when it runs, so the node has
    // to run the result at once.
    node->setScale(fromScale);
    node->setOpacity(30);
    return spawn(bounceOut(scaleTo(0.5f, scale)), fadeIn(0.5f));
}

}  // namespace

QVLabel* FeatureButton::caption()
{
    // Plate and label come together on the first call, so a button that never shows a caption has
    // neither.
    if (!caption_) {
        const Point foot{getContentCenter().x, resNumber(10)};
        addChildAt(Sprite::createWithFrame("HomeLayer/numBg.png"), foot, 3);
        caption_ = addChildAt(plainLabel("", 28, 110, kCaptionColor), foot, 4);
    }
    return caption_;
}

void FeatureButton::showCaption(const std::string& text)
{
    caption()->setPlainText(text);
}

void FeatureButton::showTimeLeft(double seconds)
{
    showCountdown(caption(), seconds);
}

void FeatureButton::showCountMark(int count)
{
    Sprite* mark = showMark("HomeLayer/countMark.png");
    // The number is a child of the mark from the first call. Later calls only change its text,
    // which relies on showMark handing back the same sprite.
    if (!count_)
        count_ = mark->addChildAt(plainLabel("", 30, 33, kWhite), mark->getContentCenter());
    count_->setPlainText(std::to_string(std::min(count, kLargestCount)));
}

float FeatureButton::collect(const std::string& frame, int amount, std::function<void()> done)
{
    isReceiving_ = true;
    // The order to return to is read here, so a new collect has to wait until isReceiving() is
    // false; otherwise it would save the raised order as the normal one.
    const int zOrder = getZOrder();
    setZOrder(zOrder + kRaiseWhileCollecting);

    const Point edge = getContentSize().at(kAnchorLeft);
    // An amount of 2 sends two pictures, and 3 or more send three, one for each start point.
    const int pictures = std::min<int>(amount, std::size(kHopStarts));
    for (int index = 0; index < pictures; ++index)
        hopIn(frame, edge + kHopStarts[index], index);

    Node* figure = addChildAt(amountFigure(amount), edge + kHopStarts[0] + Point{15, -15}, 11);
    figure->setScale(0);
    figure->setOpacity(0);
    figure->runAction(sequence(delay(0.2f), spawn(fadeIn(0.3f), scaleTo(0.3f, 0.7f)), delay(0.3f),
                               moveBy(0.3f, {0, 80}), spawn(moveBy(0.15f, {0, 40}), fadeOut(0.15f)), removeSelf()));
    playSound(kSoundEffectCollectionBonus);

    // The moment the last picture lands: hopIn waits 0.1 per picture and then takes 0.3 + 0.1 +
    // 0.3. Three pictures make 1.0 second. Keep this in step with the times in hopIn; the figure
    // fades on its own until 1.25.
    const float seconds = 0.1f * pictures + 0.7f;
    runAfter(seconds, [this, zOrder, done = std::move(done)] {
        isReceiving_ = false;
        setZOrder(zOrder);
        done();
    });
    return seconds;
}

void FeatureButton::hopIn(const std::string& frame, Point from, int index)
{
    // Earlier pictures lie in front of later ones, and the figure at 11 in front of them all.
    Sprite* picture = addChildAt(Sprite::createWithFrame(frame), from, 10 - index);
    picture->setOpacity(0);
    picture->setScale(0, 0.3f);
    picture->runAction(sequence(delay(0.1f * (index + 1)), spawn(fadeIn(0.3f), backOut(scaleTo(0.3f, 1))), delay(0.1f),
                                jumpTo(0.3f, getContentCenter(), 75), call([this] { showBreakParticular(); }),
                                removeSelf()));
}

void FeatureButton::showBreakParticular()
{
    addChildAt(rewardFlash(QVRandomHelper::randomFloatBetween(1, 1.2f)), getContentCenter(), 11);
    playSound(kSoundEffectGold);
}

float FeatureButton::dropIn(Sprite* picture, float scale, float side, int amount, std::function<void()> landed)
{
    isReceiving_ = true;
    const Point start = getContentCenter() + Point{side, 0};

    Node* figure = amountFigure(amount);
    const Size size = figure->getContentSize();
    // Half of each width, so that the two stand side by side: a picture 100 wide at scale 0.8 and
    // a figure 60 wide are 70 apart. copysign puts the figure on the outer side, away from the
    // button.
    const float gap = (picture->getContentSize().width * scale + size.width) / 2;
    addChildAt(figure, start + Point{std::copysign(gap, side), -0.1f * size.height}, 6);
    figure->runAction(sequence(bounceInto(figure, 1.2f, 0.8f), delay(0.6f),
                               spawn(sineIn(moveBy(0.6f, {0, 4 * size.height})), fadeOut(0.6f)), removeSelf()));

    const auto land = [this, landed = std::move(landed)] {
        isReceiving_ = false;
        showLandingFlash();
        landed();
    };
    addChildAt(picture, start, 5);
    // 0.5 to bounce in, 0.4 of rest and 0.4 for the jump make 1.3 seconds; the zero-length scaleTo
    // shrinks the picture just before it leaps.
    Action* flight = sequence(bounceInto(picture, scale + 0.1f, scale), delay(0.4f), scaleTo(0, scale - 0.1f),
                              jumpTo(0.4f, getContentCenter(), 50), call(land), removeSelf());
    return picture->runAction(flight)->getDuration();
}

void FeatureButton::showLandingFlash()
{
    // Without the effect there is no sound either.
    if (addChildAt(passingEffect(kGameAnimationNumberChange, "active", 0.55f), getContentCenter() + Point{0, 5}, 5))
        playSound(kSoundEffectNumberChange);
}

Action* FeatureButton::swell() const
{
    // The first stretch takes time in proportion to its distance, so the speed is the same from
    // any scale: 0.05 seconds from 1, 0.1 from 0.8.
    return sineInOut(
        sequence(scaleTo(std::abs(1.2f - getScale()) * 0.25f, 1.2f), scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1)));
}
