#pragma once

#include "engine/base/Transform.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <span>

namespace engine {

enum class Blend { normal, additive };

/// What shapes are filled with: a texture, or plain colour without one, times the tint.
struct Paint {
    Texture* texture = nullptr;
    Color tint = kWhite;
    Blend blend = Blend::normal;
    ShaderProgram* shader = nullptr;
};

/// A corner of a triangle. `texel` is in pixels from the texture's top left.
struct Vertex {
    Point position;
    Point texel = {};
    Color color = kWhite;
};

/// What nodes draw on. It only gathers triangles into as few batches as their order allows, and needs no graphics
/// driver; the `Renderer` turns them into pixels.
class Canvas {
public:
    /// A vertex as the driver takes it: projected, with its colour premultiplied.
    struct Corner {
        Transform::Projected position;
        Point texCoord;
        Color color;
    };
    /// Triangles either show, or move the stencil's value where they lie.
    enum class Effect { paint, raiseStencil, lowerStencil };
    struct State {
        Rect scissor;
        /// Only pixels with this stencil value are touched.
        int stencilLevel = 0;
        Effect effect = Effect::paint;
        /// Pixels no more opaque than this are left out.
        std::optional<float> alphaThreshold;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        RefPtr<Texture> texture;
        RefPtr<ShaderProgram> shader;
        ShaderProgram::Uniforms uniforms;
        std::function<void()> command;
        /// Drawn so much smaller than the texture that it would sparkle without smaller copies of it.
        bool minified = false;
        bool translucentCorners = false;
        int firstCorner = 0;
        int cornerCount = 0;
    };

    /// The window's design area at the window's density.
    Canvas();
    Canvas(Size points, float pixelsPerPoint);
    /// Empties the canvas, keeping its memory.
    void reset(Size points, float pixelsPerPoint);

    Size getSize() const { return size_; }
    /// Rounded to whole pixels.
    Size getPixelSize() const;
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    /// One frame of a running picture, in which nodes may trade sharpness for speed while they move.
    bool isLive() const { return live_; }
    void setLive(bool live) { live_ = live; }

    // Shapes. The transform maps them to the window.

    void fillRect(const Transform& transform, Rect rect, Color color);
    /// Stretches a region of the paint's texture, in pixels from its top left, over the rectangle.
    void drawQuad(const Transform& transform, Rect rect, Rect region, const Paint& paint);
    /// Every three vertices are a triangle.
    void drawTriangles(const Transform& transform, std::span<const Vertex> vertices, const Paint& paint = {});
    /// A line with smooth edges; the width is in the transform's points.
    void drawLine(const Transform& transform, Point from, Point to, float width, Color color);
    /// A convex polygon with smooth edges.
    void fillPolygon(const Transform& transform, std::span<const Point> outline, Color color);
    /// Runs at this place in the drawing order, with the graphics context current and the clips in force.
    void addCommand(std::function<void()> command);

    // Clips. They nest, and each lasts for the call of `drawContent`.

    /// `box` is in the window's points.
    void withScissor(Rect box, const std::function<void()>& drawContent);
    /// The overlap of the scissors in force; the whole canvas without any.
    Rect getScissor() const { return state_.scissor; }
    /// Shows the content only where the shape lies or, inverted, only where it does not.
    void withStencil(const std::function<void()>& drawShape, bool inverted, std::optional<float> alphaThreshold,
                     const std::function<void()>& drawContent);
    /// Whether anything drawn in that rectangle could show.
    bool isInView(const Transform& transform, Rect rect) const;
    /// How many pixels a unit of the transform's space covers, along its more stretched axis.
    float getDensity(const Transform& transform) const;

    const std::vector<Corner>& getCorners() const { return corners_; }
    const std::vector<Batch>& getBatches() const { return batches_; }

private:
    Batch& batchFor(const Paint& paint, bool minified);
    void addTriangles(const Transform& transform, std::span<const Vertex> vertices, const Paint& paint, bool minified);
    bool wouldShow(const Paint& paint) const;
    void fillStencil(Effect effect, int level);

    Size size_;
    float pixelsPerPoint_ = 1;
    bool live_ = false;
    State state_;
    std::vector<Corner> corners_;
    std::vector<Batch> batches_;
};

}  // namespace engine
