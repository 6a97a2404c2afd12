/*
 * Keeps a list of points and a phase, and derives the dashes from them anew at each draw. The
 * timer moves the phase on, getDashes() cuts the path into pieces by it, and draw() strokes these.
 * The second class reads a grid place from text and shares no state with the line.
 */
#include "toolkit/widgets/effects/QVDashLine.h"

#include "toolkit/core/QVStringUtil.h"

namespace {

constexpr float kFullCycle = 100;
constexpr const char* kMarchTimer = "march";

}  // namespace

QVDashLine* QVDashLine::create(Point from, Point to, float width, float length, float stipple, float speed)
{
    QVDashLine* line = create(width, length, stipple, speed);
    line->addPath(from);
    line->addPath(to);
    return line;
}

bool QVDashLine::init(float width, float length, float stipple, float speed)
{
    width_ = width;
    length_ = length;
    stipple_ = stipple;
    speed_ = speed;
    return true;
}

void QVDashLine::addPath(Point point)
{
    points_.push_back(point);
    markChanged();
}

void QVDashLine::startAnimation()
{
    schedule(kMarchTimer, 0, [this](float seconds) { update(seconds); });
}

void QVDashLine::stopAnimation()
{
    unschedule(kMarchTimer);
}

void QVDashLine::update(float seconds)
{
    const float phase = phase_ + speed_ * seconds;
    // Wraps the phase into one cycle: 103 becomes 3. Because floor rounds down, a negative speed
    // works too: -10 becomes 90.
    change(phase_, phase - kFullCycle * std::floor(phase / kFullCycle));
}

std::vector<QVDashLine::Dash> QVDashLine::getDashes() const
{
    std::vector<Dash> dashes;
    const float cycle = length_ + std::max(stipple_, 0.0f);
    // Past this check the cycle is above 0, which the loop below needs to end and fmod needs as
    // its divisor.
    if (length_ <= 0)
        return dashes;

    // With a dash of 6, a gap of 4 and a phase of 50 this is 5, so on a segment of 12 the dashes
    // cover 0 to 1 and 5 to 11. A growing phase moves them towards the first point.
    float intoCycle = cycle * phase_ / kFullCycle;
    for (size_t i = 1; i < points_.size() && points_[i] != points_[i - 1]; ++i) {
        const Point start = points_[i - 1];
        const Point direction = (points_[i] - start).normalized();
        const float segment = start.distanceTo(points_[i]);
        for (int dash = 0; dash * cycle - intoCycle < segment; ++dash) {
            const float head = dash * cycle - intoCycle;
            if (head + length_ > 0)
                dashes.push_back(
                    {start + direction * std::max(head, 0.0f), start + direction * std::min(head + length_, segment)});
        }
        // Carries the pattern round the corner: (5 + 12) mod 10 = 7, so the next whole dash starts
        // 3 into the new segment.
        intoCycle = std::fmod(intoCycle + segment, cycle);
    }
    return dashes;
}

void QVDashLine::draw(Canvas& canvas, const Transform& transform)
{
    const float density = canvas.getDensity(transform);
    if (density <= 0)
        return;
    // The transform scales the line's width as well; dividing by the density keeps it at width_
    // pixels.
    for (const auto& [from, to] : getDashes())
        canvas.drawLine(transform, from, to, width_ / density, kWhite);
}

bool QVDashLinePos::init(const std::string& text)
{
    QVStringUtil::Pieces pieces = QVStringUtil::componentsSeparatedByString(text, ",");
    if (pieces.empty())
        return false;
    // Pads a short text and drops extra pieces, so the three reads below stay in range: "3,4"
    // gives direction 0.
    pieces.resize(3);
    row_ = std::atoi(pieces[0].c_str());
    col_ = std::atoi(pieces[1].c_str());
    direction_ = std::atoi(pieces[2].c_str());
    return true;
}
