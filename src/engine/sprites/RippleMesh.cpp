/*
 * Simulates waves on a grid of heights and draws the picture bent and shaded by their slopes. A
 * touch fills the grid if the water is still, dents it and schedules a timer, which spreads the
 * waves in fixed steps until they are too low and then empties the heights. Empty heights
 * therefore mean still water, drawn as a plain sprite. The outermost grid points stay at zero,
 * which keeps neighbour lookups inside the grid.
 */
#include "engine/sprites/RippleMesh.h"

namespace engine {
namespace {

constexpr std::string_view kFlowTimer = "ripples";
constexpr float kStepSeconds = 1.0f / 60;
// After a long frame at most four steps are made up, and the rest of the time is dropped.
constexpr float kLongestCatchUp = 4 * kStepSeconds;
/// The square of the cells a wave travels in a step; the water is unstable above one half.
constexpr float kStiffness = 0.22f;
constexpr float kDamping = 0.975f;
/// Points that the picture shifts for a unit of slope.
constexpr float kRefraction = 0.2f;
/// How much darker, for each point of shift, a slope is that faces away from the light at the top left.
constexpr float kShade = 4;
constexpr float kDeepestShade = 48;
/// Waves lower than this move nothing by a visible part of a pixel.
constexpr float kCalmHeight = 0.5f;

}  // namespace

bool RippleMesh::init(const std::string& file, float cellSide)
{
    setTexture(file);
    if (!getFrame() || cellSide <= 0)
        return false;
    // Rounding up makes the cells slightly smaller than asked when they don't fit: a width of 100
    // with cells of 30 gives 4 columns of 25.
    columns_ = static_cast<int>(std::ceil(getContentSize().width / cellSide));
    rows_ = static_cast<int>(std::ceil(getContentSize().height / cellSide));
    return true;
}

void RippleMesh::setFlowing(bool flowing)
{
    flowing_ = flowing;
    if (!flowing)
        settle();
}

void RippleMesh::touch(Point point, float depth, float radius)
{
    if (!flowing_ || radius <= 0)
        return;
    if (isStill()) {
        // There is one more grid point than cells along an axis: 4 by 3 cells have 20 points, the
        // last at index 19.
        heights_.assign(indexOf(columns_, rows_) + 1, 0);
        previousHeights_ = heights_;
        schedule(kFlowTimer, 0, [this](float seconds) { flow(seconds); });
    }
    // A smooth dent that is wider than the finger: a sharp one would make the grid itself ring.
    const float reach = 2 * radius;
    for (int row = 1; row < rows_; ++row) {
        for (int column = 1; column < columns_; ++column) {
            const float distance = gridPoint(column, row).distanceTo(point);
            if (distance >= reach)
                continue;
            // Half a cosine wave: the full depth at the centre, half of it at `radius`, and
            // nothing at `reach`.
            const float dent = -depth * (1 + std::cos(radians(180 * distance / reach))) / 2;
            const int index = indexOf(column, row);
            // A touch can deepen the water but not raise it, so repeated touches don't pile up.
            // Setting both heights alike lets the dent start at rest.
            if (dent < heights_[index])
                heights_[index] = previousHeights_[index] = dent;
        }
    }
}

void RippleMesh::flow(float seconds)
{
    unspentTime_ = std::min(unspentTime_ + seconds, kLongestCatchUp);
    // Half a step is enough to run one, which may leave the balance negative. A frame of 16 ms
    // thus still gets its step and owes about 0.7 ms, instead of some frames showing no movement.
    for (; unspentTime_ > kStepSeconds / 2; unspentTime_ -= kStepSeconds)
        if (!spreadWaves())
            return settle();
    markChanged();
}

bool RippleMesh::spreadWaves()
{
    const int stride = indexOf(0, 1);
    bool isMoving = false;
    for (int row = 1; row < rows_; ++row) {
        for (int i = indexOf(1, row); i < indexOf(columns_, row); ++i) {
            const float pull =
                heights_[i - 1] + heights_[i + 1] + heights_[i - stride] + heights_[i + stride] - 4 * heights_[i];
            // The next height follows from the last two, so the older one can be overwritten in
            // place. Neighbours are read from `heights_` alone, which makes the order of the cells
            // irrelevant until the swap.
            previousHeights_[i] = (2 * heights_[i] - previousHeights_[i] + kStiffness * pull) * kDamping;
            // Both heights are checked, since a wave may pass through zero at one of the two
            // moments.
            isMoving = isMoving || std::max(std::abs(previousHeights_[i]), std::abs(heights_[i])) >= kCalmHeight;
        }
    }
    heights_.swap(previousHeights_);
    return isMoving;
}

void RippleMesh::settle()
{
    // This is what makes `isStill` true. The previous heights may stay, because the next touch
    // overwrites them.
    heights_.clear();
    unspentTime_ = 0;
    unschedule(kFlowTimer);
    markChanged();
}

Point RippleMesh::gridPoint(int column, int row) const
{
    return getFrame()->getSize().at({static_cast<float>(column) / columns_, static_cast<float>(row) / rows_});
}

Point RippleMesh::refractionAt(int column, int row) const
{
    // The border has no neighbours on one side, and leaving it unshifted keeps the picture's edge
    // in place.
    if (column == 0 || row == 0 || column == columns_ || row == rows_)
        return {};
    const Point slope{heights_[indexOf(column + 1, row)] - heights_[indexOf(column - 1, row)],
                      heights_[indexOf(column, row + 1)] - heights_[indexOf(column, row - 1)]};
    // Low slopes become exactly zero, which the calm test in `drawPicture` compares with.
    return std::abs(slope.x) + std::abs(slope.y) < kCalmHeight ? Point{} : slope * kRefraction;
}

void RippleMesh::drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const
{
    if (isStill())
        return Sprite::drawPicture(canvas, transform, paint);

    const float height = getFrame()->getSize().height;
    const auto vertexAt = [&](int column, int row) {
        const Point shift = refractionAt(column, row);
        const Point seen = gridPoint(column, row) + shift;
        // A shift of (-2, 3) darkens by 20, to 235. Slopes towards the light give a negative
        // value, which is clamped, so they keep full brightness.
        const int light = 255 - static_cast<int>(std::clamp((shift.y - shift.x) * kShade, 0.0f, kDeepestShade));
        return Vertex{gridPoint(column, row),
                      Point{seen.x, height - seen.y} * paint.texture->getPixelsPerPoint(),
                      {light, light, light}};
    };
    std::vector<Vertex> vertices;
    for (int row = 0; row < rows_; ++row) {
        const auto isCalm = [&](int column) {
            return refractionAt(column, row) == Point{} && refractionAt(column, row + 1) == Point{};
        };
        for (int left = 0, right = 1; left < columns_; left = right++) {
            // A calm stretch of the row needs only one quad.
            if (isCalm(left) && isCalm(right))
                while (right < columns_ && isCalm(right + 1))
                    ++right;
            const Vertex bottomRight = vertexAt(right, row);
            const Vertex topLeft = vertexAt(left, row + 1);
            vertices.insert(vertices.end(), {vertexAt(left, row), bottomRight, topLeft, topLeft, bottomRight,
                                             vertexAt(right, row + 1)});
        }
    }
    canvas.drawTriangles(transform, vertices, paint);
}

}  // namespace engine
