/*
 * Draws the share of a picture that a percentage reveals, and animates that percentage. The share
 * becomes an outline in the unit square, which is cut into triangles and mapped both to the
 * content box and to the texture region. The action goes through the bar's public setter, so its
 * values are clamped too.
 */
#include "engine/sprites/ProgressBar.h"

namespace engine {
namespace {

using Fill = ProgressBar::Fill;

// Outlines are fans of points in the unit square.

std::vector<Point> barOutline(Fill fill, float share)
{
    // A fill moves just the edge opposite its origin: `fromRight` at 0.25 gives left 0.75 and
    // right 1.
    const float left = fill == Fill::fromRight ? 1 - share : 0;
    const float right = fill == Fill::fromLeft ? share : 1;
    const float bottom = fill == Fill::fromTop ? 1 - share : 0;
    const float top = fill == Fill::fromBottom ? share : 1;
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

std::vector<Point> radialOutline(Fill fill, float share)
{
    const float sense = fill == Fill::clockwise ? 1 : -1;
    const auto edgeAt = [sense](float angle) {
        const Point ray{sense * std::sin(radians(angle)), std::cos(radians(angle))};
        // Dividing by the larger component pushes the ray out to the square's edge, so 45 degrees
        // lands exactly on a corner.
        return kAnchorCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Point> outline{kAnchorCenter, kAnchorTop};
    // Corners already passed must be in the outline, or the fan would cut them off. A share of 0.5
    // adds those at 45 and 135 degrees, then ends at 180.
    for (float corner = 45; corner < 360 * share; corner += 90)
        outline.push_back(edgeAt(corner));
    outline.push_back(edgeAt(360 * share));
    return outline;
}

class Progress : public Action {
public:
    Progress(float seconds, std::optional<float> from, float to) : Action(seconds), from_(from), to_(to) {}

    void update(float progress) override
    {
        if (bar_)
            bar_->setPercentage(std::lerp(start_, to_, progress));
    }

private:
    void begin() override
    {
        // The start is read here and not in the constructor, so the action continues from what the
        // bar shows when it begins. With another kind of target, updates do nothing.
        bar_ = dynamic_cast<ProgressBar*>(getTarget());
        if (bar_)
            start_ = from_.value_or(bar_->getPercentage());
    }

    ProgressBar* bar_ = nullptr;
    std::optional<float> from_;
    float start_ = 0;
    float to_;
};

}  // namespace

ProgressBar* ProgressBar::create(const Sprite* picture, Fill fill)
{
    auto* bar = make<ProgressBar>();
    bar->setFrame(picture ? picture->getFrame() : nullptr);
    bar->setFill(fill);
    return bar;
}

void ProgressBar::setPercentage(float percentage)
{
    // Written so that NaN fails the comparison and becomes 0.
    change(percentage_, percentage > 0 ? std::min(percentage, 100.0f) : 0.0f);
}

void ProgressBar::drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const
{
    const float share = percentage_ / 100;
    const bool radial = fill_ == Fill::clockwise || fill_ == Fill::anticlockwise;
    const std::vector<Point> outline = radial ? radialOutline(fill_, share) : barOutline(fill_, share);
    const Rect region = getFrame()->getRegion();
    const auto vertexAt = [&](Point unit) {
        // Unit points count y upwards and texture pixels downwards, hence the flip.
        return Vertex{getContentSize().at(unit), region.origin + region.size.at({unit.x, 1 - unit.y})};
    };
    std::vector<Vertex> vertices;
    for (std::size_t i = 2; i < outline.size(); ++i)
        vertices.insert(vertices.end(), {vertexAt(outline[0]), vertexAt(outline[i - 1]), vertexAt(outline[i])});
    canvas.drawTriangles(transform, vertices, paint);
}

Action* progressTo(float seconds, float percentage)
{
    return make<Progress>(seconds, std::nullopt, percentage);
}

Action* progressFromTo(float seconds, float from, float to)
{
    return make<Progress>(seconds, from, to);
}

}  // namespace engine
