/*
 * Draws the stage in two steps: nodes record their shapes on a `Canvas`, then the shared `Gpu`
 * turns it into window pixels or an image. `drawFrame` reuses one canvas, while capturing the
 * stage records on a separate one and so leaves `canvas_` alone.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Shared.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Stage.h"

namespace engine {

void Renderer::drawFrame()
{
    canvas_.reset(stage().getDesignSize(), stage().getPixelsPerPoint());
    canvas_.setLive(true);
    stage().draw(canvas_);
    shared<Gpu>()->drawToWindow(canvas_, stage().getViewport());
    // A frame that stays on screen must not keep its textures from being purged.
    canvas_.reset({}, 1);
}

Image Renderer::capture()
{
    Canvas canvas;
    stage().draw(canvas);
    Gpu* gpu = shared<Gpu>();
    return gpu->acquireContext() ? gpu->drawToImage(canvas, stage().getFrameSize(), stage().getViewport(), kBlack)
                                 : Image{};
}

Image Renderer::capture(const Canvas& canvas)
{
    const Size pixels = canvas.getPixelSize();
    Gpu* gpu = shared<Gpu>();
    return gpu->acquireContext() ? gpu->drawToImage(canvas, pixels, {{}, pixels}, kTransparent) : Image{};
}

void Renderer::releaseContext()
{
    // Does not make a `Gpu` just to release it, so calling this before any drawing does nothing.
    if (Gpu* gpu = sharedIfMade<Gpu>())
        gpu->release();
}

Renderer& renderer()
{
    return *shared<Renderer>();
}

}  // namespace engine
