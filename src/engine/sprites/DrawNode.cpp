/*
 * Records filled polygons and lines, and replays them on each draw. The rectangle and circle
 * methods reduce to fillPolygon and drawLine, which append to shapes_, so later shapes cover
 * earlier ones until clear empties the list.
 */
#include "engine/sprites/DrawNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void DrawNode::fillRect(Rect rect, Color color)
{
    fillPolygon({rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}},
                color);
}

void DrawNode::fillCircle(Point center, float radius, Color color)
{
    // The corners lie on the circle and the sides cut slightly inside it, by about 0.12 at a
    // radius of 100.
    constexpr int kSides = 64;
    std::vector<Point> outline;
    for (int side = 0; side < kSides; ++side) {
        const float angle = radians(360.0f * side / kSides);
        outline.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    fillPolygon(std::move(outline), color);
}

void DrawNode::fillPolygon(std::vector<Point> outline, Color color)
{
    shapes_.push_back({std::move(outline), color, {}});
    markChanged();
}

void DrawNode::drawLine(Point from, Point to, float width, Color color)
{
    shapes_.push_back({{from, to}, color, width});
    markChanged();
}

void DrawNode::strokeRect(Rect rect, float width, Color color)
{
    // Horizontal lines take the corners and vertical ones fit between, so a translucent colour is
    // not laid on twice. For a square from 0 to 10 and width 2, they run from -1 to 11 and from 1
    // to 9.
    const Rect outer = rect.grown(width / 2);
    const Rect inner = rect.grown(-width / 2);
    for (const float y : {rect.bottom(), rect.top()})
        drawLine({outer.left(), y}, {outer.right(), y}, width, color);
    for (const float x : {rect.left(), rect.right()})
        drawLine({x, inner.bottom()}, {x, inner.top()}, width, color);
}

void DrawNode::clear()
{
    shapes_.clear();
    markChanged();
}

void DrawNode::draw(Canvas& canvas, const Transform& transform)
{
    const Color tint = getDisplayedColor();
    for (const Shape& shape : shapes_) {
        // Tests whether a width is present, not its value, so a line of width 0 is still a line.
        if (shape.lineWidth)
            canvas.drawLine(transform, shape.points[0], shape.points[1], *shape.lineWidth, shape.color * tint);
        else
            canvas.fillPolygon(transform, shape.points, shape.color * tint);
    }
}

}  // namespace engine
