/*
 * Acts as a graphics device that draws nothing: it keeps the state it is given, counts calls,
 * copies draws and works out how much of the viewport their triangles cover. UseRecordingGfx
 * installs the factory, and the system it makes answers from one global configuration; a new
 * device registers itself in the same global. A draw call logs itself, adds to the vertex count,
 * then passes its arguments to CountPixels and KeepDraw, which read the state stored by the
 * setters. Textures and buffers are plain memory, and the default-pool ones share a counter that
 * Reset checks.
 */
#include "host/gfx_recording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace host {
namespace {

struct RecordingWorld {
    // Read at each call and not copied into the system, so a change also reaches a system made
    // before it.
    RecordingConfig config;
    RecordingDevice* device = nullptr;
};
RecordingWorld g_world;

}  // namespace

// The recording objects, named so that the buffer classes below may derive from them.
namespace recording_detail {

// Counts the default-pool objects of a device; shared so an object may outlive its device.
using LiveCounter = std::shared_ptr<int32_t>;

class Texture final : public GfxTexture {
public:
    Texture(uint32_t w, uint32_t h, uint32_t format, bool surface, LiveCounter live)
        : w_(w),
          h_(h),
          format_(format),
          surface_(surface),
          live_(std::move(live)),
          // calloc takes big blocks straight from the system, already zero, so a texture that is
          // filled at once is not cleared first.
          texels_(static_cast<uint8_t*>(
              std::calloc(std::max<size_t>(size_t(w) * h * std::max<uint32_t>(GfxFormatBytes(format), 4), 1), 1))) {
        // A null counter means the object is not in the default pool, and then neither end of its
        // life touches the count.
        if (live_) ++*live_;
    }
    ~Texture() override {
        if (live_) --*live_;
    }
    uint32_t Width() const override { return w_; }
    uint32_t Height() const override { return h_; }
    uint32_t Format() const override { return format_; }
    bool IsSurface() const override { return surface_; }
    void* Lock(const GfxRect* rect, int32_t* pitch, uint32_t) override {
        // Texels take at least four bytes even in smaller formats, so a 256-wide 16-bit texture
        // has a pitch of 1024, and callers must step rows by the pitch. The allocation uses the
        // same rule; the two must agree.
        const uint32_t bpp = std::max<uint32_t>(GfxFormatBytes(format_), 4);
        if (pitch) *pitch = static_cast<int32_t>(w_ * bpp);
        size_t offset = rect ? size_t(rect->top) * w_ * bpp + size_t(rect->left) * bpp : 0;
        return texels_ ? texels_.get() + offset : nullptr;
    }
    void Unlock() override {}

private:
    uint32_t w_, h_, format_;
    bool surface_;
    LiveCounter live_;
    struct FreeTexels {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t[], FreeTexels> texels_;
};

// One implementation for both buffer interfaces. Contents are written in place through the pointer
// Lock returns, and the draw calls read the same vector whether or not the buffer is locked.
template <class Base>
class Buffer : public Base {
public:
    Buffer(uint32_t length, bool defaultPool, LiveCounter live)
        : bytes(length), live_(defaultPool ? std::move(live) : nullptr) {
        if (live_) ++*live_;
    }
    ~Buffer() override {
        if (live_) --*live_;
    }
    uint32_t Length() const override { return static_cast<uint32_t>(bytes.size()); }
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags) override {
        if (offset > bytes.size() || (size && offset + size > bytes.size())) return nullptr;
        // Kept after Unlock, so KeepDraw can record how the buffer was last locked before the
        // draw.
        lastLockFlags = flags;
        locked = true;
        return bytes.data() + offset;
    }
    void Unlock() override { locked = false; }

    std::vector<uint8_t> bytes;
    uint32_t lastLockFlags = 0;
    bool locked = false;

private:
    LiveCounter live_;
};

}  // namespace recording_detail

// SetStreamSource casts the interface pointer to this type, and SetIndices to IndexBuffer, so the
// device must be given buffers of these classes.
class VertexBuffer final : public recording_detail::Buffer<GfxVertexBuffer> {
    using Buffer::Buffer;
};
class IndexBuffer final : public recording_detail::Buffer<GfxIndexBuffer> {
    using Buffer::Buffer;
};

namespace {

class RecordingSystem final : public GfxSystem {
public:
    GfxCaps GetDeviceCaps() override { return g_world.config.caps; }
    int32_t GetAdapterDisplayMode(GfxDisplayMode* mode) override {
        *mode = g_world.config.desktop;
        return d3d::kOk;
    }
    int32_t CheckDeviceFormat(uint32_t, uint32_t, uint32_t, uint32_t format) override {
        const auto& off = g_world.config.unsupportedFormats;
        if (GfxFormatBytes(format) == 0 || std::find(off.begin(), off.end(), format) != off.end())
            return d3d::kErrNotAvailable;
        return d3d::kOk;
    }
    uint32_t GetAdapterModeCount() override { return static_cast<uint32_t>(g_world.config.modes.size()); }
    int32_t EnumAdapterModes(uint32_t index, GfxDisplayMode* mode) override {
        if (index >= g_world.config.modes.size()) return d3d::kErrInvalidCall;
        *mode = g_world.config.modes[index];
        return d3d::kOk;
    }
    GfxDevice* CreateDevice(void*, uint32_t behaviour, GfxPresentParams* params) override {
        // Counts down the failures asked for: a value of 2 makes two calls return null and lets
        // the third go on.
        if (g_world.config.failCreateCalls > 0) {
            --g_world.config.failCreateCalls;
            return nullptr;
        }
        if (params->swapEffect > d3d::kSwapCopyVSync) return nullptr;
        // Written back through params, so the caller sees the size taken from the desktop.
        // Full-screen sizes are used as given.
        if (params->windowed && params->backBufferWidth == 0) params->backBufferWidth = g_world.config.desktop.width;
        if (params->windowed && params->backBufferHeight == 0) params->backBufferHeight = g_world.config.desktop.height;
        ++g_world.config.devicesCreated;
        return new RecordingDevice(*params, behaviour);
    }
};

GfxSystem* MakeRecordingSystem() { return new RecordingSystem(); }

}  // namespace

void UseRecordingGfx() {
    // Starts from default settings, so configuration made before this call is lost.
    g_world.config = RecordingConfig{};
    SetGfxSystemFactory(&MakeRecordingSystem);
}

RecordingConfig& RecordingGfxConfig() { return g_world.config; }
RecordingDevice* RecordingGfxDevice() { return g_world.device; }

RecordingDevice::RecordingDevice(const GfxPresentParams& p, uint32_t b) : params(p), behaviour(b) {
    g_world.device = this;
    // Transforms start as the identity, as on a real device.
    for (float* m : {world, view, projection}) m[0] = m[5] = m[10] = m[15] = 1.0f;
}

RecordingDevice::~RecordingDevice() {
    // A newer device may have taken the slot, and then it must stay registered.
    if (g_world.device == this) g_world.device = nullptr;
}

// The tally grows on each call, but the list of calls is kept only when keepVertices is set, so
// long runs need no memory per call. The object pointer is just noted; it does not keep the object
// alive.
void RecordingDevice::Log(GfxCall call, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                          const void* object) {
    ++counts[static_cast<size_t>(call)];
    if (g_world.config.keepVertices) calls.push_back({call, a, b, c, d, e, object});
}

// Clears what was recorded but leaves the device state, the present count and the scene flag as
// they are.
void RecordingDevice::ClearLog() {
    verticesDrawn = 0;
    pixelsCovered = 0.0;
    coveredDraws.clear();
    calls.clear();
    draws.clear();
    counts.fill(0);
}

int32_t RecordingDevice::TestCooperativeLevel() {
    if (lost_ == 1) return d3d::kErrDeviceLost;
    if (lost_ == 2) return d3d::kErrDeviceNotReset;
    return d3d::kOk;
}

// The loss state is 0 for working, 1 for lost and 2 for ready to be reset. Ending a loss moves
// only from 1 to 2, and a successful Reset returns it to 0; ForceLost(false) on a working device
// does nothing.
void RecordingDevice::ForceLost(bool lost) {
    if (lost)
        lost_ = 1;
    else if (lost_ == 1)
        lost_ = 2;
}

int32_t RecordingDevice::Reset(const GfxPresentParams& p) {
    Log(GfxCall::Reset);
    // Noted before the check, so a refused reset still shows how many objects stood in its way.
    defaultPoolObjects = *live_;
    if (lost_ == 1 || defaultPoolObjects > 0) return d3d::kErrInvalidCall;
    params = p;
    lost_ = 0;
    return d3d::kOk;
}

int32_t RecordingDevice::BeginScene() {
    Log(GfxCall::BeginScene);
    // A refused call has already been logged and counted, and the open scene stays open.
    if (inScene) return d3d::kErrInvalidCall;
    inScene = true;
    return d3d::kOk;
}

int32_t RecordingDevice::EndScene() {
    Log(GfxCall::EndScene);
    if (!inScene) return d3d::kErrInvalidCall;
    inScene = false;
    return d3d::kOk;
}

int32_t RecordingDevice::Clear(uint32_t count, const GfxRect* rects, uint32_t flags, uint32_t colour, float, uint32_t) {
    // Only the first rectangle's size reaches the log; zeros are logged when no rectangle is
    // given.
    uint32_t w = count && rects ? uint32_t(rects[0].right - rects[0].left) : 0;
    uint32_t h = count && rects ? uint32_t(rects[0].bottom - rects[0].top) : 0;
    Log(GfxCall::Clear, count, flags, colour, w, h);
    return d3d::kOk;
}

int32_t RecordingDevice::Present() {
    Log(GfxCall::Present);
    // Both loss states give the same answer here; TestCooperativeLevel tells them apart.
    if (lost_) return d3d::kErrDeviceLost;
    ++presents;
    return d3d::kOk;
}

void RecordingDevice::SetRenderState(uint32_t state, uint32_t value) {
    Log(GfxCall::SetRenderState, state, value);
    if (state < renderStates.size()) renderStates[state] = value;
}

void RecordingDevice::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) {
    Log(GfxCall::SetTextureStageState, stage, type, value);
    if (stage < 2 && type < 32) stageStates[stage][type] = value;
}

void RecordingDevice::SetTexture(uint32_t stage, GfxTexture* texture) {
    Log(GfxCall::SetTexture, stage, 0, 0, 0, 0, texture);
    if (stage < 2) textures[stage] = texture;
}

void RecordingDevice::SetVertexShader(uint32_t fvf) {
    Log(GfxCall::SetVertexShader, fvf);
    fvf_ = fvf;
}

void RecordingDevice::SetStreamSource(uint32_t stream, GfxVertexBuffer* buffer, uint32_t stride) {
    Log(GfxCall::SetStreamSource, stream, stride, 0, 0, 0, buffer);
    // Only stream 0 feeds the draws. The pointer is borrowed, so the buffer must live until it is
    // replaced or the last draw has read it.
    if (stream == 0) {
        stream_ = static_cast<VertexBuffer*>(buffer);
        streamStride_ = stride;
    }
}

void RecordingDevice::SetIndices(GfxIndexBuffer* buffer, uint32_t baseVertex) {
    Log(GfxCall::SetIndices, baseVertex, 0, 0, 0, 0, buffer);
    indices_ = static_cast<IndexBuffer*>(buffer);
    baseVertex_ = baseVertex;
}

void RecordingDevice::SetTransform(uint32_t which, const float m[16]) {
    Log(GfxCall::SetTransform, which);
    float* target = which == d3d::kTsWorld        ? world
                    : which == d3d::kTsView       ? view
                    : which == d3d::kTsProjection ? projection
                                                  : nullptr;
    if (target) std::memcpy(target, m, sizeof(float) * 16);
}

void RecordingDevice::GetTransform(uint32_t which, float m[16]) {
    const float* source = which == d3d::kTsWorld        ? world
                          : which == d3d::kTsView       ? view
                          : which == d3d::kTsProjection ? projection
                                                        : nullptr;
    // For an unknown number m is left untouched, so the caller keeps whatever it held.
    if (source) std::memcpy(m, source, sizeof(float) * 16);
}

void RecordingDevice::SetViewport(const GfxViewport& v) {
    Log(GfxCall::SetViewport, v.x, v.y, v.width, v.height);
    viewport = v;
}

// Copies the vertex and index data at the time of the draw, because the buffers may be refilled
// before anyone looks at the record.
void RecordingDevice::KeepDraw(uint32_t type, uint32_t first, uint32_t vertexCount, uint32_t primitiveCount,
                               bool indexed, uint32_t startIndex) {
    if (!g_world.config.keepVertices) return;
    RecordedDraw d;
    d.type = type;
    d.primitiveCount = primitiveCount;
    d.indexed = indexed;
    d.firstVertex = first;
    d.fvf = fvf_;
    d.stride = streamStride_;
    d.textures[0] = textures[0];
    d.textures[1] = textures[1];
    if (stream_) d.lastLockFlags = stream_->lastLockFlags;
    if (stream_ && streamStride_) {
        size_t from = size_t(first) * streamStride_;
        // The range is cut to the buffer's end: 100 vertices of 24 bytes from vertex 10 want bytes
        // 240 to 2640, and a 2400-byte buffer yields 240 to 2400, which is 90 vertices.
        size_t to = std::min(stream_->bytes.size(), from + size_t(vertexCount) * streamStride_);
        if (from < to) d.vertices.assign(stream_->bytes.begin() + from, stream_->bytes.begin() + to);
    }
    if (indexed && indices_) {
        size_t n = size_t(primitiveCount) * 3;
        // The + 1 makes sure the second byte of the 16-bit index lies inside the buffer as well.
        for (size_t i = 0; i < n && (startIndex + i) * 2 + 1 < indices_->bytes.size(); ++i) {
            uint16_t index;
            std::memcpy(&index, indices_->bytes.data() + (startIndex + i) * 2, 2);
            d.indices.push_back(index);
        }
    }
    draws.push_back(std::move(d));
}

namespace {

struct ScreenPoint {
    float x, y;
};

// The part of a convex polygon on the inner side of one edge of the viewport (Sutherland-Hodgman).
template <typename Inside, typename Cross>
int32_t ClipPolygon(const ScreenPoint* in, int32_t n, ScreenPoint* out, Inside inside, Cross cross) {
    int32_t m = 0;
    for (int32_t i = 0; i < n; ++i) {
        const ScreenPoint& a = in[i];
        const ScreenPoint& b = in[(i + 1) % n];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out[m++] = a;
        // An edge that changes sides adds its crossing point, so cutting a convex polygon by one
        // line adds at most one corner.
        if (ina != inb) out[m++] = cross(a, b);
    }
    return m;
}

// The area of a screen triangle inside the rectangle [x1, x2) x [y1, y2).
double ClippedTriangleArea(const ScreenPoint tri[3], float x1, float y1, float x2, float y2) {
    // Four cuts take three corners to seven at most, which 12 places hold. The cuts go back and
    // forth between the arrays and end in a, where the sum below reads.
    ScreenPoint a[12], b[12];
    int32_t n = 3;
    for (int32_t i = 0; i < 3; ++i) a[i] = tri[i];
    auto atX = [](float x) {
        return [x](const ScreenPoint& p, const ScreenPoint& q) {
            // Called only for an edge with one end on each side of the line, so the two x values
            // differ and the divisor is not zero.
            const float t = (x - p.x) / (q.x - p.x);
            return ScreenPoint{x, p.y + t * (q.y - p.y)};
        };
    };
    auto atY = [](float y) {
        return [y](const ScreenPoint& p, const ScreenPoint& q) {
            const float t = (y - p.y) / (q.y - p.y);
            return ScreenPoint{p.x + t * (q.x - p.x), y};
        };
    };
    n = ClipPolygon(
        a, n, b, [x1](const ScreenPoint& p) { return p.x >= x1; }, atX(x1));
    n = ClipPolygon(
        b, n, a, [x2](const ScreenPoint& p) { return p.x <= x2; }, atX(x2));
    n = ClipPolygon(
        a, n, b, [y1](const ScreenPoint& p) { return p.y >= y1; }, atY(y1));
    n = ClipPolygon(
        b, n, a, [y2](const ScreenPoint& p) { return p.y <= y2; }, atY(y2));
    // Shoelace sum: (0,0), (10,0), (0,10) gives 0 + 100 + 0, half of which is 50. With the right
    // edge at 5 a corner of 12.5 is cut off and 37.5 remains. The absolute value makes the winding
    // irrelevant, and an empty polygon gives 0.
    double twice = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const ScreenPoint& p = a[i];
        const ScreenPoint& q = a[(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

}  // namespace

// Adds up the clipped area of each triangle, so overlapping triangles count repeatedly and the
// total can exceed the viewport. Depth and culling play no part, and points and lines are left
// out.
void RecordingDevice::CountPixels(uint32_t type, uint32_t first, uint32_t vertexCount, uint32_t primitiveCount,
                                  bool indexed, uint32_t startIndex) {
    if (!g_world.config.countPixels) return;
    if (type != d3d::kPtTriangleList && type != d3d::kPtTriangleStrip && type != d3d::kPtTriangleFan) return;
    // Twelve bytes are the three position floats read from the start of each vertex.
    if (!stream_ || streamStride_ < 12) return;
    const bool screen = (fvf_ & d3d::kFvfXyzRhw) != 0;
    float wvp[16];
    if (!screen) {
        float wv[16];
        // Row-vector order: world, then view, then projection, which puts the translation in
        // elements 12 to 14.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float a = 0.0f;
                for (int k = 0; k < 4; ++k) a += world[i * 4 + k] * view[k * 4 + j];
                wv[i * 4 + j] = a;
            }
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float a = 0.0f;
                for (int k = 0; k < 4; ++k) a += wv[i * 4 + k] * projection[k * 4 + j];
                wvp[i * 4 + j] = a;
            }
    }
    const float vx = float(viewport.x), vy = float(viewport.y), vw = float(viewport.width), vh = float(viewport.height);
    // Vertex k of the draw (k counts from `first`) in viewport pixels.
    auto point = [&](uint32_t k, ScreenPoint* out) {
        const size_t at = size_t(first + k) * streamStride_;
        if (at + 12 > stream_->bytes.size()) return false;
        float p[3];
        std::memcpy(p, stream_->bytes.data() + at, sizeof p);
        if (screen) {
            *out = {p[0], p[1]};
            return true;
        }
        // After division by w, x and y run from -1 to 1 across the viewport, with y upwards: in a
        // 640x480 viewport at the origin, (0, 1) lands on (320, 0).
        const float x = p[0] * wvp[0] + p[1] * wvp[4] + p[2] * wvp[8] + wvp[12];
        const float y = p[0] * wvp[1] + p[1] * wvp[5] + p[2] * wvp[9] + wvp[13];
        const float w = p[0] * wvp[3] + p[1] * wvp[7] + p[2] * wvp[11] + wvp[15];
        // A vertex at or behind the eye has no usable screen position, so its whole triangle is
        // left out and not clipped at the near plane. Writing the test this way also turns away
        // NaN.
        if (!(w > 0.0f)) return false;
        *out = {vx + (x / w + 1.0f) * 0.5f * vw, vy + (1.0f - y / w) * 0.5f * vh};
        return true;
    };
    auto index = [&](uint32_t i) -> uint32_t {
        if (!indexed) return i;
        const size_t at = (size_t(startIndex) + i) * 2;
        if (!indices_ || at + 2 > indices_->bytes.size()) return vertexCount;
        uint16_t v;
        std::memcpy(&v, indices_->bytes.data() + at, 2);
        return v;
    };
    const double before = pixelsCovered;
    for (uint32_t t = 0; t < primitiveCount; ++t) {
        // Triangle 2 takes vertices 6, 7, 8 in a list, 2, 3, 4 in a strip and 0, 3, 4 in a fan.
        // The strip's alternating winding needs no swap, as only the area counts.
        uint32_t i0 = t * 3, i1 = t * 3 + 1, i2 = t * 3 + 2;
        if (type == d3d::kPtTriangleStrip) i0 = t, i1 = t + 1, i2 = t + 2;
        if (type == d3d::kPtTriangleFan) i0 = 0, i1 = t + 1, i2 = t + 2;
        ScreenPoint tri[3];
        if (!point(index(i0), &tri[0]) || !point(index(i1), &tri[1]) || !point(index(i2), &tri[2])) continue;
        pixelsCovered += ClippedTriangleArea(tri, vx, vy, vx + vw, vy + vh);
    }
    // A draw that gets this far adds an entry even with no area; one turned away above adds none,
    // so entries need not line up with draws.
    coveredDraws.push_back(CoveredDraw{pixelsCovered - before, renderStates[d3d::kRsAlphaBlendEnable] != 0,
                                       renderStates[d3d::kRsSrcBlend], renderStates[d3d::kRsDestBlend], textures[0]});
}

void RecordingDevice::DrawPrimitive(uint32_t type, uint32_t startVertex, uint32_t primitiveCount) {
    Log(GfxCall::DrawPrimitive, type, startVertex, primitiveCount);
    // Four primitives are 12 vertices as a triangle list, 6 as a strip or fan, 8 as a line list
    // and 5 as a line strip; a point list keeps one vertex each.
    uint32_t n = primitiveCount;
    switch (type) {
        case d3d::kPtLineList:
            n = primitiveCount * 2;
            break;
        case d3d::kPtLineStrip:
            n = primitiveCount + 1;
            break;
        case d3d::kPtTriangleList:
            n = primitiveCount * 3;
            break;
        case d3d::kPtTriangleStrip:
        case d3d::kPtTriangleFan:
            n = primitiveCount + 2;
            break;
        default:
            break;
    }
    verticesDrawn += n;
    CountPixels(type, startVertex, n, primitiveCount, false, 0);
    KeepDraw(type, startVertex, n, primitiveCount, false, 0);
}

void RecordingDevice::DrawIndexedPrimitive(uint32_t type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                                           uint32_t primitiveCount) {
    Log(GfxCall::DrawIndexedPrimitive, type, minIndex, vertexCount, startIndex, primitiveCount);
    verticesDrawn += vertexCount;
    // CountPixels gets the bare base vertex because index values are relative to it. KeepDraw
    // starts at the lowest vertex used: with base 100 and minIndex 4 the copy begins at vertex
    // 104, and a stored index of 4 means its first entry.
    CountPixels(type, baseVertex_, vertexCount, primitiveCount, true, startIndex);
    KeepDraw(type, baseVertex_ + minIndex, vertexCount, primitiveCount, true, startIndex);
}

GfxTexture* RecordingDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t, uint32_t, uint32_t format,
                                           uint32_t pool) {
    if (width == 0 || height == 0 || GfxFormatBytes(format) == 0) return nullptr;
    return new recording_detail::Texture(width, height, format, false, pool == d3d::kPoolDefault ? live_ : nullptr);
}

GfxVertexBuffer* RecordingDevice::CreateVertexBuffer(uint32_t length, uint32_t, uint32_t, uint32_t pool) {
    if (length == 0) return nullptr;
    return new VertexBuffer(length, pool == d3d::kPoolDefault, live_);
}

GfxIndexBuffer* RecordingDevice::CreateIndexBuffer(uint32_t length, uint32_t, uint32_t, uint32_t pool) {
    if (length == 0) return nullptr;
    return new IndexBuffer(length, pool == d3d::kPoolDefault, live_);
}

GfxTexture* RecordingDevice::GetRenderTarget() {
    // Each call makes a fresh zero-filled surface, not the drawn picture. It counts as a
    // default-pool object, so a surface still held makes Reset fail.
    return new recording_detail::Texture(params.backBufferWidth, params.backBufferHeight, params.backBufferFormat, true,
                                         live_);
}

std::vector<RecordedVertex> RecordingDevice::Vertices(const RecordedDraw& draw) {
    std::vector<RecordedVertex> out;
    // A shorter stride cannot hold a RecordedVertex, so the result is empty. With a longer one the
    // extra bytes of each vertex are skipped, and an incomplete last vertex is dropped.
    if (draw.stride < sizeof(RecordedVertex)) return out;
    for (size_t at = 0; at + draw.stride <= draw.vertices.size(); at += draw.stride) {
        RecordedVertex v;
        std::memcpy(&v, draw.vertices.data() + at, sizeof v);
        out.push_back(v);
    }
    return out;
}

}  // namespace host
