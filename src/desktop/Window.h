#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace desktop {

/// A resizable portrait window with a current OpenGL ES 2 context.
class Window {
public:
    /// Without a size, as tall as fits the screen. Throws `std::runtime_error` when there is no display or no GL.
    explicit Window(std::optional<engine::Size> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    engine::Size getPixelSize() const;
    /// The mouse's units are larger than pixels on some dense displays.
    engine::Point mouseToPixel(engine::Point mouse) const;

    /// Shows what has been drawn.
    void present();
    /// Returns when the player has dismissed it.
    void showAlert(const std::string& title, const std::string& message, const std::string& button);

private:
    [[noreturn]] void fail(const std::string& problem);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace desktop
