/*
 * Answers questions about the display from SDL and creates the OpenGL device for an SDL window.
 * CreateDevice settles the back-buffer size, changes the display mode for full screen, makes a
 * core 3.3 context current, loads the GL functions and then builds the device; loading needs the
 * context and the device needs both. The display queries look at display 0 only and need no
 * context, but SDL's video subsystem must be running.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "host/gfx_gl_device.h"

namespace host {
namespace {

// SDL reports 24 bits for the usual desktop format without alpha, so depths other than 16 count as
// X8R8G8B8.
uint32_t FormatOfBits(int bits) { return bits == 16 ? d3d::kFmtR5G6B5 : d3d::kFmtX8R8G8B8; }

// A full-screen back buffer smaller than the desktop takes a display mode of its size, as the
// original device did, so window pixels stay back-buffer pixels (the mouse depends on that).
// Where the mode cannot be set the picture is scaled into the desktop instead.
void TakeScreen(SDL_Window* window, const GfxPresentParams& params) {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return;
    if (uint32_t(desktop.w) == params.backBufferWidth && uint32_t(desktop.h) == params.backBufferHeight) return;
    SDL_DisplayMode want{desktop.format, int(params.backBufferWidth), int(params.backBufferHeight),
                         int(params.refreshRate), nullptr};
    SDL_DisplayMode mode;
    // SDL may answer with a larger mode than the one asked for, so the size is compared again: a
    // wish for 640x480 met by 800x600 leaves the desktop mode alone.
    if (!SDL_GetClosestDisplayMode(0, &want, &mode) || mode.w != want.w || mode.h != want.h) return;
    if (SDL_SetWindowDisplayMode(window, &mode) == 0) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
}

class GlSystem final : public GfxSystem {
public:
    GfxCaps GetDeviceCaps() override {
        // Every OpenGL 3.3 implementation reaches 2048; the engine asks for at most 512.
        return {2048, 2048, d3d::kTexCapsAlpha, d3d::kTexOpCapsModulate | d3d::kTexOpCapsAdd};
    }
    int32_t GetAdapterDisplayMode(GfxDisplayMode* mode) override {
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(0, &m) != 0) return d3d::kErrNotAvailable;
        *mode = {uint32_t(m.w), uint32_t(m.h), uint32_t(m.refresh_rate), FormatOfBits(SDL_BITSPERPIXEL(m.format))};
        return d3d::kOk;
    }
    int32_t CheckDeviceFormat(uint32_t, uint32_t, uint32_t, uint32_t format) override {
        // Three-byte texels are not offered, as on the hardware the engine was made for.
        return gl::FormatOf(format).bytes && format != d3d::kFmtR8G8B8 ? d3d::kOk : d3d::kErrNotAvailable;
    }
    uint32_t GetAdapterModeCount() override {
        int n = SDL_GetNumDisplayModes(0);
        // SDL returns a negative number on error, which a bare cast would turn into a huge count.
        return n > 0 ? uint32_t(n) : 0;
    }
    int32_t EnumAdapterModes(uint32_t index, GfxDisplayMode* mode) override {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, int(index), &m) != 0) return d3d::kErrInvalidCall;
        *mode = {uint32_t(m.w), uint32_t(m.h), uint32_t(m.refresh_rate), FormatOfBits(SDL_BITSPERPIXEL(m.format))};
        return d3d::kOk;
    }
    GfxDevice* CreateDevice(void* window, uint32_t, GfxPresentParams* params) override {
        auto* sdlWindow = static_cast<SDL_Window*>(window);
        if (!sdlWindow || params->swapEffect > d3d::kSwapCopyVSync) return nullptr;
        // Only a missing side is filled in, and the result goes back to the caller through params:
        // width 0 and height 480 in a 640x500 window give 640x480.
        if (params->windowed && (params->backBufferWidth == 0 || params->backBufferHeight == 0)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(sdlWindow, &w, &h);
            if (params->backBufferWidth == 0) params->backBufferWidth = uint32_t(std::max(w, 1));
            if (params->backBufferHeight == 0) params->backBufferHeight = uint32_t(std::max(h, 1));
        }
        // Only a full-screen request can still have a zero side here.
        if (params->backBufferWidth == 0 || params->backBufferHeight == 0) return nullptr;
        if (!params->windowed) TakeScreen(sdlWindow, *params);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
        if (!context) {
            std::fprintf(stderr, "OpenGL 3.3 context cannot be made: %s\n", SDL_GetError());
            return nullptr;
        }
        SDL_GL_MakeCurrent(sdlWindow, context);
        // The GL functions are looked up with the context current, as some platforms resolve them
        // per context.
        if (!gl::Load()) {
            SDL_GL_DeleteContext(context);
            return nullptr;
        }
        auto* device = new gl::Device(sdlWindow, context, *params);
        // The context has been handed to the device by now, so this path deletes the device and
        // not the context itself.
        if (!device->Ready()) {
            delete device;
            return nullptr;
        }
        return device;
    }
};

}  // namespace

GfxSystem* CreateGlSystem() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    return new GlSystem();
}

}  // namespace host
