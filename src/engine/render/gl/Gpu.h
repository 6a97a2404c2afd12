#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Program.h"

#include <unordered_map>

namespace engine {

/// Everything the graphics driver holds for us, and the drawing of a canvas's batches.
class Gpu {
public:
    ~Gpu() { release(); }

    /// Uses the current context, or else makes one without a window. False when there can be none.
    bool acquireContext();
    void release();
    void forget(const Texture& texture);
    bool holds(const Texture& texture) const { return uploads_.contains(&texture); }
    /// Makes the pixels of those that the driver does not hold yet, and hands them over. Drawing does so by itself.
    void uploadTextures(const Canvas& canvas);

    /// `viewport` is in pixels from the bottom left; the rest of the window is black.
    void drawToWindow(const Canvas& canvas, Rect viewport);
    Image drawToImage(const Canvas& canvas, Size pixels, Rect viewport, Color ground);

private:
    struct Upload {
        unsigned name = 0;
        bool opaque = false;
        bool hasMipmaps = false;
        bool usesMipmaps = false;
        /// The latest unbroken run of frames in which it was drawn minified.
        long firstSmallFrame = 0;
        long lastSmallFrame = -1;
    };
    struct Target {
        /// In the driver's rows.
        Rect viewport;
        /// Images and textures have their top row first, the window its bottom row.
        bool topRowFirst;
        Color ground;
    };

    Upload upload(Texture& texture);
    static Upload upload(const Texture& texture, Image image);
    void draw(const Canvas& canvas, const Target& target);
    /// From the last one that hides all before it.
    std::span<const Canvas::Batch> batchesThatShow(const Canvas& canvas) const;
    void bindTexture(const Canvas::Batch& batch, bool isLive);
    /// Notes that the texture is minified in this frame, and tells whether it has been for a while.
    bool staysSmall(Upload& upload) const;
    const Program& programFor(const Canvas::Batch& batch);
    const Program& program(std::string_view source);
    bool needsBlending(const Canvas::Batch& batch) const;

    std::optional<OffscreenContext> offscreen_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::map<std::string, Program, std::less<>> programs_;
    long frame_ = 0;
};

}  // namespace engine
