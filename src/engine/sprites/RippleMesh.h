#pragma once

#include "engine/sprites/Sprite.h"

namespace engine {

/// A picture seen through water that ripples where it is touched. Still water costs no more than a sprite.
class RippleMesh : public Sprite {
public:
    /// `cellSide` is in points. Null, and counted as missing, when the picture is absent.
    static RippleMesh* create(const std::string& file, float cellSide) { return make<RippleMesh>(file, cellSide); }
    bool init(const std::string& file, float cellSide);

    /// Lets the water move, frame by frame. It is frozen at first, and frozen water ignores touches.
    void setFlowing(bool flowing);
    /// Presses the water down around a point of the node's space. A depth of 200 is a firm tap.
    void touch(Point point, float depth, float radius);
    bool isStill() const { return heights_.empty(); }

protected:
    void drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const override;

private:
    void flow(float seconds);
    /// False once the waves are too low to see.
    bool spreadWaves();
    void settle();
    int indexOf(int column, int row) const { return row * (columns_ + 1) + column; }
    Point gridPoint(int column, int row) const;
    Point refractionAt(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<float> heights_;
    std::vector<float> previousHeights_;
    float unspentTime_ = 0;
    bool flowing_ = false;
};

}  // namespace engine
