#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Keeps and shows plain shapes with smooth edges, in its own space.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void fillRect(Rect rect, Color color);
    void fillCircle(Point center, float radius, Color color);
    /// The polygon must be convex.
    void fillPolygon(std::vector<Point> outline, Color color);
    void drawLine(Point from, Point to, float width, Color color);
    void strokeRect(Rect rect, float width, Color color);
    void clear();

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    struct Shape {
        std::vector<Point> points;
        Color color;
        /// Set for a line between two points.
        std::optional<float> lineWidth;
    };

    std::vector<Shape> shapes_;
};

}  // namespace engine
