/*
 * Turns shapes into projected, premultiplied corners and sorts them into batches for a later pass
 * to draw. Shapes go through `drawQuad` or `drawTriangles`, which drop what cannot show, and on to
 * `addTriangles`, where `batchFor` continues the last batch or opens a new one. The clips change
 * `state_` around a callback and put it back afterwards. Since each batch copies the state it was
 * made under, the order of calls decides both what is clipped and what covers what.
 */
#include "engine/render/Canvas.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Up to this many texels to a pixel, blending the nearest four is smooth, and much faster without a graphics card.
constexpr float kMinifiedRatio = 1.7f;

Point perpendicular(Point direction)
{
    // A quarter turn: (1, 0) becomes (0, -1), which points out of the lower edge of an outline
    // that runs counterclockwise with y upwards.
    return {direction.y, -direction.x};
}

float cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

float doubledArea(Point a, Point b, Point c)
{
    return std::abs(cross(b - a, c - a));
}

/// For each corner of a convex polygon, the step that moves both its edges outwards by one.
std::vector<Point> outwardSteps(std::span<const Point> outline)
{
    // Without this limit the step would grow without bound as a corner gets sharper, and leave a
    // long spike.
    constexpr float kSharpestMiter = 0.25f;
    const std::size_t count = outline.size();
    // The sum is twice the signed area. Only its sign is used, so that the steps point outwards
    // whichever way the outline runs.
    float winding = 0;
    for (std::size_t i = 0; i < count; ++i)
        winding += cross(outline[i], outline[(i + 1) % count]);

    std::vector<Point> steps;
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = perpendicular(outline[i] - outline[(i + count - 1) % count]).normalized();
        const Point after = perpendicular(outline[(i + 1) % count] - outline[i]).normalized();
        // At a square's corner, normals (0, -1) and (1, 0) have a dot product of 0, so the miter
        // is 1 and the step (1, -1): each edge moves by exactly one.
        const float miter = std::max(1 + before.x * after.x + before.y * after.y, kSharpestMiter);
        steps.push_back((before + after) / std::copysign(miter, winding));
    }
    return steps;
}

}  // namespace

Canvas::Canvas() : Canvas(stage().getDesignSize(), stage().getPixelsPerPoint()) {}

Canvas::Canvas(Size points, float pixelsPerPoint)
{
    reset(points, pixelsPerPoint);
}

void Canvas::reset(Size points, float pixelsPerPoint)
{
    size_ = points;
    pixelsPerPoint_ = pixelsPerPoint;
    // `live_` is left alone, so it outlasts a reset until `setLive` changes it.
    state_ = {};
    state_.scissor = {{}, points};
    corners_.clear();
    batches_.clear();
}

Size Canvas::getPixelSize() const
{
    // At least one pixel, so that even an empty canvas gives an image with a size; 10.3 points at
    // density 2 give 21 pixels.
    const auto pixels = [this](float points) { return std::max(std::round(points * pixelsPerPoint_), 1.0f); };
    return {pixels(size_.width), pixels(size_.height)};
}

void Canvas::fillRect(const Transform& transform, Rect rect, Color color)
{
    drawQuad(transform, rect, {}, {.tint = color});
}

void Canvas::drawQuad(const Transform& transform, Rect rect, Rect region, const Paint& paint)
{
    if (!wouldShow(paint) || !isInView(transform, rect))
        return;
    // A region counts from the top, so its `top` is the picture's lower edge.
    const Vertex bottomLeft{{rect.left(), rect.bottom()}, {region.left(), region.top()}};
    const Vertex bottomRight{{rect.right(), rect.bottom()}, {region.right(), region.top()}};
    const Vertex topLeft{{rect.left(), rect.top()}, {region.left(), region.bottom()}};
    const Vertex topRight{{rect.right(), rect.top()}, {region.right(), region.bottom()}};
    // At density 1, a 100 by 100 rectangle allows 170 texels each way: a region of 200 by 200 is
    // minified, one of 200 by 150 is not, as both sides must exceed the limit.
    const Size covered = rect.size * (getDensity(transform) * kMinifiedRatio);
    const bool minified = region.size.width > covered.width && region.size.height > covered.height;
    addTriangles(transform, std::array{bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight}, paint,
                 minified);
}

void Canvas::drawTriangles(const Transform& transform, std::span<const Vertex> vertices, const Paint& paint)
{
    if (vertices.size() < 3 || !wouldShow(paint))
        return;
    // The box around all the vertices is tested once, so triangles outside the view are still
    // added when the box as a whole overlaps it.
    Point low = vertices[0].position;
    Point high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    if (!isInView(transform, {low.x, low.y, high.x - low.x, high.y - low.y}))
        return;
    // The first triangle speaks for all of them. Areas grow with the square of the scale, so the
    // limit counts twice: at density 2 it is 3.4, and the texel area must exceed 11.56 times the
    // area in points.
    const float limit = getDensity(transform) * kMinifiedRatio;
    const bool minified = doubledArea(vertices[0].texel, vertices[1].texel, vertices[2].texel) >
                          doubledArea(vertices[0].position, vertices[1].position, vertices[2].position) * limit * limit;
    // One or two vertices left over after the last whole triangle are dropped: of eight, six are
    // drawn.
    addTriangles(transform, vertices.first(vertices.size() / 3 * 3), paint, minified);
}

void Canvas::drawLine(const Transform& transform, Point from, Point to, float width, Color color)
{
    const float density = getDensity(transform);
    // Equal ends give no direction to widen along, and a density of zero would be divided by
    // below.
    if (from == to || width <= 0 || density == 0)
        return;
    // A line thinner than a pixel is drawn fainter instead.
    const float drawnWidth = std::max(width, 1 / density);
    const Point side = perpendicular(to - from).normalized() * (drawnWidth / 2);
    // At density 2, a width of 0.25 is drawn 0.5 wide with half the alpha, so 255 becomes 127.
    fillPolygon(transform, std::array{from + side, to + side, to - side, from - side},
                color.withAlpha(static_cast<int>(color.a * width / drawnWidth)));
}

void Canvas::fillPolygon(const Transform& transform, std::span<const Point> outline, Color color)
{
    const float density = getDensity(transform);
    if (outline.size() < 3 || density == 0)
        return;
    // The edge fades over one pixel. A stencil knows no shades, so there it stays hard.
    const float fringe = state_.effect == Effect::paint ? 0.5f / density : 0;
    const std::vector<Point> steps = outwardSteps(outline);
    // Half the fade lies on each side of the true edge: at density 2 the fringe is 0.25 points, so
    // the colour is full 0.25 inside and gone 0.25 outside, one pixel in all.
    const auto inner = [&](std::size_t i) { return Vertex{outline[i] - steps[i] * fringe}; };
    const auto outer = [&](std::size_t i) { return Vertex{outline[i] + steps[i] * fringe, {}, kTransparent}; };

    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t next = (i + 1) % outline.size();
        // The inside is a fan around corner 0. The two edges that touch that corner would give
        // flat triangles and are skipped, so a square has two triangles inside and eight in its
        // fringe.
        if (i > 0 && next > 0)
            vertices.insert(vertices.end(), {inner(0), inner(i), inner(next)});
        vertices.insert(vertices.end(), {inner(i), outer(i), outer(next), inner(i), outer(next), inner(next)});
    }
    drawTriangles(transform, vertices, {.tint = color});
}

void Canvas::addCommand(std::function<void()> command)
{
    Batch& batch = batches_.emplace_back();
    // The command gets a batch of its own that `batchFor` refuses to extend, which keeps it
    // between the triangles drawn before and after it.
    batch.state = state_;
    batch.command = std::move(command);
}

void Canvas::withScissor(Rect box, const std::function<void()>& drawContent)
{
    // The overlap is worked out before the old scissor is replaced, so a nested clip can shrink
    // the area but not widen it. When nothing is left, the content is not even called.
    const Rect enclosing = std::exchange(state_.scissor, state_.scissor.intersection(box));
    if (!state_.scissor.isEmpty())
        drawContent();
    state_.scissor = enclosing;
}

void Canvas::withStencil(const std::function<void()>& drawShape, bool inverted, std::optional<float> alphaThreshold,
                         const std::function<void()>& drawContent)
{
    // The pixels that are to show stand one level above those of the enclosing clip, for as long as this one lasts.
    const State enclosing = state_;
    // From level 0, a plain shape raises its pixels to 1. An inverted one first has the whole
    // scissor raised to 1, then lowers its own pixels to 0. Either way the content paints at level
    // 1. Overlapping triangles of one shape count once, because a moved pixel no longer has the
    // level that they look for.
    const int inside = enclosing.stencilLevel + 1;
    if (inverted)
        fillStencil(Effect::raiseStencil, enclosing.stencilLevel);
    state_ = inverted ? State{enclosing.scissor, inside, Effect::lowerStencil, alphaThreshold}
                      : State{enclosing.scissor, enclosing.stencilLevel, Effect::raiseStencil, alphaThreshold};
    drawShape();

    state_ = {enclosing.scissor, inside, Effect::paint, {}};
    drawContent();
    // Takes the remaining pixels back to the enclosing level; without this, the next clip at that
    // level would find them already raised.
    fillStencil(Effect::lowerStencil, inside);
    state_ = enclosing;
}

void Canvas::fillStencil(Effect effect, int level)
{
    state_ = {state_.scissor, level, effect, {}};
    // The fill reaches one point past the scissor so that its own edge cannot leave out border
    // pixels; the scissor cuts off the excess.
    fillRect({}, state_.scissor.grown(1), kWhite);
}

bool Canvas::isInView(const Transform& transform, Rect rect) const
{
    return !transform.apply(rect).intersection(state_.scissor).isEmpty();
}

float Canvas::getDensity(const Transform& transform) const
{
    // The transform's two axes are measured apart: scales of 2 and 3 at two pixels per point give
    // 6.
    return std::max(Point{transform.a, transform.b}.length(), Point{transform.c, transform.d}.length()) *
           pixelsPerPoint_;
}

bool Canvas::wouldShow(const Paint& paint) const
{
    // A clear tint matters only when painting; while the stencil is being changed, the shape is
    // still passed on.
    return paint.tint.a > 0 || state_.effect != Effect::paint;
}

Canvas::Batch& Canvas::batchFor(const Paint& paint, bool minified)
{
    // Only the last batch may grow, since joining an earlier one would draw the triangles beneath
    // what came between. A shader opens a new batch each time, because its uniforms are copied
    // here and may change before the next shape.
    if (!batches_.empty() && !paint.shader) {
        Batch& last = batches_.back();
        if (last.texture.get() == paint.texture && last.minified == minified && last.state == state_ && !last.shader &&
            !last.command)
            return last;
    }
    Batch& batch = batches_.emplace_back();
    batch.state = state_;
    batch.texture = paint.texture;
    batch.shader = paint.shader;
    if (paint.shader)
        batch.uniforms = paint.shader->getUniforms();
    batch.minified = minified;
    // A batch's corners are one unbroken run from here, which holds because no batch but the last
    // is extended.
    batch.firstCorner = static_cast<int>(corners_.size());
    return batch;
}

void Canvas::addTriangles(const Transform& transform, std::span<const Vertex> vertices, const Paint& paint,
                          bool minified)
{
    Batch& batch = batchFor(paint, minified);
    // Without a texture, a size of one avoids a division by zero.
    const Size texels = paint.texture ? paint.texture->getPixelSize() : Size{1, 1};
    const Color tint = premultiplied(paint.tint);
    for (const Vertex& vertex : vertices) {
        Color color = vertex.color == kWhite ? tint : premultiplied(vertex.color) * tint;
        // A premultiplied colour that covers nothing only adds its light, so both blends share a batch.
        if (paint.blend == Blend::additive)
            color.a = 0;
        // Tested after the blend has cleared the alpha, so additive corners count as translucent
        // too.
        batch.translucentCorners |= color.a < 255;
        corners_.push_back({transform.project(vertex.position),
                            {vertex.texel.x / texels.width, vertex.texel.y / texels.height},
                            color});
    }
    batch.cornerCount += static_cast<int>(vertices.size());
}

}  // namespace engine
