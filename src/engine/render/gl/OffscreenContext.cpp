/*
 * Creates an OpenGL ES 2 context with no surface and makes it current, so that drawing goes to
 * framebuffer objects.
 */
#include "engine/render/gl/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {

OffscreenContext::OffscreenContext()
{
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Where the surfaceless platform is not to be had, the default display is tried. If that fails
    // too, context_ stays null and the destructor does nothing.
    if (!eglInitialize(display_, nullptr, nullptr)) {
        display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (!eglInitialize(display_, nullptr, nullptr))
            return;
    }
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    if (context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

// The display stays initialised: it belongs to the process, and loading the driver again is slow.
OffscreenContext::~OffscreenContext()
{
    if (!context_)
        return;
    // A context still current would outlive its destruction.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace engine
