/*
 * Gathers vertices in two dynamic buffers so that requests with matching state, textures, kind and
 * buffer go out in one draw call. grBatchAlloc joins the waiting batch or, when something differs,
 * goes through grSetRenderState, which flushes, applies the new state and begins another. The
 * caller fills the returned memory, reports its primitives and calls grBatchEnd; grBatchBegin with
 * grBatchCommit draws at once instead. In each vertex slot, start is the first vertex of the
 * waiting batch and count is how many wait from there.
 */
#include "engine/graphics/gr_batch.h"

#include <algorithm>
#include <initializer_list>

#include "engine/graphics/gr_state.h"
#include "engine/graphics/render_state.h"

namespace {

// Gives room for count vertices behind the waiting ones, or null when there is no buffer or the
// lock fails. An earlier lock on the same buffer is ended first, so pointers from previous calls
// must no longer be written through.
void* LockAndAppend(GrVertexSlot& slot, int32_t count) {
    if (!slot.buffer) return nullptr;
    if (slot.locked) slot.buffer->Unlock();
    const int32_t at = slot.start + slot.count;
    // A discarding lock at the start of a wrapped buffer; else append behind vertices the GPU may
    // still be reading.
    const uint32_t flags = at == 0 ? d3d::kLockDiscard : d3d::kLockNoOverwrite;
    // Offset and length are in bytes: start 100, count 8 and stride 24 lock from byte 2592.
    slot.locked =
        static_cast<uint8_t*>(slot.buffer->Lock(uint32_t(at * slot.stride), uint32_t(count * slot.stride), flags));
    // Room the buffer could not give (a request beyond its size) joins no batch.
    if (slot.locked) slot.count += count;
    return slot.locked;
}

}  // namespace

// Sums the bytes of the fields named by the vertex format. A transformed position, a diffuse
// colour and one texture coordinate set give 16 + 4 + 8 = 28.
int32_t grVertexStride(uint32_t fvf) {
    int32_t stride = 0;
    if (fvf & d3d::kFvfXyz) stride += 12;
    if (fvf & d3d::kFvfXyzRhw) stride += 16;
    if (fvf & d3d::kFvfNormal) stride += 12;
    if (fvf & d3d::kFvfDiffuse) stride += 4;
    if (fvf & d3d::kFvfSpecular) stride += 4;
    const uint32_t sets = (fvf & d3d::kFvfTexCountMask) >> d3d::kFvfTexCountShift;
    if (sets == 1) stride += 8;
    if (sets == 2) stride += 16;
    for (uint32_t flag : {0x10000u, 0x40000u, 0x100000u, 0x400000u})
        if (fvf & flag) stride += 4;
    return stride;
}

void* grSetRenderState(uint32_t word, int32_t buffer, int32_t count, host::GfxTexture* stage0, host::GfxTexture* stage1,
                       int32_t kind) {
    GraphicsState& g = grState();
    GrBatch& b = g.batch;
    // Vertices waiting under the old state are drawn before anything changes.
    grBatchFlush();
    GrVertexSlot& slot = b.vertices[buffer & 1];
    // After a draw, start lies behind the drawn vertices. If a limit were 1000, start 990 and
    // count 0, a request for 20 would go back to 0 and so take the discarding lock.
    if (slot.start + slot.count + count > kBatchVertexLimit) slot.start = 0;
    // Buffer and kind change only after the flush, which still needs the old ones to draw the
    // waiting vertices.
    b.current = buffer & 1;
    b.kind = kind;
    grApplyStateWord(word);
    grCacheVertexShader(slot.fvf);
    grCacheStream(slot.buffer, uint32_t(slot.stride));
    grCacheTexture(0, stage0);
    grCacheTexture(1, stage1);
    return LockAndAppend(slot, count);
}

void* grBatchAlloc(uint32_t word, int32_t buffer, int32_t count, host::GfxTexture* stage0, host::GfxTexture* stage1,
                   int32_t kind) {
    GraphicsState& g = grState();
    GrBatch& b = g.batch;
    GrVertexSlot& slot = b.vertices[buffer & 1];
    // A null texture accepts whatever is bound at that stage. Quads take four vertices each and
    // pending counts quads, so with 2047 pending 4 more vertices still join, while 8 would pass
    // the 2048 that the quad indices cover.
    if (word == g.cache.stateWord && (!stage0 || stage0 == g.cache.textures[0]) && kind == b.kind &&
        (buffer & 1) == b.current && (!stage1 || stage1 == g.cache.textures[1]) &&
        slot.start + slot.count + count <= kBatchVertexLimit &&
        (kind != kKindQuads || b.pending + count / 4 <= kBatchTriangleLimit / 2))
        return LockAndAppend(slot, count);
    return grSetRenderState(word, buffer, count, stage0, stage1, kind);
}

// Counted in units of the batch's kind: whole quads for kKindQuads, device primitives otherwise.
// Until this is called the batch has nothing pending and a flush draws nothing.
void grBatchAddPrimitives(int32_t count) { grState().batch.pending += count; }

// Clearing the pointer lets a second call do nothing, which happens when grBatchCommit is followed
// by the unlock in grBatchFlush.
void grBatchUnlock() {
    GrVertexSlot& slot = grState().batch.vertices[grState().batch.current];
    if (slot.locked && slot.buffer) slot.buffer->Unlock();
    slot.locked = nullptr;
}

// A joinable batch stays waiting so that the next grBatchAlloc can extend it; other kinds are
// drawn here.
void grBatchEnd() {
    const GrBatch& b = grState().batch;
    grBatchUnlock();
    // Strips cannot be joined, and caller-supplied indices count from their own first vertex.
    const bool joinable = b.kind == kKindQuads || b.kind == int32_t(d3d::kPtPointList) ||
                          b.kind == int32_t(d3d::kPtLineList) ||
                          (b.kind == int32_t(d3d::kPtTriangleList) && !b.indices[0].locked);
    if (!joinable) grBatchFlush();
}

// With nothing pending it returns before touching the slot, so a lock or count already there
// remains. Otherwise the buffer is unlocked before drawing and the slot moves on afterwards.
void grBatchFlush() {
    GraphicsState& g = grState();
    GrBatch& b = g.batch;
    if (b.pending == 0) return;
    grBatchUnlock();
    GrVertexSlot& slot = b.vertices[b.current];
    host::GfxDevice* d = g.device;
    // Primitives committed without vertices (a refused lock) draw nothing.
    if (d && slot.count > 0) {
        if (b.kind == kKindQuads) {
            // One quad is drawn as a strip of its four vertices and needs no index buffer.
            if (b.pending > 1) {
                // The quad indices cover 2048 quads; a producer that commits more is drawn in parts.
                constexpr int32_t kQuadsPerDraw = kBatchTriangleLimit / 2;
                // The indices start at 0 for each part, so the base vertex moves instead: 3000
                // quads are drawn as 2048 from start, then 952 from start + 8192.
                for (int32_t done = 0; done < b.pending; done += kQuadsPerDraw) {
                    const int32_t quads = std::min(b.pending - done, kQuadsPerDraw);
                    d->SetIndices(b.indices[1].buffer, uint32_t(slot.start + 4 * done));
                    d->DrawIndexedPrimitive(d3d::kPtTriangleList, 0,
                                            uint32_t(std::min(slot.count - 4 * done, 4 * quads)), 0,
                                            uint32_t(2 * quads));
                }
            } else {
                d->DrawPrimitive(d3d::kPtTriangleStrip, uint32_t(slot.start), 2);
            }
        } else if (b.kind == int32_t(d3d::kPtTriangleList)) {
            GrIndexSlot& ib = b.indices[0];
            // A lock still held on this index buffer is the sign that the caller supplied indices.
            // It is cleared here so that the next plain triangle list is not drawn with them.
            if (ib.locked) {
                if (ib.buffer) ib.buffer->Unlock();
                ib.locked = nullptr;
                d->SetIndices(ib.buffer, uint32_t(slot.start));
                d->DrawIndexedPrimitive(d3d::kPtTriangleList, 0, uint32_t(slot.count), 0, uint32_t(b.pending));
            } else {
                d->DrawPrimitive(d3d::kPtTriangleList, uint32_t(slot.start), uint32_t(b.pending));
            }
        } else {
            d->DrawPrimitive(uint32_t(b.kind), uint32_t(slot.start), uint32_t(b.pending));
        }
    }
    // The drawn vertices are left behind start, because the next no-overwrite lock must not reach
    // memory the GPU may be reading.
    slot.start += slot.count;
    slot.count = 0;
    b.pending = 0;
}

// Outside a frame nothing is set and null comes back; grBatchCommit has the same test, so the pair
// stays matched. Unlike grBatchAlloc it does not join a waiting batch.
void* grBatchBegin(uint32_t word, int32_t count, host::GfxTexture* stage0, host::GfxTexture* stage1, int32_t kind,
                   int32_t buffer) {
    if (grState().inFrame <= 0) return nullptr;
    return grSetRenderState(word, buffer, count, stage0, stage1, kind);
}

void grBatchCommit(int32_t primitives) {
    if (grState().inFrame <= 0) return;
    grBatchAddPrimitives(primitives);
    // Needed separately, since grBatchFlush returns before its own unlock when no primitives are
    // pending.
    grBatchUnlock();
    grBatchFlush();
}

// While the lock is held, further calls return the same pointer and ignore triangles, so the first
// call must ask for enough. The lock lasts until grBatchFlush draws the triangle list.
uint16_t* grBatchLockIndices(int32_t triangles) {
    GrIndexSlot& ib = grState().batch.indices[0];
    if (!ib.buffer) return nullptr;
    if (!ib.locked)
        ib.locked =
            static_cast<uint8_t*>(ib.buffer->Lock(0, uint32_t(triangles * ib.bytesPerTriangle), d3d::kLockDiscard));
    return reinterpret_cast<uint16_t*>(ib.locked);
}

// Makes only the buffers that are missing, so it can run again after grReleaseBuffers.
void grCreateBuffers() {
    GraphicsState& g = grState();
    if (!g.device) return;
    for (GrVertexSlot& slot : g.batch.vertices) {
        if (slot.stride == 0) slot.stride = grVertexStride(slot.fvf);
        if (slot.buffer) continue;
        slot.buffer =
            g.device->CreateVertexBuffer(uint32_t(kBatchVertexLimit * slot.stride),
                                         d3d::kUsageWriteOnly | d3d::kUsageDynamic, slot.fvf, d3d::kPoolDefault);
    }
    for (GrIndexSlot& ib : g.batch.indices) {
        if (ib.buffer) continue;
        ib.buffer = g.device->CreateIndexBuffer(uint32_t(kBatchTriangleLimit * ib.bytesPerTriangle),
                                                d3d::kUsageWriteOnly, ib.format, d3d::kPoolManaged);
    }
    GrIndexSlot& quads = g.batch.indices[1];
    if (!quads.buffer) return;
    auto* p = static_cast<uint16_t*>(quads.buffer->Lock(0, 0, d3d::kLockDiscard));
    if (!p) return;
    // Two triangles share the middle edge of each quad: quad 1 gives 4, 5, 6 and 6, 5, 7. The last
    // of 2048 quads ends at index 8191, well within 16 bits.
    for (uint32_t q = 0; q < kBatchTriangleLimit / 2; ++q) {
        const uint16_t v = uint16_t(4 * q);
        uint16_t* o = p + 6 * q;
        o[0] = v;
        o[1] = uint16_t(v + 1);
        o[2] = uint16_t(v + 2);
        o[3] = uint16_t(v + 2);
        o[4] = uint16_t(v + 1);
        o[5] = uint16_t(v + 3);
    }
    quads.buffer->Unlock();
}

// Start, count and pending keep their values here; grBatchRestart is what resets them.
void grReleaseBuffers() {
    GrBatch& b = grState().batch;
    for (int i : {1, 0}) {
        delete b.indices[i].buffer;
        b.indices[i].buffer = nullptr;
        b.indices[i].locked = nullptr;
    }
    for (int i : {0, 1}) {
        delete b.vertices[i].buffer;
        b.vertices[i].buffer = nullptr;
        b.vertices[i].locked = nullptr;
    }
    // The device may still name the released buffer; the next draw must set it again.
    grState().cache.stream = nullptr;
}

// Forgets waiting vertices without drawing them. With start and count at 0, the next lock of
// either buffer is a discarding one.
void grBatchRestart() {
    GrBatch& b = grState().batch;
    for (GrVertexSlot& slot : b.vertices) {
        slot.start = 0;
        slot.count = 0;
    }
    b.current = 0;
    b.kind = 0;
    b.pending = 0;
}
