/*
 * Places and moves the content of a scrolling view by setting its container's position, which is
 * the offset. Moves by the program first stop what is running, then jump or run an action on the
 * container, and check the bounds on arrival; an axis found outside them gets its own move back. A
 * glide or a reported move also starts a per-frame watch that calls reportScroll until the moves
 * end. Raw moves skip all this: they stop nothing and call only the subclass's hooks.
 */
#include "toolkit/widgets/scroll/QVScrollLayer.h"

namespace quorvanti {

namespace {

constexpr float kRelocationTime = 0.8f;
constexpr float kGlideSpeed = 400;
constexpr float kGlideEaseRate = 3.2f;
constexpr float kAutoMoveReportInterval = 0.15f;

constexpr const char* kRelocationWatch = "checkRelocateScroll";
constexpr const char* kAutoMoveTimer = "updateAutomMoving";

/// A move along one axis that lands exactly on its goal, shifted by whatever a finger adds on the way.
class QVScrollLayerMove : public Action {
public:
    QVScrollLayerMove(float seconds, QVAxis axis, float goal) : Action(seconds), axis_(axis), goal_(goal) {}

    void update(float progress) override
    {
        Point position = getTarget()->getPosition();
        // Any change since the last step came from elsewhere, so it is kept as a shift. From 40 to
        // 0, halfway is 20; a finger that has added 5 makes it 25. The other axis is left
        // untouched, so two moves can run side by side.
        shift_ += axis_.of(position) - last_;
        axis_.of(position) = last_ = std::lerp(start_, goal_, progress) + shift_;
        getTarget()->setPosition(position);
    }

private:
    void begin() override { start_ = last_ = axis_.of(getTarget()->getPosition()); }

    QVAxis axis_;
    float goal_;
    float start_ = 0;
    float last_ = 0;
    float shift_ = 0;
};

Action* easedBy(QVScrollLayerOffsetAnimation animation, Action* move, float rate)
{
    switch (animation) {
    case kQVScrollLayerOffsetAnimationEaseIn:
        return easeIn(move, rate);
    case kQVScrollLayerOffsetAnimationEaseInOut:
        return easeInOut(move, rate);
    case kQVScrollLayerOffsetAnimationSineIn:
        return sineIn(move);
    case kQVScrollLayerOffsetAnimationSineOut:
        return sineOut(move);
    case kQVScrollLayerOffsetAnimationBackOut:
        return backOut(move);
    default:
        return easeOut(move, rate);
    }
}

}  // namespace

QVScrollLayer* QVScrollLayer::createList(Size viewSize, QVScrollLayerStyle style)
{
    QVScrollLayer* list = create(viewSize);
    list->setStyle(style);
    list->setBounces(kQVScrollLayerBouncesHalf);
    list->setClipToBounds(true);
    return list;
}

bool QVScrollLayer::init(Size viewSize, Size contentSize)
{
    // The qualified call sizes the view itself; this class's own setContentSize sizes what
    // scrolls.
    Layer::setContentSize(withoutEmptySides(viewSize));
    getContainer()->setContentSize(withoutEmptySides(contentSize));
    setAnchorPoint(kAnchorBottomLeft);
    setPositionedByCorner(false);
    return true;
}

void QVScrollLayer::setBoundSize(Size size)
{
    Layer::setContentSize(withoutEmptySides(size));
    relocateAtOnce();
}

void QVScrollLayer::setContentSize(Size size)
{
    getContainer()->setContentSize(withoutEmptySides(size));
    relocateAtOnce();
}

void QVScrollLayer::reportScroll()
{
    // The subclass goes first, so the delegate finds the content already laid out.
    containerDidScroll();
    if (delegate_)
        delegate_->scrollLayerDidScroll(this);
}

// Bounds

float QVScrollLayer::minOffset(QVAxis axis) const
{
    // A view of 300 over 1000 of content allows offsets from -700 to 0. Content smaller than the
    // view allows only 0.
    return std::min(0.0f, axis.of(getBoundSize()) - axis.of(getContentSize()));
}

float QVScrollLayer::overshoot(QVAxis axis) const
{
    const float offset = axis.of(getContentOffset());
    return std::abs(offset - limited(axis, offset, 0));
}

float QVScrollLayer::limited(QVAxis axis, float offset, float allowance) const
{
    // The allowance widens both ends, and must not be negative, or the clamp's bounds could cross.
    return std::clamp(offset, minOffset(axis) - allowance, allowance);
}

// Springing back

bool QVScrollLayer::shouldRelocate(QVAxis axis) const
{
    // An axis on its way back is left alone, so checking again doesn't start a second move.
    return !motions_[axis.index].relocating && overshoot(axis) > 0;
}

void QVScrollLayer::checkShouldRelocate()
{
    for (const QVAxis axis : kBothAxes)
        relocateContainer(axis, true);
}

void QVScrollLayer::relocateAtOnce()
{
    for (const QVAxis axis : kBothAxes)
        relocateContainer(axis, false);
}

void QVScrollLayer::relocateContainer(QVAxis axis, bool animated)
{
    if (!shouldRelocate(axis))
        return;
    Point goal = getContentOffset();
    axis.of(goal) = limited(axis, axis.of(goal), 0);
    if (!animated) {
        getContainer()->setPosition(goal);
        reportScroll();
        return;
    }

    motions_[axis.index].relocating = true;
    getContainer()->runAction(sequence(exponentialOut(make<QVScrollLayerMove>(kRelocationTime, axis, axis.of(goal))),
                                       call([this, axis] { motions_[axis.index].relocating = false; })),
                              kRelocationTags[axis.index]);
    startRelocationWatch();
}

void QVScrollLayer::startRelocationWatch()
{
    // Started afresh, so that in each frame it comes after the move it reports.
    unschedule(kRelocationWatch);
    schedule(kRelocationWatch, 0, [this] { checkRelocateScroll(); });
}

void QVScrollLayer::checkRelocateScroll()
{
    // Reported before the test, so that the place where the moves end is reported too.
    reportScroll();
    if (!isRelocating() && !getContainer()->getActionByTag(kOffsetAnimationTag))
        unschedule(kRelocationWatch);
}

// Moves by the program

float QVScrollLayer::setContentOffset(Point offset, bool animated)
{
    if (!animated)
        return jumpTo(offset);
    stopMoves();
    const float seconds = secondsTo(offset, kGlideSpeed);
    // The goal isn't limited beforehand, so one out of bounds is reached first and then springs
    // back.
    getContainer()->runAction(
        sequence(easeOut(moveTo(seconds, offset), kGlideEaseRate), call([this] { checkShouldRelocate(); })),
        kOffsetAnimationTag);
    startRelocationWatch();
    return seconds;
}

float QVScrollLayer::setContentOffset(Point offset, QVScrollLayerOffsetAnimation animation, float speed, float rate)
{
    if (animation == kQVScrollLayerOffsetAnimationNone)
        return jumpTo(offset);
    // A speed of 0 or less means the usual 400 points a second.
    return runReportedMove(
        easedBy(animation, moveTo(secondsTo(offset, speed > 0 ? speed : kGlideSpeed), offset), rate));
}

float QVScrollLayer::setContentOffset(Point offset, float duration)
{
    return runReportedMove(moveTo(duration, offset));
}

void QVScrollLayer::scrollToTop()
{
    jumpTo({getContentOffset().x, minOffset(kAxisY)});
}

void QVScrollLayer::stopMoves()
{
    getContainer()->stopAllActions();
    // Stopped sequences never reach the call that clears this flag, and a flag left set would bar
    // the axis from springing back.
    for (AxisMotion& motion : motions_)
        motion.relocating = false;
}

float QVScrollLayer::secondsTo(Point offset, float speed) const
{
    const Point way = offset - getContentOffset();
    // The longer way decides, so both axes arrive together: 300 across and 800 down at 400 take 2
    // s.
    return std::max(std::abs(way.x), std::abs(way.y)) / speed;
}

float QVScrollLayer::jumpTo(Point offset)
{
    stopMoves();
    getContainer()->setPosition(offset);
    checkShouldRelocate();
    unschedule(kRelocationWatch);
    reportScroll();
    return 0;
}

float QVScrollLayer::runReportedMove(Action* move)
{
    const auto arrive = [this] {
        stopUpdateAutoMoving();
        if (delegate_)
            delegate_->scrollLayerDidContentOffsetAnimationDone();
    };
    stopMoves();
    // The delegate hears of the arrival before any spring back begins.
    getContainer()->runAction(sequence(move, call(arrive), call([this] { checkShouldRelocate(); })),
                              kOffsetAnimationTag);
    startUpdateAutoMoving();
    startRelocationWatch();
    return move->getDuration();
}

void QVScrollLayer::startUpdateAutoMoving()
{
    schedule(kAutoMoveTimer, kAutoMoveReportInterval, [this] { updateAutomMoving(); });
}

void QVScrollLayer::updateAutomMoving()
{
    if (delegate_)
        delegate_->scrollLayerContentOffsetAutoMoveing();
}

void QVScrollLayer::stopUpdateAutoMoving()
{
    unschedule(kAutoMoveTimer);
}

void QVScrollLayer::setShowView(Point point, bool keepY)
{
    const Point offset = getContentOffset();
    getContainer()->setPosition(offset.x - point.x, keepY ? point.y : offset.y - point.y);
    // This calls the hook directly, so the delegate isn't told.
    containerDidScroll();
}

void QVScrollLayer::moveShowView(Point point, float duration, bool overshoots)
{
    Action* move = moveTo(duration, {getContentOffset().x - point.x, point.y});
    runRawMove(overshoots ? backOut(move) : sineOut(move));
}

void QVScrollLayer::moveByShowView(Point delta, float duration)
{
    // The delta is added as it stands, so a positive x takes the content right, while the two
    // moves above take it left.
    runRawMove(backOut(moveBy(duration, delta)));
}

void QVScrollLayer::runRawMove(Action* move)
{
    getContainer()->runAction(sequence(move, call([this] { containerDidScroll(); })));
    // Comes after the start, so a subclass that watches for running actions finds this one.
    containerWillAnimate();
}

}  // namespace quorvanti
