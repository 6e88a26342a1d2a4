/*
 * Owns the Direct3D system and device and brackets the frames drawn with them. Setting a mode
 * tears down what exists, works out the back buffer and the mapping of the reference screen onto
 * it, creates the device and then reloads the textures. A frame opens in grBeginFrame, collects
 * drawing calls and closes in grPresent, which adds the side bars and ends the scene. Everything
 * works on one shared GraphicsState, whose inFrame value gates the frame calls and whose scales
 * and offsets the coordinate functions read.
 */
#include "engine/graphics/gr_device.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/diag/diagnostics.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"
#include "host/window.h"

namespace {

GraphicsState g_state;

// A fatal start-up failure ends the process at once, with a failure code for whoever started it.
[[noreturn]] void Fatal(const char* text) {
    ShowMessage(text, "Error", 0);
    std::exit(1);
}

// The device's texture formats for the back buffer: the probes run in order and each success
// overwrites the records it names.
void ProbeFormats(GraphicsState& g) {
    // The three flags say which of the colour, alpha and mask records a successful probe replaces.
    struct Probe {
        uint32_t format;
        TextureFormat record;
        bool colour, alpha, mask;
    };
    // Later successes win: if the first two formats are supported and the third is not, colour
    // ends as X8R8G8B8 while alpha and mask stay A8R8G8B8.
    static const Probe kWide[] = {
        {d3d::kFmtA8R8G8B8, {d3d::kFmtA8R8G8B8, 8, 8, 8, 8, 16, 8, 0, 24, 0, 4}, true, true, true},
        {d3d::kFmtX8R8G8B8, {d3d::kFmtX8R8G8B8, 8, 8, 8, 0, 16, 8, 0, 0, 0, 4}, true, false, false},
        {d3d::kFmtR8G8B8, {d3d::kFmtR8G8B8, 8, 8, 8, 0, 16, 8, 0, 0, 0, 3}, true, false, false},
    };
    // With all four supported, colour ends as R5G6B5, alpha as A4R4G4B4 and mask as A1R5G5B5,
    // because the second entry replaces the mask alone.
    static const Probe kNarrow[] = {
        {d3d::kFmtA4R4G4B4, {d3d::kFmtA4R4G4B4, 4, 4, 4, 4, 8, 4, 0, 12, 0, 2}, true, true, true},
        {d3d::kFmtA1R5G5B5, {d3d::kFmtA1R5G5B5, 5, 5, 5, 1, 10, 5, 0, 15, 0, 2}, false, false, true},
        {d3d::kFmtX1R5G5B5, {d3d::kFmtX1R5G5B5, 5, 5, 5, 0, 10, 5, 0, 0, 0, 2}, true, false, false},
        {d3d::kFmtR5G6B5, {d3d::kFmtR5G6B5, 5, 6, 5, 0, 11, 5, 0, 0, 0, 2}, true, false, false},
    };
    const uint32_t back = g.present.backBufferFormat;
    const bool wide = back == d3d::kFmtX8R8G8B8 || back == d3d::kFmtR8G8B8;
    auto run = [&](const Probe* probes, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const Probe& p = probes[i];
            // An unsupported format leaves the records as the earlier probes, or the state before
            // them, had them.
            if (g.system->CheckDeviceFormat(back, 0, d3d::kRTypeTexture, p.format) != d3d::kOk) continue;
            if (p.colour) g.colourFormat = p.record;
            if (p.alpha) g.alphaFormat = p.record;
            if (p.mask) g.maskFormat = p.record;
        }
    };
    if (wide)
        run(kWide, std::size(kWide));
    else
        run(kNarrow, std::size(kNarrow));
}

// Tries hardware, mixed and software vertex processing in that order, then the same three again
// with the default refresh rate, so at most six attempts. It returns a device or ends the process;
// callers get no null from it.
host::GfxDevice* CreateDevice(GraphicsState& g) {
    static const uint32_t kBehaviours[] = {d3d::kCreateHardwareVP | d3d::kCreateFpuPreserve,
                                           d3d::kCreateMixedVP | d3d::kCreateFpuPreserve,
                                           d3d::kCreateSoftwareVP | d3d::kCreateFpuPreserve};
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (uint32_t behaviour : kBehaviours)
            if (host::GfxDevice* d = g.system->CreateDevice(g.window, behaviour, &g.present)) return d;
        // A full-screen mode may carry the desktop's refresh rate, which the adapter can refuse;
        // zero lets Direct3D choose.
        g.present.refreshRate = 0;
    }
    Fatal("The program needs video hardware supported DirectX 8.0 or higher version");
}

// Puts both texture stages and the render states into the known condition that each frame starts
// from. Stage 0 multiplies texture by vertex colour for colour and alpha alike; stage 1 is
// switched off until a draw needs a second texture.
void SetDefaultStates() {
    for (uint32_t s = 0; s < 2; ++s) {
        grCacheTexture(s, nullptr);
        // Clamping keeps linear filtering at a texture's border from blending in texels of the
        // opposite edge; on stage 1, coordinates outside 0 to 1 repeat.
        const uint32_t address = s == 0 ? d3d::kTAddressClamp : d3d::kTAddressWrap;
        grCacheStageState(s, d3d::kTssAddressU, address);
        grCacheStageState(s, d3d::kTssAddressV, address);
        if (s == 0) {
            grCacheStageState(0, d3d::kTssColorOp, d3d::kTopModulate);
            grCacheStageState(0, d3d::kTssColorArg1, d3d::kTaTexture);
            grCacheStageState(0, d3d::kTssColorArg2, d3d::kTaDiffuse);
            grCacheStageState(0, d3d::kTssAlphaOp, d3d::kTopModulate);
            grCacheStageState(0, d3d::kTssAlphaArg1, d3d::kTaTexture);
            grCacheStageState(0, d3d::kTssAlphaArg2, d3d::kTaDiffuse);
        } else {
            // A disabled colour operation ends the stage cascade here, so the arguments below have
            // no effect until a draw enables the stage.
            grCacheStageState(1, d3d::kTssColorOp, d3d::kTopDisable);
            grCacheStageState(1, d3d::kTssColorArg1, d3d::kTaTexture);
            grCacheStageState(1, d3d::kTssColorArg2, d3d::kTaCurrent);
            grCacheStageState(1, d3d::kTssAlphaOp, d3d::kTopDisable);
        }
        grCacheStageState(s, d3d::kTssMinFilter, d3d::kTexfLinear);
        grCacheStageState(s, d3d::kTssMagFilter, d3d::kTexfLinear);
        grCacheStageState(s, d3d::kTssMipFilter, d3d::kTexfNone);
        // Each stage reads the vertex coordinate set of its own number, so two textures can be
        // placed independently.
        grCacheStageState(s, d3d::kTssTexCoordIndex, s);
    }
    // Depth testing and lighting are off, so draws stack in call order and vertex colours arrive
    // unlit. The blend factors and alpha comparison are preset although both features start
    // disabled: once the alpha test is enabled, alpha 0 and 1 are dropped and 2 upwards passes.
    static const uint32_t kStates[][2] = {
        {d3d::kRsZEnable, 0},
        {d3d::kRsShadeMode, d3d::kShadeGouraud},
        {d3d::kRsZWriteEnable, 0},
        {d3d::kRsAlphaTestEnable, 0},
        {d3d::kRsLastPixel, 1},
        {d3d::kRsSrcBlend, d3d::kBlendSrcAlpha},
        {d3d::kRsDestBlend, d3d::kBlendInvSrcAlpha},
        {d3d::kRsCullMode, d3d::kCullNone},
        {d3d::kRsZFunc, d3d::kCmpAlways},
        {d3d::kRsAlphaRef, 1},
        {d3d::kRsAlphaFunc, d3d::kCmpGreater},
        {d3d::kRsDitherEnable, 1},
        {d3d::kRsAlphaBlendEnable, 0},
        {d3d::kRsSpecularEnable, 1},
        {d3d::kRsZBias, 0},
        {d3d::kRsTextureFactor, 0xFFFFFFFFu},
        {d3d::kRsClipping, 1},
        {d3d::kRsLighting, 0},
        {d3d::kRsAmbient, 0xFFFFFFFFu},
        {d3d::kRsColorVertex, 0},
        {d3d::kRsLocalViewer, 0},
        {d3d::kRsDiffuseMaterialSource, d3d::kMcsColor1},
        {d3d::kRsSpecularMaterialSource, d3d::kMcsColor2},
        {d3d::kRsAmbientMaterialSource, d3d::kMcsMaterial},
        {d3d::kRsEmissiveMaterialSource, d3d::kMcsMaterial},
        {d3d::kRsVertexBlend, 0},
        {d3d::kRsClipPlaneEnable, 0},
        {d3d::kRsSoftwareVertexProcessing, 0},
        {d3d::kRsFogEnable, 0},
        {d3d::kRsRangeFogEnable, 0},
        {d3d::kRsFogDensity, 0},
        {d3d::kRsFogStart, 0},
        {d3d::kRsFogEnd, 0},
        {d3d::kRsFogTableMode, d3d::kFogNone},
        {d3d::kRsFogVertexMode, d3d::kFogNone},
    };
    for (const auto& s : kStates) grCacheRenderState(s[0], s[1]);
}

// The reference-to-back-buffer mapping: the picture fills the back buffer's height and is
// centred horizontally, with an even number of pixels across.
void ComputeMapping(GraphicsState& g, int32_t width, int32_t height) {
    // Height decides the scale. A 1024 x 768 reference on a 1920 x 1080 back buffer gives 1080 /
    // 768 = 1.40625, a picture 1440 pixels wide and an offsetX of (1920 - 1440) / 2 = 240.
    g.scaleY = static_cast<float>(g.present.backBufferHeight) / static_cast<float>(height);
    // Clearing the lowest bit makes the width even, so the bars come out equal on an even back
    // buffer. On 1280 x 800 the same reference gives 1067, cut to 1066, with 107 pixels on either
    // side; scaleX is then recomputed from 1066 and differs slightly from scaleY.
    const int32_t t = RoundToInt(static_cast<float>(width) * g.scaleY) & ~1;
    g.scaleX = static_cast<float>(t) / static_cast<float>(width);
    g.offsetX = RoundToInt(static_cast<float>(g.present.backBufferWidth) - static_cast<float>(width) * g.scaleX) / 2;
    g.offsetY = RoundToInt(static_cast<float>(g.present.backBufferHeight) - static_cast<float>(height) * g.scaleY) / 2;
}

// The device goes before the system that created it. Both pointers are nulled, so a second call
// does nothing and the null checks elsewhere see that they are gone.
void ReleaseDeviceAndSystem(GraphicsState& g) {
    delete g.device;
    g.device = nullptr;
    delete g.system;
    g.system = nullptr;
}

}  // namespace

GraphicsState& grState() { return g_state; }

// grDone has to run first: the state holds the owning pointers, and overwriting it before they are
// released would leak the device and system.
void grResetForTests() {
    grDone();
    g_state = GraphicsState{};
    SetScreenScaleSize(1024, 768);
}

// Sets or changes the mode by a full rebuild: old device down, new system, capability check, back
// buffer and mapping, device, then viewport and textures. The mapping must precede the device
// steps, since the viewport set near the end is converted through it.
int32_t grInit(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t fullScreen, int32_t sync, void* window) {
    GraphicsState& g = g_state;
    const int32_t currentFullScreen = g.present.windowed ? 0 : 1;
    // Full screen is compared as 0 or 1, so any nonzero value counts as the same mode. Sync and
    // window are not compared, so a call changing just those returns here, while a negative
    // inFrame forces the full path.
    if (width == g.refWidth && height == g.refHeight && bitsPerPixel == g.bitsPerPixel &&
        (fullScreen != 0 ? 1 : 0) == currentFullScreen && g.inFrame >= 0)
        return 0;

    SetFullScreenFlag(fullScreen);
    void* main = host::NativeWindow();
    void* target = window ? window : main;
    if (!target) {
        const std::string reason = wndNoWindowReason();
        Fatal(reason.empty() ? "Window not created" : ("Window not created: " + reason).c_str());
    }
    g.window = target;
    // Remembered because a window supplied by the caller is neither resized nor switched to full
    // screen.
    g.windowIsMain = target == main;
    // A negative sync asks for the configured value, which is 0 when the setting is absent.
    if (sync < 0) sync = iniGetInt("game.ini", "main", "sync", 0);
    if (fullScreen != g.fullScreen && g.windowIsMain) host::SetWindowFullScreen(fullScreen != 0);

    // The flag makes grDone keep the list of device textures and skip its final report, because
    // the picture records are loaded again below.
    g.reinitialising = true;
    grDone();
    g.reinitialising = false;
    g.window = target;
    g.system = host::CreateGfxSystem();
    if (!g.system) return 1;

    g.caps = g.system->GetDeviceCaps();
    g.maxTextureSize = static_cast<int32_t>(std::min<uint32_t>(g.caps.maxTextureWidth, 512));
    // Finds the highest set bit of an eighth of the texture size. For 512 that is 64, bit 6,
    // giving a shift of 3; for 256 it is 32, bit 5, giving 2.
    int32_t highest = -1;
    for (uint32_t v = static_cast<uint32_t>(g.maxTextureSize / 8); v; v >>= 1) ++highest;
    g.mapRowShift = highest - 3;

    // Both operations must be present, hence the comparison with the whole mask instead of a test
    // for nonzero.
    const uint32_t needOps = d3d::kTexOpCapsModulate | d3d::kTexOpCapsAdd;
    if (!(g.caps.textureCaps & d3d::kTexCapsAlpha) || (g.caps.textureOpCaps & needOps) != needOps) {
        if (host::HasKeyboardFocus()) {
            errPrint("ERROR: Video card compatible with DirectX 8.0 or higher version not found\n");
            ShowMessage("Video card compatible with DirectX 8.0 or higher version not found", "Error", 0);
            return 3;
        }
        delete g.system;
        g.system = nullptr;
        return 2;
    }

    host::GfxDisplayMode desktop;
    g.system->GetAdapterDisplayMode(&desktop);
    g.present = host::GfxPresentParams{};
    g.present.backBufferWidth = static_cast<uint32_t>(width);
    g.present.backBufferHeight = static_cast<uint32_t>(height);
    // Values of 2 and above pass through as the swap effect itself; smaller ones select discard.
    g.present.swapEffect = sync >= 2 ? static_cast<uint32_t>(sync) : d3d::kSwapDiscard;
    g.present.window = target;
    g.present.windowed = fullScreen == 0 ? 1 : 0;
    g.present.enableAutoDepthStencil = 1;
    g.present.autoDepthStencilFormat = d3d::kFmtD16;
    if (g.present.windowed) {
        // A windowed device shares the desktop's display mode, so its format is taken over and
        // bitsPerPixel has no say.
        g.present.backBufferFormat = desktop.format;
    } else {
        g.present.backBufferFormat = bitsPerPixel == 32 ? d3d::kFmtX8R8G8B8 : d3d::kFmtR5G6B5;
        // A desktop at least as wide in shape as the request keeps its own resolution and the
        // mapping scales into it: 1920 x 1080 (1.78) for 1024 x 768 (1.33). A narrower one, such
        // as 1280 x 1024 (1.25), switches to the requested size instead.
        if (static_cast<float>(desktop.width) / static_cast<float>(desktop.height) >=
            static_cast<float>(width) / static_cast<float>(height)) {
            g.present.backBufferWidth = desktop.width;
            g.present.backBufferHeight = desktop.height;
            g.present.refreshRate = desktop.refreshRate;
        }
    }

    g.refWidth = width;
    g.refHeight = height;
    // Layouts authored for 1024 x 768 scale to the reference size.
    if (width > 0 && height > 0) SetScreenScaleSize(width, height);
    g.bitsPerPixel = bitsPerPixel;
    g.scaleX = g.scaleY = 1.0f;
    g.offsetX = g.offsetY = 0;
    // Without a reference size (no settings) the mapping stays one to one.
    if (width > 0 && height > 0) ComputeMapping(g, width, height);

    g.device = CreateDevice(g);
    if (!g.device) return 4;
    ProbeFormats(g);

    g.fullScreen = fullScreen;
    grMoveWnd(static_cast<int32_t>(g.present.backBufferWidth), static_cast<int32_t>(g.present.backBufferHeight));
    grSetViewport(0, 0, width, height);
    grRestore();
    TextureRecordList& records = grTextureRecords();
    // Slot 0 stands for the back buffer and has no picture to load, so the loop starts at 1.
    for (int32_t i = 1; i < records.Count(); ++i)
        if (TextureRecord* r = records.At(i)) texLoad(r, 0);
    return 0;
}

// Shuts down in dependency order: the open scene is flushed while its textures exist, then
// textures, buffers and pieces go, and the device and system last. During a rebuild from grInit
// the window and the device texture list survive.
void grDone() {
    GraphicsState& g = g_state;
    grEndScene();
    grReleaseTextures();
    grReleaseBuffers();
    TextureRecordList& records = grTextureRecords();
    for (int32_t i = 0; i < records.Count(); ++i)
        if (TextureRecord* r = records.At(i)) ReleasePieces(r);
    if (!g.reinitialising) {
        CBaseCounterManager::Report(records);
        DeviceTextureList& textures = grDeviceTextures();
        for (int32_t i = 0; i < textures.Count(); ++i) {
            if (DeviceTexture* t = textures.At(i)) {
                // The device's object is released through its wrapper, so this must precede the
                // delete; the list is emptied afterwards so that no dangling pointers remain.
                grReleaseDeviceObject(t);
                delete t;
            }
        }
        textures.Reset(0);
        g.window = nullptr;
    }
    ReleaseDeviceAndSystem(g);
}

// Tests the system, not the device, so it can be 1 before a device exists.
int32_t grIsInitialised() { return g_state.system ? 1 : 0; }

// Reports the reference size, not the back buffer's, and four zeros before initialisation. All
// four pointers are written without a check.
void grGetMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* fullScreen) {
    const GraphicsState& g = g_state;
    if (!g.system) {
        *width = *height = *bitsPerPixel = *fullScreen = 0;
        return;
    }
    *width = g.refWidth;
    *height = g.refHeight;
    *bitsPerPixel = g.bitsPerPixel;
    *fullScreen = g.present.windowed ? 0 : 1;
}

void grMoveWnd(int32_t width, int32_t height) {
    if (g_state.windowIsMain) host::PlaceWindow(width, height);
}

// Any early return leaves inFrame at 0, so the frame is skipped and the next call tries again.
void grBeginFrame() {
    GraphicsState& g = g_state;
    if (g.inFrame > 0 || !g.device) return;
    const int32_t level = g.device->TestCooperativeLevel();
    if (level == d3d::kErrDeviceLost) return;
    if (level == d3d::kErrDeviceNotReset) {
        // Direct3D refuses a reset while resources in its default memory pool are still held, so
        // textures are released first and restored after success.
        grReleaseTextures();
        if (g.device->Reset(g.present) != d3d::kOk) return;
        grRestore();
    }
    g.device->BeginScene();
    // The defaults go through the same caches, so what these remember from the last frame is
    // discarded beforehand.
    grInvalidateCaches();
    g.inFrame = 1;
    SetDefaultStates();
    grBatchRestart();
    // Back-buffer pixels, not reference coordinates, so the rectangle takes in the side bars too.
    const host::GfxRect whole{0, 0, static_cast<int32_t>(g.present.backBufferWidth),
                              static_cast<int32_t>(g.present.backBufferHeight)};
    g.device->Clear(1, &whole, d3d::kClearTarget | d3d::kClearZBuffer, 0xFF000000u, 1.0f, 0);
}

// Flushes before closing, since batched quads must be drawn inside the scene. A repeated call does
// nothing, which lets both grPresent and grDone call it freely.
void grEndScene() {
    GraphicsState& g = g_state;
    if (g.inFrame <= 0) return;
    grBatchFlush();
    if (g.device) g.device->EndScene();
    g.inFrame = 0;
}

// The device's condition is read once and decides both the bars and the present. On a lost device
// the scene is still ended, so that the next grBeginFrame can deal with the loss.
void grPresent(TextureRecord* left, TextureRecord* right) {
    GraphicsState& g = g_state;
    if (!g.window || !g.device) return;
    const int32_t level = g.device->TestCooperativeLevel();
    if (g.offsetX != 0 && level == d3d::kOk) {
        // The bar's width in reference units: 240 pixels at a scale of 1.40625 give 171.
        const int32_t bar = RoundToInt(static_cast<float>(g.offsetX) / g.scaleX);
        const int32_t w = g.refWidth, h = g.refHeight;
        // The whole back buffer, so reference x below 0 and beyond the width reach the bars.
        grSetProjection(0, 0, static_cast<int32_t>(g.present.backBufferWidth),
                        static_cast<int32_t>(g.present.backBufferHeight));
        if (left) {
            // The border picture touches the main picture's left edge and black fills the rest: a
            // 100 wide one covers -100 to 0, the rectangle -171 to -100.
            grDrawSpriteAt(-left->width, 0, left, 0);
            grDrawRect(-bar, 0, -left->width, h, 0xFF000000u);
        } else {
            grDrawRect(-bar, 0, 0, h, 0xFF000000u);
        }
        TextureRecord* picture = right ? right : left;
        if (picture) {
            // Without a right picture the left one is reused, and its negative width mirrors it.
            const int32_t pw = picture == right ? picture->width : -picture->width;
            grDrawSpriteSized(w, 0, pw, picture->height, picture, 0, 0, 0);
            // The extra unit covers a column that rounding the bar's width could leave open.
            grDrawRect(w + picture->width, 0, w + bar + 1, h, 0xFF000000u);
        } else {
            grDrawRect(w, 0, w + bar + 1, h, 0xFF000000u);
        }
        // Back to the reference screen's own area, since the bars needed the full back buffer.
        grSetProjection(grRefToWindowX(0), grRefToWindowY(0), grRefToWindowX(w), grRefToWindowY(h));
    }
    grEndScene();
    if (level == d3d::kOk) {
        int cw = 0, ch = 0;
        host::GetClientSize(&cw, &ch);
        // A client area of another width would make the present stretch the image, so the window
        // is sized back first.
        if (static_cast<uint32_t>(cw) != g.present.backBufferWidth)
            grMoveWnd(static_cast<int32_t>(g.present.backBufferWidth),
                      static_cast<int32_t>(g.present.backBufferHeight));
        g.device->Present();
    }
    for (int32_t& s : g.statistics) s = 0;
}
