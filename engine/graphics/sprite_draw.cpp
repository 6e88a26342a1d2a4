/*
 * Turns a sprite request (a box on screen, a source rectangle in picture pixels, colours and a
 * time) into textured quads in the shared batch. The single-sprite forms fill in what their caller
 * left out and end in DrawPieces, which picks the frame, cuts its pieces to the source and scales
 * them into the box. grDrawSpriteRun instead writes many unscaled copies into one allocation, and
 * falls back to single sprites when the pieces lie on several textures. Drawing happens only while
 * inFrame is above zero. Vertices follow one order: allocate, fill, add the primitives, end.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/graphics/device_texture.h"
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"

namespace {

bool AllEqual(const uint32_t c[4]) { return c[0] == c[1] && c[1] == c[2] && c[2] == c[3]; }

// The difference is taken modulo 65536 and so is never negative: texel corners 10 and 74 give 64.
int32_t PieceWidth(const TexturePiece& p) { return static_cast<uint16_t>(p.texRight - p.texLeft); }
int32_t PieceHeight(const TexturePiece& p) { return static_cast<uint16_t>(p.texBottom - p.texTop); }

// One quad: vertices top-left, top-right, bottom-left, bottom-right.
void EmitQuad(uint32_t word, host::GfxTexture* texture, const GrVertex v[4]) {
    auto* out = static_cast<GrVertex*>(grBatchAlloc(word, 0, 4, texture, nullptr, kKindQuads));
    // Without room in the batch the quad is dropped, and neither the primitive count nor the end
    // call may follow.
    if (!out) return;
    for (int i = 0; i < 4; ++i) out[i] = v[i];
    grBatchAddPrimitives(1);
    grBatchEnd();
}

// An opaque picture drawn under full alpha with normal blending comes out as its texels: it is
// drawn without blending (the same pixels, less work for the rasteriser).
// A piece's texel corners, mirrored as the piece asks and made relative to its texture's size.
void PieceTexCoords(const TexturePiece& p, float* u1, float* v1, float* u2, float* v2) {
    // Mirroring swaps texture coordinates and leaves the quad's corners alone, so the piece flips
    // in its place.
    if (p.mirrorX) std::swap(*u1, *u2);
    if (p.mirrorY) std::swap(*v1, *v2);
    // With an unknown or zero texture size the values stay in texels instead of being divided by
    // zero. Texels 32 to 64 of a 128-wide texture become 0.25 to 0.5.
    if (p.texture && p.texture->texWidth && p.texture->texHeight) {
        const float tw = p.texture->texWidth, th = p.texture->texHeight;
        *u1 /= tw;
        *u2 /= tw;
        *v1 /= th;
        *v2 /= th;
    }
}

// Replaces just the alpha operation in the low byte. kSprite, 0x65010404, becomes 0x65010401, and
// for that word grApplyStateWord turns off both blending and the alpha test. Words with another
// blend pair or alpha operation come back unchanged.
uint32_t WithoutNeedlessBlending(uint32_t word, const TextureRecord& record, const uint32_t colours[4]) {
    if (!record.opaque) return word;
    const uint32_t alphaOp = word & 0xFF, src = (word >> 24) & 0xF, dest = (word >> 28) & 0xF;
    if (src != d3d::kBlendSrcAlpha || dest != d3d::kBlendInvSrcAlpha) return word;
    if (alphaOp != d3d::kTopModulate && alphaOp != d3d::kTopSelectArg1) return word;
    // Modulate multiplies by the vertex alpha, so one corner below 0xFF keeps the blending. With
    // the texture's alpha selected alone, the vertex colours have no say and are not looked at.
    if (alphaOp == d3d::kTopModulate)
        for (int i = 0; i < 4; ++i)
            if ((colours[i] >> 24) != 0xFF) return word;
    return (word & ~0xFFu) | d3d::kTopDisable;
}

}  // namespace

// Judged by the first piece of the first frame alone. A missing record, frame, texture or format
// counts as opaque. The drawing functions here call it when they are given a word of 0.
uint32_t grTexDefaultState(const TextureRecord* record) {
    if (record && !record->frames.empty() && !record->frames[0].empty()) {
        const DeviceTexture* t = record->frames[0][0].texture;
        if (t && t->format && t->format->alphaBits) return state_word::kTexture;
    }
    return state_word::kTextureOpaque;
}

// The frames share the period evenly. With 4 frames over 1000 ms, time 1600 leaves 600, and 600 *
// 4 / 1000 is frame 2. A negative time counts by its size, so -250 gives frame 1 just as 250 does.
// The 64-bit arithmetic keeps the lowest int32 value and the product from overflowing.
int32_t grFrameOfTime(const TextureRecord* record, int32_t timeMs) {
    if (!record || record->periodMs == 0) return 0;
    const int64_t period = record->periodMs;
    const int64_t t = std::llabs(static_cast<int64_t>(timeMs));
    return static_cast<int32_t>((t % period) * static_cast<int64_t>(record->frames.size()) / period);
}

// Needs a record, which the callers test for first. A record without frames gets index 0 from
// grFrameOfTime, fails the range test and gives null.
const TextureFrame* grFrameAtTime(const TextureRecord* record, int32_t timeMs) {
    const int32_t f = grFrameOfTime(record, timeMs);
    if (f < 0 || f >= static_cast<int32_t>(record->frames.size())) return nullptr;
    return &record->frames[static_cast<size_t>(f)];
}

// Blends the box's four corner colours for the corners of a smaller rectangle inside it. Both
// colour arrays run top-left, top-right, bottom-right, bottom-left. The box's width and height are
// divisors and must not be zero; DrawPieces turns zero sizes away and passes absolute ones.
void grLerpCornerColors(float left, float top, float right, float bottom, float x, float y, float w, float h,
                        const uint32_t in[4], uint32_t out[4]) {
    const float px[4] = {left, right, right, left};
    const float py[4] = {top, top, bottom, bottom};
    for (int c = 0; c < 4; ++c) {
        // Distances from the four sides of the box, in 256ths of its size. A weight is the product
        // of two of them, so full weight is 65536 and the sum is shifted right by 16. Halfway
        // along the top edge the two upper corners weigh 32768 each, and channel values 0 and 255
        // blend to 127.
        const int32_t fx = static_cast<int32_t>(std::nearbyint(256.0f / w * (px[c] - x)));
        const int32_t gx = static_cast<int32_t>(std::nearbyint(256.0f / w * (x + w - px[c])));
        const int32_t fy = static_cast<int32_t>(std::nearbyint(256.0f / h * (py[c] - y)));
        const int32_t gy = static_cast<int32_t>(std::nearbyint(256.0f / h * (y + h - py[c])));
        const int64_t weight[4] = {int64_t(gx) * gy, int64_t(fx) * gy, int64_t(fx) * fy, int64_t(gx) * fy};
        uint32_t result = 0;
        // Alpha and the three colours are summed separately, so no channel carries into its
        // neighbour.
        for (int shift = 0; shift < 32; shift += 8) {
            int64_t sum = 0;
            for (int k = 0; k < 4; ++k) sum += weight[k] * int64_t((in[k] >> shift) & 0xFF);
            result |= (static_cast<uint32_t>(sum >> 16) & 0xFF) << shift;
        }
        out[c] = result;
    }
}

namespace {

// The second texture of a masked sprite: its coordinates run linearly over the source rectangle.
struct SpriteMask {
    host::GfxTexture* texture;
    // Used as given, without dividing by the mask's size, so the start and the span must already
    // be relative to the second texture.
    float left, top, widthSpan, heightSpan;
};

// Draws the source rectangle of the frame for timeMs into the box at x, y. A negative w or h
// mirrors the picture inside the same box, and a null mask selects the vertices with one texture.
void DrawPieces(uint32_t word, float x, float y, float w, float h, TextureRecord* record, int32_t srcX, int32_t srcY,
                int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4], int32_t timeMs,
                const SpriteMask* mask) {
    if (!record || grState().inFrame <= 0 || w == 0.0f || h == 0.0f) return;
    // A source that reaches outside the picture draws nothing at all; it is not cut down to fit.
    if (srcX < 0 || srcX + srcW > record->width || srcY < 0 || srcY + srcH > record->height) return;
    if (srcW <= 0 || srcH <= 0) return;
    // The default has to be in place before the blending is looked at, because 0 matches no blend
    // pair there. A masked sprite keeps its blending, as the record's opaque flag says nothing
    // about the second texture.
    if (word == 0) word = grTexDefaultState(record);
    if (!mask) word = WithoutNeedlessBlending(word, *record, colours);
    const TextureFrame* frame = grFrameAtTime(record, timeMs);
    if (!frame) return;
    const bool uniform = AllEqual(colours), uniformAdd = AllEqual(additive);
    const float sx = w / static_cast<float>(srcW), sy = h / static_cast<float>(srcH);
    const float boxW = std::fabs(w), boxH = std::fabs(h);
    // The place on screen where the picture's column 0 would fall. With x 100, w -64 and a source
    // of 64 from column 0, the scale is -1 and ox is 164: column 0 lands at 164 and column 64 at
    // 100, mirrored within the box 100 to 164.
    const float ox = (w < 0 ? boxW : 0.0f) + x - static_cast<float>(srcX) * sx;
    const float oy = (h < 0 ? boxH : 0.0f) + y - static_cast<float>(srcY) * sy;

    for (const TexturePiece& p : *frame) {
        // The part of the piece inside the source, in picture pixels. A piece from 256 to 512 and
        // a source from 200 to 300 leave 256 to 300; a piece with no overlap is skipped.
        const int32_t left = std::max<int32_t>(p.x, srcX), right = std::min(p.x + PieceWidth(p), srcX + srcW);
        const int32_t top = std::max<int32_t>(p.y, srcY), bottom = std::min(p.y + PieceHeight(p), srcY + srcH);
        if (left >= right || top >= bottom) continue;
        const float e1 = ox + sx * static_cast<float>(left), e2 = ox + sx * static_cast<float>(right);
        const float f1 = oy + sy * static_cast<float>(top), f2 = oy + sy * static_cast<float>(bottom);
        // Under a negative scale the edges come out reversed. Sorting them keeps the vertex order
        // the same, and the mirroring is done on the texture coordinates below.
        const float qx1 = std::min(e1, e2), qx2 = std::max(e1, e2);
        const float qy1 = std::min(f1, f2), qy2 = std::max(f1, f2);
        // Texel columns and rows for the quad's left and top edges; a mirrored size swaps them.
        float u1 = static_cast<float>(p.texLeft + (left - p.x)), u2 = static_cast<float>(p.texLeft + (right - p.x));
        float v1 = static_cast<float>(p.texTop + (top - p.y)), v2 = static_cast<float>(p.texTop + (bottom - p.y));
        float mu1 = 0, mu2 = 0, mv1 = 0, mv2 = 0;
        if (mask) {
            // Measured against the whole source, not the piece, so the mask runs on unbroken from
            // piece to piece. For a source 100 wide, with start 0 and span 1, a piece over columns
            // 0 to 40 takes 0 to 0.4.
            mu1 = mask->left + static_cast<float>(left - srcX) * mask->widthSpan / static_cast<float>(srcW);
            mu2 = mask->left + static_cast<float>(right - srcX) * mask->widthSpan / static_cast<float>(srcW);
            mv1 = mask->top + static_cast<float>(top - srcY) * mask->heightSpan / static_cast<float>(srcH);
            mv2 = mask->top + static_cast<float>(bottom - srcY) * mask->heightSpan / static_cast<float>(srcH);
        }
        // The left edge on screen now shows the source's right side, in the picture and in the
        // mask alike. PieceTexCoords may swap the picture's pair again for a mirrored piece, and
        // then the two flips cancel out.
        if (w < 0) {
            std::swap(u1, u2);
            std::swap(mu1, mu2);
        }
        if (h < 0) {
            std::swap(v1, v2);
            std::swap(mv1, mv2);
        }
        uint32_t c[4] = {colours[0], colours[0], colours[0], colours[0]};
        uint32_t a[4] = {additive[0], additive[0], additive[0], additive[0]};
        // A piece gets the colours found at its own corners of the box, so a gradient spans the
        // picture instead of starting over in each piece. Equal corners skip this and keep their
        // exact value.
        if (!uniform) grLerpCornerColors(qx1, qy1, qx2, qy2, x, y, boxW, boxH, colours, c);
        if (!uniformAdd) grLerpCornerColors(qx1, qy1, qx2, qy2, x, y, boxW, boxH, additive, a);
        PieceTexCoords(p, &u1, &v1, &u2, &v2);
        // Corner colours are top-left, top-right, bottom-right, bottom-left; vertices TL, TR, BL, BR.
        const GrVertex2 v[4] = {{qx1, qy1, 0.5f, c[0], a[0], u1, v1, mu1, mv1},
                                {qx2, qy1, 0.5f, c[1], a[1], u2, v1, mu2, mv1},
                                {qx1, qy2, 0.5f, c[3], a[3], u1, v2, mu1, mv2},
                                {qx2, qy2, 0.5f, c[2], a[2], u2, v2, mu2, mv2}};
        // Without a mask the second pair of coordinates is dropped, since EmitQuad asks the batch
        // for the smaller vertex.
        if (!mask) {
            GrVertex plain[4];
            for (int i = 0; i < 4; ++i)
                plain[i] = {v[i].x, v[i].y, v[i].z, v[i].diffuse, v[i].specular, v[i].u0, v[i].v0};
            EmitQuad(word, DeviceTextureObject(p.texture), plain);
            continue;
        }
        // The 1 goes with GrVertex2 as the 0 in EmitQuad goes with GrVertex. The argument and the
        // cast must change together, or the vertices are written with the wrong size.
        auto* out = static_cast<GrVertex2*>(
            grBatchAlloc(word, 1, 4, DeviceTextureObject(p.texture), mask->texture, kKindQuads));
        // Gives up this piece only; the pieces after it are still tried.
        if (!out) continue;
        for (int i = 0; i < 4; ++i) out[i] = v[i];
        grBatchAddPrimitives(1);
        grBatchEnd();
    }
}

}  // namespace

void grDrawSpriteFull(uint32_t word, float x, float y, float w, float h, TextureRecord* record, int32_t srcX,
                      int32_t srcY, int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4],
                      int32_t timeMs) {
    DrawPieces(word, x, y, w, h, record, srcX, srcY, srcW, srcH, colours, additive, timeMs, nullptr);
}

// The mask comes from the first piece of the second record's first frame, so timeMs animates the
// first record alone. Coordinates cover that texture, whatever part of it the piece uses.
void grDrawSpriteMasked(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                        int32_t srcY, int32_t srcW, int32_t srcH, TextureRecord* second, float left, float top,
                        float widthSpan, float heightSpan, const uint32_t colours[4], const uint32_t additive[4],
                        int32_t timeMs) {
    if (!second || second->frames.empty() || second->frames[0].empty()) return;
    const SpriteMask mask{DeviceTextureObject(second->frames[0][0].texture), left, top, widthSpan, heightSpan};
    DrawPieces(word, float(x), float(y), float(w), float(h), record, srcX, srcY, srcW, srcH, colours, additive, timeMs,
               &mask);
}

void grDrawSprite(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                  int32_t srcY, int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs) {
    const uint32_t c[4] = {colour, colour, colour, colour};
    // Zero in the additive colour adds nothing to the picture.
    const uint32_t a[4] = {0, 0, 0, 0};
    grDrawSpriteFull(word, float(x), float(y), float(w), float(h), record, srcX, srcY, srcW, srcH, c, a, timeMs);
}

void grDrawSpriteEx(uint32_t word, float x, float y, float w, float h, TextureRecord* record, int32_t srcX,
                    int32_t srcY, int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4],
                    int32_t timeMs) {
    grDrawSpriteFull(word, x, y, w, h, record, srcX, srcY, srcW, srcH, colours, additive, timeMs);
}

void grDrawSpriteExInt(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                       int32_t srcY, int32_t srcW, int32_t srcH, const uint32_t colours[4], const uint32_t additive[4],
                       int32_t timeMs) {
    grDrawSpriteFull(word, float(x), float(y), float(w), float(h), record, srcX, srcY, srcW, srcH, colours, additive,
                     timeMs);
}

// The source is as large as the box, so the picture is not scaled. A negative size still mirrors:
// w -32 reads 32 columns at scale -1.
void grDrawSpritePart(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                      int32_t srcY, uint32_t colour, int32_t timeMs) {
    grDrawSprite(word, x, y, w, h, record, srcX, srcY, std::abs(w), std::abs(h), colour, timeMs);
}

void grDrawSpriteAt(int32_t x, int32_t y, TextureRecord* record, int32_t timeMs) {
    if (!record) return;
    // The vertex colour can be 0 because kTexture shows the texture unchanged, and the check for
    // needless blending ignores vertex alpha for this word.
    grDrawSprite(state_word::kTexture, x, y, record->width, record->height, record, 0, 0, record->width, record->height,
                 0, timeMs);
}

void grDrawSpriteSized(int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX, int32_t srcY,
                       int32_t timeMs) {
    if (!record) return;
    grDrawSpritePart(state_word::kTexture, x, y, w, h, record, srcX, srcY, 0, timeMs);
}

void grDrawSpriteWhite(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                       int32_t srcY, int32_t timeMs) {
    // White at full alpha leaves the texels as they are wherever the word multiplies by the vertex
    // colour.
    grDrawSpritePart(word, x, y, w, h, record, srcX, srcY, 0xFFFFFFFFu, timeMs);
}

void grDrawSpriteColors(uint32_t word, int32_t x, int32_t y, int32_t w, int32_t h, TextureRecord* record, int32_t srcX,
                        int32_t srcY, const uint32_t colours[4], const uint32_t additive[4], int32_t timeMs) {
    grDrawSpriteFull(word, float(x), float(y), float(w), float(h), record, srcX, srcY, std::abs(w), std::abs(h),
                     colours, additive, timeMs);
}

namespace {

// A piece of a run's picture: its quad from the corner, its texture and its texel corners.
struct RunPiece {
    // Edges are in picture pixels from the spot, and the texture coordinates are already mirrored
    // and divided, so placing a copy only adds the spot's position.
    float left, top, right, bottom, u1, v1, u2, v2;
    host::GfxTexture* texture;
};

// The pieces of the frame as DrawPieces cuts the whole picture at its natural size; false when
// they lie on more than one texture, which one batch cannot hold.
bool RunPieces(const TextureRecord& record, const TextureFrame& frame, std::vector<RunPiece>* out) {
    for (const TexturePiece& p : frame) {
        const int32_t left = std::max<int32_t>(p.x, 0), right = std::min<int32_t>(p.x + PieceWidth(p), record.width);
        const int32_t top = std::max<int32_t>(p.y, 0), bottom = std::min<int32_t>(p.y + PieceHeight(p), record.height);
        if (left >= right || top >= bottom) continue;
        float u1 = static_cast<float>(p.texLeft + (left - p.x)), u2 = static_cast<float>(p.texLeft + (right - p.x));
        float v1 = static_cast<float>(p.texTop + (top - p.y)), v2 = static_cast<float>(p.texTop + (bottom - p.y));
        PieceTexCoords(p, &u1, &v1, &u2, &v2);
        out->push_back({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                        static_cast<float>(bottom), u1, v1, u2, v2, DeviceTextureObject(p.texture)});
        // Comparing with the first piece is enough to find a second texture. On false the list is
        // only partly filled and the caller must not use it; a frame with nothing visible gives
        // true and an empty list.
        if (out->front().texture != out->back().texture) return false;
    }
    return true;
}

}  // namespace

// Draws one picture at many spots in its natural size, each spot with its own colour. The frame is
// the one for time 0, so an animated record stands still here.
void grDrawSpriteRun(uint32_t word, TextureRecord* record, const GrSpot* spots, int32_t count) {
    if (!record || !spots || count <= 0 || grState().inFrame <= 0 || record->width <= 0 || record->height <= 0) return;
    if (word == 0) word = grTexDefaultState(record);
    const TextureFrame* frame = grFrameAtTime(record, 0);
    if (!frame) return;
    std::vector<RunPiece> pieces;
    if (!RunPieces(*record, *frame, &pieces)) {
        for (int32_t k = 0; k < count; ++k)
            grDrawSprite(word, spots[k].x, spots[k].y, record->width, record->height, record, 0, 0, record->width,
                         record->height, spots[k].colour, 0);
        return;
    }
    // Also keeps the division by perSpot below from dividing by zero.
    if (pieces.empty()) return;
    // With 4 pieces a batch takes 1024 / 4 = 256 spots, which is 1024 quads and 4096 vertices. A
    // picture of more than 1024 pieces still gets one spot per batch.
    const auto perSpot = static_cast<int32_t>(pieces.size());
    // A batch of at most this many spots stays well inside the buffers' vertices and quad indices.
    const int32_t most = std::max(1, 1024 / perSpot);
    for (int32_t from = 0; from < count;) {
        const uint32_t first[4] = {spots[from].colour, spots[from].colour, spots[from].colour, spots[from].colour};
        const uint32_t spotWord = WithoutNeedlessBlending(word, *record, first);
        // The spots after the first that keep its word (an opaque picture's word hangs on the alpha).
        int32_t to = from + 1;
        // One allocation has one word, so the group ends where the word changes. For an opaque
        // picture drawn with kSprite, spot alphas FF, FF, 80 put the first two in one batch and
        // the third in the next.
        while (to < count && to - from < most) {
            const uint32_t c[4] = {spots[to].colour, spots[to].colour, spots[to].colour, spots[to].colour};
            if (WithoutNeedlessBlending(word, *record, c) != spotWord) break;
            ++to;
        }
        const int32_t quads = (to - from) * perSpot;
        auto* out =
            static_cast<GrVertex*>(grBatchAlloc(spotWord, 0, 4 * quads, pieces.front().texture, nullptr, kKindQuads));
        // Ends the whole run; the spots of earlier batches are already in.
        if (!out) return;
        // Spot by spot in the caller's order, so a later spot lies over an earlier one where they
        // overlap.
        for (int32_t k = from; k < to; ++k) {
            const float x = static_cast<float>(spots[k].x), y = static_cast<float>(spots[k].y);
            const uint32_t c = spots[k].colour;
            for (const RunPiece& p : pieces) {
                *out++ = {x + p.left, y + p.top, 0.5f, c, 0, p.u1, p.v1};
                *out++ = {x + p.right, y + p.top, 0.5f, c, 0, p.u2, p.v1};
                *out++ = {x + p.left, y + p.bottom, 0.5f, c, 0, p.u1, p.v2};
                *out++ = {x + p.right, y + p.bottom, 0.5f, c, 0, p.u2, p.v2};
            }
        }
        grBatchAddPrimitives(quads);
        grBatchEnd();
        // A group holds at least its first spot, so the loop moves on every time.
        from = to;
    }
}
