// Stand-in for the graphics device until the OpenGL device lands: clears the window each frame
// and maps window coordinates to reference coordinates one to one.
#include "engine/graphics/gr_device.h"

#include <cstdlib>

#include "engine/platform/window.h"
#include "host/window.h"

namespace {
int32_t g_inited = 0;
int32_t g_width = 0, g_height = 0, g_bpp = 0, g_fullScreen = 0;
}

int32_t grInit(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t fullScreen, int32_t, void*) {
    if (!host::HasWindow()) {
        ShowMessage("Window not created", "Error", 0);
        std::exit(1);
    }
    g_width = width;
    g_height = height;
    g_bpp = bitsPerPixel;
    g_fullScreen = fullScreen;
    g_inited = 1;
    return 0;
}

void grDone() { g_inited = 0; }
int32_t grIsInited() { return g_inited; }
int32_t grBeginFrame() { return g_inited ? 0 : 1; }
void grPresent(TextureRecord*, TextureRecord*) {
    if (g_inited) host::ClearWindowPlaceholder();
}
void grGetMode(int32_t* width, int32_t* height, int32_t* bpp, int32_t* fullScreen) {
    *width = g_width;
    *height = g_height;
    *bpp = g_bpp;
    *fullScreen = g_fullScreen;
}
int32_t grWindowToRefX(int32_t v) { return v; }
int32_t grWindowToRefY(int32_t v) { return v; }
void grDBGOut() {}
void grReleaseTextures() {}
void grRestore() {}
