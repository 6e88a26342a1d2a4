/*
 * Picks a buffer-swap interval from the present parameters and applies it through SDL, remembering
 * the one last requested.
 */
#include <SDL.h>

#include "host/gfx_device.h"

namespace host {
namespace {
int32_t g_requestedSwapInterval = 0;
}  // namespace

int32_t SwapIntervalFor(const GfxPresentParams& params) {
    if (!params.windowed || params.swapEffect == d3d::kSwapCopyVSync) return 1;
    return -1;
}

int32_t ApplySwapInterval(int32_t interval) {
    g_requestedSwapInterval = interval;
    if (SDL_GL_SetSwapInterval(interval) == 0) return interval;
    // Adaptive sync (-1) may be refused, so plain sync is tried next.
    if (interval == -1 && SDL_GL_SetSwapInterval(1) == 0) return 1;
    return 0;
}

int32_t RequestedSwapInterval() { return g_requestedSwapInterval; }

}  // namespace host
