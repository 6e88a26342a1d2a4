#pragma once
#include <cstdint>

#include "host/gfx_numbers.h"

// The graphics device the engine draws through. It keeps the behaviour of a Direct3D 8 device:
// the same calls, the same numbers (formats, states, operations, results), device loss and reset.
// Two back ends implement it: OpenGL 3.3 core, and a recording device for tests that rasterises
// nothing. Objects the device creates belong to the caller and are released with delete.
namespace host {

struct GfxCaps {
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t textureCaps = 0;
    uint32_t textureOpCaps = 0;
};

struct GfxDisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    uint32_t format = 0;
};

struct GfxPresentParams {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    uint32_t backBufferFormat = 0;
    uint32_t backBufferCount = 0;
    uint32_t swapEffect = 0;
    void* window = nullptr;
    int32_t windowed = 0;
    int32_t enableAutoDepthStencil = 0;
    uint32_t autoDepthStencilFormat = 0;
    uint32_t refreshRate = 0;
    uint32_t presentationInterval = 0;
};

struct GfxViewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

struct GfxRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A texture of one level, or the back buffer (a surface: it can be locked to read, not bound).
class GfxTexture {
public:
    virtual ~GfxTexture() = default;
    virtual uint32_t Width() const = 0;
    virtual uint32_t Height() const = 0;
    virtual uint32_t Format() const = 0;
    virtual bool IsSurface() const = 0;
    // Texels of rect (whole texture when null) in the texture's format, rows pitch bytes apart.
    // Unlock sends what was written to the device. Null when locking fails.
    virtual void* Lock(const GfxRect* rect, int32_t* pitch, uint32_t flags) = 0;
    virtual void Unlock() = 0;
};

class GfxVertexBuffer {
public:
    virtual ~GfxVertexBuffer() = default;
    virtual uint32_t Length() const = 0;
    // Room for size bytes at offset (0 size: to the end); flags kLockDiscard or kLockNoOverwrite.
    virtual void* Lock(uint32_t offset, uint32_t size, uint32_t flags) = 0;
    virtual void Unlock() = 0;
};

class GfxIndexBuffer {
public:
    virtual ~GfxIndexBuffer() = default;
    virtual uint32_t Length() const = 0;
    virtual void* Lock(uint32_t offset, uint32_t size, uint32_t flags) = 0;
    virtual void Unlock() = 0;
};

class GfxDevice {
public:
    virtual ~GfxDevice() = default;

    // kOk, kErrDeviceLost (nothing can be done yet) or kErrDeviceNotReset (Reset now).
    virtual int32_t TestCooperativeLevel() = 0;
    // Fails with kErrInvalidCall while default-pool buffers or the back-buffer reference live.
    virtual int32_t Reset(const GfxPresentParams& params) = 0;
    virtual int32_t BeginScene() = 0;
    virtual int32_t EndScene() = 0;
    virtual int32_t Clear(uint32_t count, const GfxRect* rects, uint32_t flags, uint32_t colour, float z,
                          uint32_t stencil) = 0;
    virtual int32_t Present() = 0;

    virtual void SetRenderState(uint32_t state, uint32_t value) = 0;
    virtual void SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) = 0;
    virtual void SetTexture(uint32_t stage, GfxTexture* texture) = 0;
    virtual void SetVertexShader(uint32_t fvf) = 0;
    virtual void SetStreamSource(uint32_t stream, GfxVertexBuffer* buffer, uint32_t stride) = 0;
    virtual void SetIndices(GfxIndexBuffer* buffer, uint32_t baseVertex) = 0;
    virtual void SetTransform(uint32_t which, const float matrix[16]) = 0;
    virtual void GetTransform(uint32_t which, float matrix[16]) = 0;
    virtual void SetViewport(const GfxViewport& viewport) = 0;

    virtual void DrawPrimitive(uint32_t type, uint32_t startVertex, uint32_t primitiveCount) = 0;
    virtual void DrawIndexedPrimitive(uint32_t type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                                      uint32_t primitiveCount) = 0;

    virtual GfxTexture* CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, uint32_t format,
                                      uint32_t pool) = 0;
    virtual GfxVertexBuffer* CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, uint32_t pool) = 0;
    virtual GfxIndexBuffer* CreateIndexBuffer(uint32_t length, uint32_t usage, uint32_t format, uint32_t pool) = 0;
    // A reference to the back buffer, flagged as a surface.
    virtual GfxTexture* GetRenderTarget() = 0;

    // For tests only (no Direct3D call does this): makes the device lost (as when another program takes the
    // screen) or lets it come back, when it asks for a reset.
    virtual void ForceLost(bool lost) = 0;
};

// The adapter: what the screen and the hardware offer, and device creation.
class GfxSystem {
public:
    virtual ~GfxSystem() = default;
    virtual GfxCaps GetDeviceCaps() = 0;
    virtual int32_t GetAdapterDisplayMode(GfxDisplayMode* mode) = 0;
    virtual int32_t CheckDeviceFormat(uint32_t adapterFormat, uint32_t usage, uint32_t resourceType,
                                      uint32_t format) = 0;
    virtual uint32_t GetAdapterModeCount() = 0;
    virtual int32_t EnumAdapterModes(uint32_t index, GfxDisplayMode* mode) = 0;
    // Null when no device can be made with these parameters. A windowed back buffer of width or
    // height 0 takes the window's client size, written back into the parameters.
    virtual GfxDevice* CreateDevice(void* window, uint32_t behaviour, GfxPresentParams* params) = 0;
};

// The system of the selected back end (OpenGL unless a factory was set); null when none starts.
GfxSystem* CreateGfxSystem();
using GfxSystemFactory = GfxSystem* (*)();
// Selects the back end CreateGfxSystem makes; null selects OpenGL again.
void SetGfxSystemFactory(GfxSystemFactory factory);
GfxSystem* CreateGlSystem();

// How presenting waits for the display: 1 waits for each refresh, -1 waits likewise but lets a late
// frame show at once (adaptive), 0 never waits. A window waits adaptively, so a windowed game draws
// no faster than the display shows; full screen waits for each refresh.
int32_t SwapIntervalFor(const GfxPresentParams& params);
// Asks the driver of the current OpenGL context for the interval; adaptive falls back to 1 where the
// driver does not offer it. The interval granted (0 when the driver refused both).
int32_t ApplySwapInterval(int32_t interval);
// The interval the last ApplySwapInterval asked for (tests).
int32_t RequestedSwapInterval();

// Bytes per texel of a format (0 for formats the device does not know).
uint32_t GfxFormatBytes(uint32_t format);
// Stride of a vertex format from its flags.
uint32_t GfxVertexStride(uint32_t fvf);

}  // namespace host
