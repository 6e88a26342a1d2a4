#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/gfx_device.h"

// The recording back end: a device that keeps every call and the vertices of every draw and
// rasterises nothing. Tests and benchmarks select it with UseRecordingGfx() and inspect the
// device the engine created through RecordingGfxDevice().
namespace host {

enum class GfxCall : uint8_t {
    SetRenderState,
    SetTextureStageState,
    SetTexture,
    SetVertexShader,
    SetStreamSource,
    SetIndices,
    SetTransform,
    SetViewport,
    DrawPrimitive,
    DrawIndexedPrimitive,
    Clear,
    BeginScene,
    EndScene,
    Present,
    Reset,
    Count
};

struct GfxCallRecord {
    GfxCall call = GfxCall::Count;
    uint32_t a = 0, b = 0, c = 0, d = 0, e = 0;
    const void* object = nullptr;
};

// A draw call with the state it was made in and the vertices it read (indices made relative to
// the first vertex kept).
struct RecordedDraw {
    uint32_t type = 0;
    uint32_t primitiveCount = 0;
    bool indexed = false;
    uint32_t firstVertex = 0;  // in the bound vertex buffer
    uint32_t fvf = 0;
    uint32_t stride = 0;
    const GfxTexture* textures[2] = {nullptr, nullptr};
    uint32_t lastLockFlags = 0;  // of the vertex buffer's last lock before the draw
    std::vector<uint8_t> vertices;
    std::vector<uint16_t> indices;
};

// One vertex of the 28-byte layout (position, diffuse, specular, one texture-coordinate pair).
struct RecordedVertex {
    float x, y, z;
    uint32_t diffuse, specular;
    float u, v;
};

struct RecordingConfig {
    GfxDisplayMode desktop{1024, 768, 60, d3d::kFmtX8R8G8B8};
    GfxCaps caps{2048, 2048, d3d::kTexCapsAlpha, d3d::kTexOpCapsModulate | d3d::kTexOpCapsAdd};
    // Like the OpenGL device, no three-byte texels unless a test asks for them.
    std::vector<uint32_t> unsupportedFormats{d3d::kFmtR8G8B8};
    std::vector<GfxDisplayMode> modes;
    // Device creation fails for this many calls (then succeeds), and always for swap effects above 4.
    int32_t failCreateCalls = 0;
    // Draws keep their vertices (benchmarks turn this off).
    bool keepVertices = true;
    // Draws add the pixels they cover to the device's pixelsCovered (the overdraw measurement).
    bool countPixels = false;
    // Devices made so far.
    int32_t devicesCreated = 0;
};

class RecordingDevice;

void UseRecordingGfx();
// The settings the next system and device take; reset to the defaults by UseRecordingGfx().
RecordingConfig& RecordingGfxConfig();
// The newest living device of the recording back end, or null.
RecordingDevice* RecordingGfxDevice();

class RecordingDevice final : public GfxDevice {
public:
    explicit RecordingDevice(const GfxPresentParams& params, uint32_t behaviour);
    ~RecordingDevice() override;

    int32_t TestCooperativeLevel() override;
    int32_t Reset(const GfxPresentParams& params) override;
    int32_t BeginScene() override;
    int32_t EndScene() override;
    int32_t Clear(uint32_t count, const GfxRect* rects, uint32_t flags, uint32_t colour, float z,
                  uint32_t stencil) override;
    int32_t Present() override;
    void SetRenderState(uint32_t state, uint32_t value) override;
    void SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) override;
    void SetTexture(uint32_t stage, GfxTexture* texture) override;
    void SetVertexShader(uint32_t fvf) override;
    void SetStreamSource(uint32_t stream, GfxVertexBuffer* buffer, uint32_t stride) override;
    void SetIndices(GfxIndexBuffer* buffer, uint32_t baseVertex) override;
    void SetTransform(uint32_t which, const float matrix[16]) override;
    void GetTransform(uint32_t which, float matrix[16]) override;
    void SetViewport(const GfxViewport& viewport) override;
    void DrawPrimitive(uint32_t type, uint32_t startVertex, uint32_t primitiveCount) override;
    void DrawIndexedPrimitive(uint32_t type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                              uint32_t primitiveCount) override;
    GfxTexture* CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, uint32_t format,
                              uint32_t pool) override;
    GfxVertexBuffer* CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, uint32_t pool) override;
    GfxIndexBuffer* CreateIndexBuffer(uint32_t length, uint32_t usage, uint32_t format, uint32_t pool) override;
    GfxTexture* GetRenderTarget() override;
    void ForceLost(bool lost) override;

    // What the tests read.
    std::vector<GfxCallRecord> calls;
    std::vector<RecordedDraw> draws;
    std::array<uint32_t, static_cast<size_t>(GfxCall::Count)> counts{};
    GfxPresentParams params;
    uint32_t behaviour = 0;
    std::array<uint32_t, 256> renderStates{};
    std::array<std::array<uint32_t, 32>, 2> stageStates{};
    const GfxTexture* textures[2] = {nullptr, nullptr};
    GfxViewport viewport;
    float world[16] = {}, view[16] = {}, projection[16] = {};
    bool inScene = false;
    int32_t presents = 0;
    // Vertices read by the draws since the last ClearLog (kept even when draws are not).
    uint64_t verticesDrawn = 0;
    // With countPixels: pixels the triangles drawn since the last ClearLog cover inside the viewport, each triangle
    // counted whole however much of it is transparent or hidden: against the viewport's area it is
    // how many times over a frame paints the screen (the overdraw).
    double pixelsCovered = 0.0;
    // With countPixels: each triangle draw's share of pixelsCovered with the blending and the
    // texture it was drawn with, in drawing order (where a frame's fill work goes).
    struct CoveredDraw {
        double pixels = 0.0;
        bool blend = false;
        uint32_t srcBlend = 0, destBlend = 0;
        const GfxTexture* texture = nullptr;
    };
    std::vector<CoveredDraw> coveredDraws;
    // Resources Reset refuses to outlive: default-pool buffers and back-buffer references.
    int32_t defaultPoolObjects = 0;

    uint32_t Count(GfxCall call) const { return counts[static_cast<size_t>(call)]; }
    // Forgets the calls and draws kept so far (the device state stays).
    void ClearLog();
    // Vertices of a kept draw read as the 28-byte layout.
    static std::vector<RecordedVertex> Vertices(const RecordedDraw& draw);

private:
    void Log(GfxCall call, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0, uint32_t e = 0,
             const void* object = nullptr);
    // Adds the covered area of the draw's triangles to pixelsCovered.
    void CountPixels(uint32_t type, uint32_t first, uint32_t vertexCount, uint32_t primitiveCount, bool indexed,
                     uint32_t startIndex);
    void KeepDraw(uint32_t type, uint32_t first, uint32_t vertexCount, uint32_t primitiveCount, bool indexed,
                  uint32_t startIndex);

    int32_t lost_ = 0;  // 0 usable, 1 lost, 2 waiting for a reset
    class VertexBuffer* stream_ = nullptr;
    uint32_t streamStride_ = 0;
    uint32_t fvf_ = 0;
    class IndexBuffer* indices_ = nullptr;
    uint32_t baseVertex_ = 0;
    std::shared_ptr<int32_t> live_ = std::make_shared<int32_t>(0);
};

}  // namespace host
