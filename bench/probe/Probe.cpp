// Preloaded into a program, this tells of every frame it shows. So the game is measured exactly as it ships.

#include "Probe.h"

#include "../Moment.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, __func__));
    swap(window);
    glFinish();
    const bench::Moment shown = bench::Moment::current();
    if (write(bench::kProbeDescriptor, &shown, sizeof shown) < 0)
        _exit(EXIT_FAILURE);
}
