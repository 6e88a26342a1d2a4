/*
 * Turns rectangles, frames, lines, points and polygons into vertices of the shared batch. The
 * public functions work out corners, state word and primitive kind, then pass them to DrawPlain or
 * DrawPolygon. Those two reserve vertices with grBatchAlloc, fill them, add the primitive count
 * and close with grBatchEnd, in that order. Outside a frame, when inFrame is not positive, nothing
 * is drawn.
 */
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"

namespace {

// The top byte is the alpha: 0x80FF0000 gives 0x80 and is blended, 0xFFFF0000 is opaque.
uint32_t WordOfColour(uint32_t colour) {
    return (colour >> 24) < 0xFF ? state_word::kColourBlended : state_word::kColourOpaque;
}

// All vertices share the depth 0.5 and start with zero texture coordinates, which DrawPolygon
// overwrites when it is given some.
GrVertex Plain(float x, float y, uint32_t colour, uint32_t additive = 0) {
    return {x, y, 0.5f, colour, additive, 0.0f, 0.0f};
}

// Draws untextured vertices of one kind and primitive count.
void DrawPlain(uint32_t word, int32_t kind, const GrVertex* vertices, int32_t count, int32_t primitives) {
    if (grState().inFrame <= 0) return;
    auto* out = static_cast<GrVertex*>(grBatchAlloc(word, 0, count, nullptr, nullptr, kind));
    if (!out) return;
    for (int32_t i = 0; i < count; ++i) out[i] = vertices[i];
    grBatchAddPrimitives(primitives);
    grBatchEnd();
}

}  // namespace

// Uses the caller's state word as it is, without looking at the alpha of colour. x2 and y2 are the
// far edges, so x from 10 to 30 is 20 wide.
void grDrawRectEx(uint32_t word, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, uint32_t additive) {
    const float l = float(x1), t = float(y1), r = float(x2), b = float(y2);
    // Corners go top left, top right, bottom left, bottom right: row by row, not around the
    // outline.
    const GrVertex v[4] = {Plain(l, t, colour, additive), Plain(r, t, colour, additive), Plain(l, b, colour, additive),
                           Plain(r, b, colour, additive)};
    DrawPlain(word, kKindQuads, v, 4, 1);
}

void grDrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    grDrawRectEx(WordOfColour(colour), x1, y1, x2, y2, colour, 0);
}

void grDrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    const float l = float(x1), t = float(y1), r = float(x2), b = float(y2);
    // Here the corners do go around, and the first is repeated so that the strip's fourth line
    // closes the frame.
    const GrVertex v[5] = {Plain(l, t, colour), Plain(r, t, colour), Plain(r, b, colour), Plain(l, b, colour),
                           Plain(l, t, colour)};
    DrawPlain(WordOfColour(colour), int32_t(d3d::kPtLineStrip), v, 5, 4);
}

void grDrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    const GrVertex v[2] = {Plain(float(x1), float(y1), colour), Plain(float(x2), float(y2), colour)};
    DrawPlain(WordOfColour(colour), int32_t(d3d::kPtLineList), v, 2, 1);
}

void grDrawPoint(int32_t x, int32_t y, uint32_t colour) {
    const GrVertex v = Plain(float(x), float(y), colour);
    DrawPlain(WordOfColour(colour), int32_t(d3d::kPtPointList), &v, 1, 1);
}

namespace {

// With indices it draws a triangle list of triangleCount triangles; without them the vertices form
// a strip and triangleCount matters only for the limit check. points and texCoords hold two floats
// per vertex, colours one value.
void DrawPolygon(uint32_t word, host::GfxTexture* texture, int32_t vertexCount, const float* points,
                 const uint32_t* colours, const float* texCoords, int32_t triangleCount, const uint16_t* indices) {
    if (grState().inFrame <= 0 || !points || !colours || vertexCount <= 0) return;
    if (triangleCount > kBatchTriangleLimit || vertexCount > kBatchVertexLimit) return;
    // Nothing to draw: no vertices may be left behind in the batch.
    if (indices ? triangleCount <= 0 : vertexCount < 3) return;
    const int32_t kind = indices ? int32_t(d3d::kPtTriangleList) : int32_t(d3d::kPtTriangleStrip);
    // Indices count from this polygon's first vertex, so it cannot join triangles batched before.
    if (indices) grBatchFlush();
    auto* out = static_cast<GrVertex*>(grBatchAlloc(word, 0, vertexCount, texture, nullptr, kind));
    if (!out) return;
    for (int32_t i = 0; i < vertexCount; ++i) {
        out[i] = Plain(points[2 * i], points[2 * i + 1], colours[i]);
        if (texCoords) {
            out[i].u = texCoords[2 * i];
            out[i].v = texCoords[2 * i + 1];
        }
    }
    if (indices) {
        // Three indices per triangle, copied unchanged, so each must be below vertexCount.
        uint16_t* to = grBatchLockIndices(triangleCount);
        if (to)
            for (int32_t i = 0; i < triangleCount * 3; ++i) to[i] = indices[i];
        grBatchAddPrimitives(triangleCount);
    } else {
        // In a strip every vertex after the second completes a triangle: 6 vertices give 4.
        grBatchAddPrimitives(vertexCount - 2);
    }
    grBatchEnd();
}

}  // namespace

void grDrawPolygon(uint32_t word, int32_t vertexCount, const float* points, const uint32_t* colours,
                   int32_t triangleCount, const uint16_t* indices) {
    DrawPolygon(word, nullptr, vertexCount, points, colours, nullptr, triangleCount, indices);
}

void grDrawPolygonTextured(uint32_t word, TextureRecord* record, int32_t vertexCount, const float* points,
                           const uint32_t* colours, const float* texCoords, int32_t triangleCount,
                           const uint16_t* indices) {
    // Texture coordinates refer to a single texture, so a first frame made of several entries is
    // not drawn. A first frame with no entries, or whose texture is null, is still drawn, with a
    // null texture.
    if (!record || record->frames.empty() || record->frames[0].size() > 1) return;
    const DeviceTexture* t = record->frames[0].empty() ? nullptr : record->frames[0][0].texture;
    auto* texture = t ? static_cast<host::GfxTexture*>(t->object) : nullptr;
    DrawPolygon(word, texture, vertexCount, points, colours, texCoords, triangleCount, indices);
}
