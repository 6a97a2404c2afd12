/*
 * Holds the movements behind a dialog's coming and going. Each case starts actions on the panel
 * and the shadow and returns the seconds after which the dialog runs its done step. Those seconds
 * must cover the longest action started, or a leaving dialog would be removed in mid-flight.
 * Slides in and sideways slides out share helpers built on one rhythm: wind up, travel past the
 * goal, settle.
 */
#include "toolkit/widgets/QVAlertLayer.h"

#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kPopTime = 0.5f;
constexpr float kUnpopTime = 0.3f;
// One travel and two settles: 0.25 + 0.15 + 0.15. Change it together with them.
constexpr float kDropTime = 0.55f;
// Wind-up, travel and settle added up: 0.1 + 0.25 + 0.15.
constexpr float kSlideTime = 0.5f;
constexpr float kShadowTime = 0.4f;
constexpr float kContentFadeTime = 0.3f;

// A slide gathers itself, travels, and settles.
constexpr float kWindUpTime = 0.1f;
constexpr float kTravelTime = 0.25f;
constexpr float kSettleTime = 0.15f;

constexpr Point kHop{0, 40};

/// How far a slide winds up and overshoots.
float overshoot()
{
    QVResNumber* distance = QVResNumber::create();
    distance->setNumber(60, kQVResolution1536x2048);
    distance->setNumber(33, kQVResolution768x1536);
    distance->setNumber(33, kQVResolution768x1280);
    return distance->floatValue();
}

// Leaves an action as it is, for callers that must pass some easing.
Action* linear(Action* action)
{
    return action;
}

/// Where a panel waits outside the window.
struct Wings {
    // Positions are for the panel's centre. With a 768x1024 window and a 600x400 panel, above is
    // (384, 1224) and right is (1068, 512), both just touching the window's edge, while below is
    // (384, -512) and left is (-468, 512), further out. The last two clear the window for panels
    // no larger than it.
    explicit Wings(Size panel, Size window = windowSize())
        : above(window.width / 2, window.height + panel.height / 2), below(window.width / 2, -window.height / 2),
          left(panel.width / 2 - window.width, window.height / 2),
          right(window.width + panel.width / 2, window.height / 2)
    {
    }

    Point above, below, left, right;
};

}  // namespace

std::optional<float> QVAlertLayer::animateIn(QVAlertAnimation animation)
{
    const Wings wings(bgNode_->getContentSize());
    const Point center = windowCenter();
    switch (animation) {
    case kQVAlertAnimationPop:
        shadowLayer_->setOpacity(0);
        fadeShadow(kPopTime, shadowOpacity());
        bgNode_->setScale(0);
        bgNode_->runAction(sequence(sineOut(scaleTo(0.2f, 1.1f)), sineIn(scaleTo(0.2f, 1.0f))));
        return kPopTime;
    case kQVAlertAnimationDrop:
        shadowLayer_->setOpacity(0);
        fadeShadow(kDropTime, shadowOpacity());
        bgNode_->setPosition(wings.above);
        // Falls to the centre, hops 40 up and comes back to rest.
        bgNode_->runAction(sequence(sineIn(moveTo(kTravelTime, center)), sineInOut(moveTo(kSettleTime, center + kHop)),
                                    sineOut(moveTo(kSettleTime, center))));
        return kDropTime;
    case kQVAlertAnimationFromTop:
        slideIn(wings.above, {0, overshoot()}, sineInOut);
        return kSlideTime;
    case kQVAlertAnimationFromLeft:
        slideIn(wings.left, {-overshoot(), 0}, linear);
        return kSlideTime;
    case kQVAlertAnimationFromRight:
        slideIn(wings.right, {overshoot(), 0}, linear);
        return kSlideTime;
    case kQVAlertAnimationFromBottom:
        slideIn(wings.below, {0, -overshoot()}, sineInOut);
        return kSlideTime;
    case kQVAlertAnimationFromBottomPlain:
        // With no overshoot the wind-up is only a 0.1 s wait and the settling moves nothing, so
        // the panel arrives after 0.35 s.
        slideIn(wings.below, {}, linear);
        return kSlideTime;
    case kQVAlertAnimationFade:
        shadowLayer_->setOpacity(0);
        fadeShadow(kShadowTime, shadowOpacity());
        fadeContent(0, 255);
        return kShadowTime;
    default:
        // No action runs here, so the shadow takes its full darkness at once and the empty result
        // lets the caller finish immediately.
        shadowLayer_->setOpacity(shadowOpacity());
        return {};
    }
}

std::optional<float> QVAlertLayer::animateOut(QVAlertAnimation animation)
{
    const Wings wings(bgNode_->getContentSize());
    const Point center = windowCenter();
    switch (animation) {
    case kQVAlertAnimationPop:
        fadeShadow(kUnpopTime, 0);
        bgNode_->runAction(sequence(scaleTo(0.2f, 1.1f), spawn(fadeOut(0.1f), scaleTo(0.1f, 0.8f))));
        return kUnpopTime;
    case kQVAlertAnimationDrop:
    case kQVAlertAnimationFromTop:
        bgNode_->runAction(
            sequence(sineOut(moveTo(kSettleTime, center - kHop)), sineIn(moveTo(kTravelTime, wings.above))));
        break;
    case kQVAlertAnimationFromLeft:
        slideOutSideways(wings.left.x, -1);
        break;
    case kQVAlertAnimationFromRight:
        // One whole window width from the centre, which hides even a panel as wide as the window.
        slideOutSideways(windowSize().width + center.x, 1);
        break;
    case kQVAlertAnimationFromBottom:
        bgNode_->runAction(sequence(sineOut(moveTo(kSettleTime, center + kHop)), sineIn(moveTo(0.28f, wings.below))));
        break;
    case kQVAlertAnimationFromBottomPlain:
        bgNode_->runAction(sineIn(moveTo(0.3f, wings.below)));
        break;
    case kQVAlertAnimationFade:
        fadeContent(bgNode_->getOpacity(), 0);
        break;
    default:
        return {};
    }
    fadeShadow(kShadowTime, 0);
    // Shared by the cases that break. The longest, the sideways slide, needs all 0.5 s; the shadow
    // is done after 0.4 s.
    return kSlideTime;
}

// Backwards points away from the goal. From the right with an overshoot of 33, a centre at 384 and
// a start at 1068, x goes to 1101, then 351, then 384. The shadow fades from whatever opacity it
// has.
void QVAlertLayer::slideIn(Point from, Point backwards, Action* (*settle)(Action*))
{
    const Point center = windowCenter();
    fadeShadow(kShadowTime, shadowOpacity());
    bgNode_->setPosition(from);
    bgNode_->runAction(sequence(moveTo(kWindUpTime, from + backwards),
                                sineInOut(moveTo(kTravelTime, center - backwards)),
                                settle(moveTo(kSettleTime, center))));
}

void QVAlertLayer::slideOutSideways(float endX, float direction)
{
    const Point end{endX, windowCenter().y};
    const Point onwards{direction * overshoot(), 0};
    // The first leg is relative and goes against the direction of travel: leaving rightwards from
    // 384 to 1152 with an overshoot of 33, x passes 351 and 1185 before it ends.
    bgNode_->runAction(sequence(moveBy(kWindUpTime, -onwards), sineInOut(moveTo(kTravelTime, end + onwards)),
                                moveTo(kSettleTime, end)));
}

void QVAlertLayer::fadeContent(int from, int to)
{
    // The backdrop is null for dialogs without one.
    for (Node* node : std::initializer_list<Node*>{bgNode_, blurBGSprite_}) {
        if (!node)
            continue;
        node->setOpacity(from);
        node->runAction(fadeTo(kContentFadeTime, to));
    }
}

void QVAlertLayer::fadeShadow(float seconds, int opacity)
{
    // Ends an earlier fade, which would otherwise go on changing the same opacity.
    shadowLayer_->stopAllActions();
    shadowLayer_->runAction(fadeTo(seconds, opacity));
}
