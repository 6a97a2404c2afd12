#pragma once

#include "desktop/Window.h"
#include "engine/render/Canvas.h"

namespace bench {

/// A window for a game that a `Driver` runs, with the two halves of drawing a frame apart. It must outlive the driver.
class Screen {
public:
    Screen();

    /// Makes the draw list of the stage as it stands.
    void gather();
    /// Whether that list has a picture or a text that the graphics driver has not got yet.
    bool needsUpload() const;
    /// Hands those over, without rasterising.
    void upload();
    /// Rasterises the list, and returns when the last pixel is shown.
    void show();
    /// Drops the list, which holds its textures.
    void discard() { canvas_.reset({}, 1); }

private:
    desktop::Window window_;
    engine::Canvas canvas_{{}, 1};
};

}  // namespace bench
