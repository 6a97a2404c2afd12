// Where a node lies and how it is drawn.

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// How far the viewer is from the table, in points: near enough for a turning card to show its depth.
constexpr float kEyeDistance = 700;

Transform turnInDepth(float angle, float axisTilt)
{
    // The cosine narrows the width and the sine gives the depth: at 60 degrees `a` is 0.5 and `px`
    // is 0.866 / 700, about 0.00124. At 0 and 180 degrees there is no depth to show.
    const Transform turn{.a = std::cos(radians(angle)), .px = std::sin(radians(angle)) / kEyeDistance};
    // Read from the right: the leaning axis is set upright, the turn is made, and the lean is put
    // back.
    return axisTilt == 0 ? turn : Transform::rotation(-axisTilt) * turn * Transform::rotation(axisTilt);
}

}  // namespace

void Node::setPosition(Point position)
{
    change(position_, position);
}

void Node::setScale(float x, float y)
{
    change(scaleX_, x);
    change(scaleY_, y);
}

void Node::setOrbit(float degrees, float axisTilt)
{
    // Keeps the sign: 450 becomes 90 and -90 stays. A full turn becomes 0, for which
    // `getDrawTransform` takes the plain path.
    change(orbit_, std::fmod(degrees, 360.0f));
    change(orbitAxisTilt_, axisTilt);
}

Size Node::getScaledSize() const
{
    const Size size = getOuterSize();
    // A mirrored node has a negative scale but no negative size: a width of 100 at scale -2 gives
    // 200.
    return {size.width * std::abs(scaleX_), size.height * std::abs(scaleY_)};
}

Transform Node::getPivotTransform() const
{
    // A layer 480 wide at x = 10, anchored at its centre, has its pivot at 10 + 240 = 250.
    // `getTransform` takes the 240 off again, so the corner lies at 10 when unscaled, and at 130
    // when scaled by half.
    const Point pivot = positionedByCorner_ ? position_ + getOuterSize().at(anchor_) : position_;
    if (rotation_ == 0)
        return {scaleX_, 0, 0, scaleY_, pivot.x, pivot.y};
    return Transform::translation(pivot) * Transform::rotation(rotation_) * Transform::scaling(scaleX_, scaleY_);
}

Transform Node::getTransform() const
{
    // Read from the right: the anchor moves to the origin, so that scaling and rotation leave it
    // in place, and then to the pivot.
    return getPivotTransform() * Transform::translation(-getOuterSize().at(anchor_));
}

Transform Node::getDrawTransform() const
{
    if (orbit_ == 0)
        return getTransform();
    return getPivotTransform() * turnInDepth(orbit_, orbitAxisTilt_) *
           Transform::translation(-getOuterSize().at(anchor_));
}

Transform Node::getWorldTransform() const
{
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

bool Node::containsWorldPoint(Point world) const
{
    // Tested in the node's own space, so a rotated node answers for its true outline and not for
    // the larger `getWorldBox`.
    return Rect{{}, getOuterSize()}.contains(convertToNodeSpace(world));
}

void Node::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Only a visible node is heard, so it speaks while it is.
    visible_ = true;
    markChanged();
    visible_ = visible;
}

bool Node::isVisibleInTree() const
{
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Color Node::getDisplayedColor() const
{
    if (isDrawing_)
        return drawnColor_;
    // A parent that hands down nothing also cuts off what its own ancestors would pass on.
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_))
        return color_;
    const Color above = parent_->getDisplayedColor();
    // White and 255 stand for what the parent keeps to itself. By default a child at 255 under a
    // parent shown at 128 gets opacity 128 and its own colour.
    return color_ * (parent_->cascadesColor_ ? above : kWhite).withAlpha(parent_->cascadesOpacity_ ? above.a : 255);
}

void Node::markChanged() const
{
    // The climb to the root comes last, so that once a redraw is due further changes cost little.
    if (running_ && !stage().needsRedraw() && isVisibleInTree())
        stage().requestRedraw();
}

void Node::visit(Canvas& canvas, const Transform& parent)
{
    if (visible_)
        drawTree(canvas, parent * getDrawTransform());
}

void Node::drawTree(Canvas& canvas, const Transform& transform)
{
    // Must be worked out before `isDrawing_` is set, or it would return the colour of the last
    // drawing.
    drawnColor_ = getDisplayedColor();
    isDrawing_ = true;
    size_t next = 0;
    // The children are sorted, so the second loop goes on where this one stops: with -2, -1, 0, 3
    // two are drawn behind and two in front.
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit(canvas, transform);
    draw(canvas, transform);
    for (; next < children_.size(); ++next)
        children_[next]->visit(canvas, transform);
    isDrawing_ = false;
}

}  // namespace engine
