/*
 * Defines the one shared table of OpenGL functions and fills it by name through SDL, naming each
 * missing function on stderr and carrying on, so one run lists them all.
 */
#include "host/gfx_gl_api.h"

#include <SDL.h>

#include <cstdio>

namespace host::gl {

Api api;

bool Load() {
    bool ok = true;
#define KH_GL_LOAD(type, name)                                            \
    api.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!api.name) {                                                      \
        std::fprintf(stderr, "OpenGL function gl%s is missing\n", #name); \
        ok = false;                                                       \
    }
    KH_GL_FUNCTIONS(KH_GL_LOAD)
#undef KH_GL_LOAD
    return ok;
}

}  // namespace host::gl
