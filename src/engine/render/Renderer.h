#pragma once

#include "engine/render/Canvas.h"

namespace engine {

/// Turns the stage into pixels with OpenGL ES 2. Nothing touches the driver until one of these is called.
class Renderer {
public:
    /// Draws the stage into the current context's window, which needs a stencil buffer, with black bars where the
    /// shapes differ. The host swaps the buffers.
    void drawFrame();

    /// The stage as an image of the frame size. Without a current context it makes one that needs no display;
    /// the image is empty when the machine cannot.
    Image capture();
    /// The same for any drawing, on a transparent ground.
    Image capture(const Canvas& canvas);
    bool saveScreenshot(const std::string& pngPath) { return capture().savePng(pngPath); }

    /// Frees all that the driver holds; for the host to call before it destroys its context.
    void releaseContext();

private:
    Canvas canvas_;
};

Renderer& renderer();

}  // namespace engine
