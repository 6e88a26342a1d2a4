/*
 * Turns the particle kit's drawing calls into quads in the engine's batch. The kit writes vertices
 * into the device's one buffer, directly or through an adaptor, then sets a blend and a texture
 * and asks for a range of particles. DrawVertexBuffer clips that range, maps the kit's texture
 * coordinates onto the texture's piece and commits the quads. Blend and texture stay in force from
 * one draw to the next.
 */
#include "engine/particles/pyro_graphics.h"

#include <cstring>
#include <new>

#include "engine/diag/log.h"
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_loader.h"
#include "engine/graphics/texture_record.h"

namespace PyroParticles {

// Without a bitmap the record stays null, and draws with this texture do nothing.
CPyroTexture::CPyroTexture(const PyroGraphics::CBitmap* bitmap) {
    if (!bitmap) return;
    record_ = texCreateFromPixels(static_cast<int32_t>(bitmap->GetWidth()), static_cast<int32_t>(bitmap->GetHeight()),
                                  "pyro", "pyro");
    if (record_) texUploadPixels(record_, bitmap->GetPixels());
}

CPyroTexture::~CPyroTexture() { grFreeTexture(record_); }

int32_t CPyroGraphics::SetBlend(int32_t source, int32_t destination) {
    // The state word's blend numbers are one higher than the kit's: a source of 4 is stored as 5.
    word_.SetBlend(static_cast<uint32_t>(source + 1), static_cast<uint32_t>(destination + 1));
    return 0;
}

int32_t CPyroGraphics::CreateVertexBuffer(PyroGraphics::IVertexBuffer** out, uint32_t, uint32_t, uint32_t, uint32_t) {
    // The sizes asked for are ignored. Each call returns the same buffer, which the device owns,
    // so a later write replaces what an earlier user left there.
    if (out) *out = &vertexBuffer_;
    return 0;
}

int32_t CPyroGraphics::CreateVertexBuffer2(PyroGraphics::IVertexBuffer2** out, uint32_t a, uint32_t b, uint32_t c,
                                           uint32_t d) {
    PyroGraphics::IVertexBuffer* buffer = nullptr;
    const int32_t result = CreateVertexBuffer(&buffer, a, b, c, d);
    if (result != 0) return result;
    if (out) *out = new (std::nothrow) PyroGraphics::CVertexBuffer2Adaptor(buffer);
    return 0;
}

int32_t CPyroGraphics::CreateTexture(PyroGraphics::ITexture** out, const PyroGraphics::CBitmap* bitmap, uint32_t) {
    if (out) *out = new CPyroTexture(bitmap);
    return 0;
}

int32_t CPyroGraphics::CreateBitmap(PyroGraphics::CBitmap** out, const uint8_t* pixels, uint32_t width, uint32_t height,
                                    uint32_t extra) {
    if (out) *out = new PyroGraphics::CBitmap(pixels, width, height, extra);
    return 0;
}

int32_t CPyroGraphics::SetTexture(int32_t, PyroGraphics::ITexture* texture) {
    // Every texture the kit holds was made by this device.
    texture_ = static_cast<CPyroTexture*>(texture);
    return 0;
}

int32_t CPyroGraphics::DrawVertexBuffer(PyroGraphics::IVertexBuffer* buffer, int32_t first, int32_t count, uint32_t) {
    constexpr int32_t kCapacity = static_cast<int32_t>(PyroGraphics::kParticlesPerDraw);
    if (!buffer || count <= 0) return 0;
    // Both first and count are in particles, four vertices each. Comparing with kCapacity - count
    // avoids a sum that could overflow.
    if (first < 0 || first > kCapacity - count) {
        diagWarning("particle draw of %d from %d runs past the vertex buffer; only those inside drawn", count, first);
        if (first < 0) {
            // The particles before the start are dropped from the count: 10 from -2 become 8 from
            // 0.
            count += first;
            first = 0;
        }
        if (first + count > kCapacity) count = kCapacity - first;
        if (count <= 0) return 0;
    }
    const TextureRecord* record = texture_ ? texture_->Record() : nullptr;
    if (!record || record->frames.empty() || record->frames[0].empty()) return 0;
    const TexturePiece& piece = record->frames[0][0];
    const DeviceTexture* device = piece.texture;
    if (!device || device->texWidth == 0 || device->texHeight == 0) return 0;

    // Room is asked for in vertices, while the commit below counts quads.
    auto* out = static_cast<GrVertex2*>(
        grBatchBegin(word_.value, 4 * count, static_cast<host::GfxTexture*>(device->object), nullptr, kKindQuads, 1));
    if (!out) return 0;
    const float w = device->texWidth, h = device->texHeight;
    // The kit's 0 to 1 covers only the piece, not the whole device texture. For a piece from 64 to
    // 128 in a texture 256 wide, u0 and uSpan are both 0.25, so a kit u of 0.5 becomes 0.375.
    const float u0 = piece.texLeft / w, uSpan = (piece.texRight - piece.texLeft) / w;
    const float v0 = piece.texTop / h, vSpan = (piece.texBottom - piece.texTop) / h;
    // A particle takes 4 vertices of 24 bytes, so first = 3 starts 288 bytes in.
    const auto* source = static_cast<const uint8_t*>(buffer->GetData()) + static_cast<size_t>(first) * 4 * 24;
    // The batch's quads run top-left, top-right, bottom-left, bottom-right.
    static constexpr int32_t kCornerOrder[4] = {0, 1, 3, 2};
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t k = 0; k < 4; ++k) {
            PyroGraphics::Vertex in;
            // The kit's corners run round the quad, so its last two are swapped: k = 2 reads
            // corner 3, the bottom left.
            std::memcpy(&in, source + (static_cast<size_t>(i) * 4 + static_cast<size_t>(kCornerOrder[k])) * 24, 24);
            GrVertex2& o = out[i * 4 + k];
            o.x = in.x;
            o.y = in.y;
            o.z = 0.5f;
            o.diffuse = in.colour;
            o.specular = 0;
            o.u0 = u0 + in.u * uSpan;
            o.v0 = v0 + in.v * vSpan;
        }
    }
    grBatchCommit(count);
    return 0;
}

int32_t CPyroGraphics::DrawVertexBuffer2(PyroGraphics::IVertexBuffer2* buffer, int32_t first, int32_t count,
                                         uint32_t flags) {
    // The cast relies on the buffer being an adaptor from CreateVertexBuffer2.
    auto* adaptor = static_cast<PyroGraphics::CVertexBuffer2Adaptor*>(buffer);
    return adaptor ? DrawVertexBuffer(adaptor->Wrapped(), first, count, flags) : 0;
}

namespace PyroGraphics {

int32_t CVertexBuffer2Adaptor::Write(const void* source, uint32_t offset, uint32_t bytes) {
    if (!wrapped_) return -1;
    const int32_t locked = wrapped_->Lock();
    if (locked != 0) return locked;
    // The offset is checked first so that the unsigned subtraction cannot wrap. A write that does
    // not fit is refused whole, unlike a draw, which is clipped.
    if (offset > kVertexBufferBytes || bytes > kVertexBufferBytes - offset) {
        diagWarning("particle vertex write of %u bytes at %u runs past the buffer; refused", bytes, offset);
        wrapped_->Unlock();
        return -1;
    }
    if (source && bytes) std::memcpy(static_cast<uint8_t*>(wrapped_->GetData()) + offset, source, bytes);
    return wrapped_->Unlock();
}

}  // namespace PyroGraphics
}  // namespace PyroParticles
