/*
 * Splits a frame into a draw list, the upload of its textures, and the rasterising, all on one
 * canvas that gathering fills and the other two steps empty.
 */
#include "bench/Screen.h"

#include "drive/Driver.h"
#include "engine/render/gl/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace bench {

Screen::Screen() : window_(kShortScreen)
{
    // Without this, presenting could wait for the display's refresh, and that wait would be
    // measured.
    SDL_GL_SetSwapInterval(0);
}

void Screen::gather()
{
    canvas_.reset(stage().getDesignSize(), stage().getPixelsPerPoint());
    canvas_.setLive(true);
    stage().draw(canvas_);
}

bool Screen::needsUpload() const
{
    return std::ranges::any_of(canvas_.getBatches(), [](const Canvas::Batch& batch) {
        return batch.texture && !shared<Gpu>()->holds(*batch.texture);
    });
}

void Screen::upload()
{
    shared<Gpu>()->uploadTextures(canvas_);
    discard();
}

void Screen::show()
{
    shared<Gpu>()->drawToWindow(canvas_, stage().getViewport());
    discard();
    window_.present();
    glFinish();
}

}  // namespace bench
