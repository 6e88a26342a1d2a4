#pragma once
#include <cstdint>

#include "host/gfx_device.h"

// The graphics module's state: one device per process, kept together so the parts of the module
// (device and frame, state caches and batch, drawing, texture loading) share it and a test can
// start afresh with grResetForTests().

// A pixel format the engine writes texels in.
struct TextureFormat {
    uint32_t format = 0;  // Direct3D format number
    uint8_t redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0;
    uint8_t redShift = 0, greenShift = 0, blueShift = 0, alphaShift = 0;
    uint32_t preformatted = 0;  // used only for picture data already in the device's layout
    uint32_t bytesPerPixel = 0;
};

// The engine's two vertex layouts (28 and 36 bytes).
struct GrVertex {
    float x, y, z;
    uint32_t diffuse, specular;
    float u, v;
};
struct GrVertex2 {
    float x, y, z;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
};
static_assert(sizeof(GrVertex) == 28 && sizeof(GrVertex2) == 36);

constexpr int32_t kBatchVertexLimit = 0x4000;
constexpr int32_t kBatchTriangleLimit = 4096;
constexpr int32_t kKindQuads = 7;

struct GrVertexSlot {
    int32_t stride = 0;
    uint32_t fvf = 0;
    int32_t start = 0;
    int32_t count = 0;
    uint8_t* locked = nullptr;
    host::GfxVertexBuffer* buffer = nullptr;
};

struct GrIndexSlot {
    int32_t bytesPerTriangle = 6;
    uint32_t format = d3d::kFmtIndex16;
    uint8_t* locked = nullptr;
    host::GfxIndexBuffer* buffer = nullptr;
};

// The one batch: the current buffer and kind, two vertex buffers, two index buffers (0 for
// caller-supplied triangles, 1 the fixed quad indices) and the primitives waiting to be drawn.
struct GrBatch {
    int32_t current = 0;
    int32_t kind = 0;
    GrVertexSlot vertices[2] = {{28, 0x1C2}, {36, 0x2C2}};
    GrIndexSlot indices[2];
    int32_t pending = 0;
};

// The last value each state has on the device, so repeated settings cost nothing.
struct GrStateCache {
    uint32_t renderStates[d3d::kRenderStateCount];
    uint32_t stageStates[2][d3d::kStageStateCount];
    host::GfxTexture* textures[2] = {nullptr, nullptr};
    uint32_t vertexShader = 0;
    host::GfxVertexBuffer* stream = nullptr;
    uint32_t stateWord = 0x65010001;
};

enum GrStatistic {
    kStatMaterial,
    kStatTexture,
    kStatRenderState,
    kStatStageState,
    kStatVertexShader,
    kStatDrawPrimitive,
    kStatPolygons,
    kStatVertices,
    kStatCount
};

struct GraphicsState {
    host::GfxSystem* system = nullptr;
    host::GfxDevice* device = nullptr;
    host::GfxPresentParams present;
    host::GfxCaps caps;
    void* window = nullptr;
    bool windowIsMain = false;
    int32_t refWidth = 0, refHeight = 0;
    int32_t bitsPerPixel = 0;
    int32_t fullScreen = -1;
    float scaleX = 1.0f, scaleY = 1.0f;
    int32_t offsetX = 0, offsetY = 0;
    host::GfxViewport viewport;
    int32_t maxTextureSize = 0;
    int32_t mapRowShift = 0;
    int32_t inFrame = -1;
    TextureFormat colourFormat, alphaFormat, maskFormat;
    float savedWorld[16] = {};
    int32_t statistics[kStatCount] = {};
    bool reinitialising = false;
    GrStateCache cache;
    GrBatch batch;
};

GraphicsState& grState();
// Drops the device and everything else and starts the module afresh (tests).
void grResetForTests();
