/*
 * Opens an SDL window with an OpenGL ES 2 context, measures it in pixels and puts finished frames
 * on the screen. The constructor depends on its order: hints, video subsystem, context attributes,
 * window, context. If a step fails, `fail` releases what exists before it throws.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace desktop {
namespace {

using engine::Size;

constexpr const char* kTitle = "Redudavuv";
constexpr Size kPhoneShape{9, 16};
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.92f;

// The 1280 by 800 stands in when the display cannot be measured. It gives min(142.2, 50) = 50,
// times 0.92 = 46, so 414 by 736. Rounding the factor down, not the sides, keeps the shape exactly
// 9:16.
Size sizeThatFitsScreen()
{
    SDL_Rect screen{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &screen);
    const float fit = std::min(screen.w / kPhoneShape.width, screen.h / kPhoneShape.height);
    return kPhoneShape * std::floor(fit * kShareOfScreen);
}

// Must run before the video subsystem starts, which is when SDL picks its driver.
void setHints()
{
    // Left to itself, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // The host catches the ending signals itself and polls a flag in `run`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");  // EGL, which also works where GLX does not
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without this, SDL asks an X11 window manager to switch off compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// SDL reads these when it creates the window and the context, so setting them later would have no
// effect on either.
void setContextAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Window(std::optional<Size> size)
{
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");

    setContextAttributes();
    // `value_or` works out the fitting size even when one is given, so this has to come after the
    // video subsystem is up.
    const auto [width, height] = size.value_or(sizeThatFitsScreen());
    window_ =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
                         static_cast<int>(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        fail(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());

    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    // Makes the swap wait for the display where the driver allows it, which is why `run` sleeps a
    // little less after a drawn frame.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window()
{
    close();
}

// A destructor does not run when its constructor throws, so the clean-up has to happen here.
void Window::fail(const std::string& problem)
{
    close();
    throw std::runtime_error(problem);
}

// Copes with a half-built window. The context goes before the window it belongs to.
void Window::close()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

Size Window::getPixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least 1 each way, so that nobody divides by zero or gets an empty frame.
    return {std::max(width, 1), std::max(height, 1)};
}

engine::Point Window::mouseToPixel(engine::Point mouse) const
{
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    // One ratio serves both axes. With a window 400 units wide and 800 pixels across, a mouse at
    // 150 is at pixel 300.
    return mouse * (getPixelSize().width / std::max(width, 1));
}

void Window::present()
{
    SDL_GL_SwapWindow(window_);
}

void Window::showAlert(const std::string& title, const std::string& message, const std::string& button)
{
    const SDL_MessageBoxButtonData dismiss{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(), 1, &dismiss, nullptr};
    SDL_ShowMessageBox(&box, nullptr);
}

}  // namespace desktop
