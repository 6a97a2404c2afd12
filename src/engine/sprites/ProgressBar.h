#pragma once

#include "engine/actions/Action.h"
#include "engine/sprites/Sprite.h"

namespace engine {

/// A picture of which only a share shows.
class ProgressBar : public Sprite {
public:
    /// The radial ones start at twelve o'clock.
    enum class Fill { fromLeft, fromRight, fromBottom, fromTop, clockwise, anticlockwise };

    /// Takes the sprite's picture, and starts at 0.
    static ProgressBar* create(const Sprite* picture, Fill fill = Fill::fromLeft);
    static ProgressBar* createRadial(const Sprite* picture) { return create(picture, Fill::clockwise); }

    /// 0 to 100.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);
    void setFill(Fill fill) { change(fill_, fill); }

protected:
    void drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const override;

private:
    Fill fill_ = Fill::fromLeft;
    float percentage_ = 0;
};

/// Actions for a `ProgressBar`.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

}  // namespace engine
