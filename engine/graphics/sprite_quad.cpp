// Sprites on free quadrilaterals and triangles, and the rotated forms built on them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"

namespace {

// Serves for screen positions and for source positions in frame pixels alike.
struct Point {
    float x, y;
};
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator*(float k, Point a) { return {k * a.x, k * a.y}; }

// The quarter turn the rotated sprite uses: slightly short of pi / 2.
constexpr float kQuarterTurn = 1.57075f;

// Whole frames around the source rectangle (frame pixels), left, top, right, bottom.
void WholeFrameSource(const TextureRecord* r, int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, float out[4]) {
    const int32_t f = r->width, g = r->height;
    // A record without a size would divide by zero below; it gets a source of one pixel instead.
    if (f < 1 || g < 1) {
        out[0] = out[1] = 0.0f;
        out[2] = out[3] = 1.0f;
        return;
    }
    // Integer division drops the part of a frame left over at both edges. With a frame 64 wide, a
    // source from 70 to 134 becomes 64 to 128.
    out[0] = float(f * (srcX / f));
    out[1] = float(g * (srcY / g));
    out[2] = float(f * ((srcX + srcW) / f));
    out[3] = float(g * ((srcY + srcH) / g));
}

}  // namespace

// Stretches a source area over a free quadrilateral. Corners, source points and both colour arrays
// run top-left, top-right, bottom-right, bottom-left. For each piece the quad is cut down to the
// part that shows the piece's pixels, while the colours stay with their corners and are not
// blended for the cut.
void grDrawSpriteQuad(uint32_t word, const float corners[8], TextureRecord* record, const float source[8],
                      const uint32_t colours[4], const uint32_t additive[4], int32_t timeMs) {
    if (grState().inFrame <= 0 || !record) return;
    const TextureFrame* frame = grFrameAtTime(record, timeMs);
    if (!frame) return;
    const Point c[4] = {
        {corners[0], corners[1]}, {corners[2], corners[3]}, {corners[4], corners[5]}, {corners[6], corners[7]}};
    const Point s[4] = {{source[0], source[1]}, {source[2], source[3]}, {source[4], source[5]}, {source[6], source[7]}};
    for (const TexturePiece& p : *frame) {
        // A piece whose device object was released has nothing to draw from and is passed over.
        if (!p.texture || !p.texture->object) continue;
        const float px = p.x, py = p.y;
        const float pr = px + float(uint16_t(p.texRight - p.texLeft));
        const float pb = py + float(uint16_t(p.texBottom - p.texTop));
        // Only source corners 0 and 2 are compared, so corner 0 must be the upper left of the
        // source and corner 2 the lower right.
        if (s[2].x <= px || s[2].y <= py || s[0].x >= pr || s[0].y >= pb) continue;
        Point q[4] = {c[0], c[1], c[2], c[3]};
        Point t[4] = {s[0], s[1], s[2], s[3]};  // source point of each corner after cuts
        // The left corners slide along the top and bottom edges to the piece's first column. For a
        // source from 0 to 100 and a piece starting at 25, a is -0.25, which moves q[0] a quarter
        // of the way towards c[1]. The cut is made only when both corners lie outside.
        if (s[0].x < px && s[3].x < px) {
            const float a = (s[0].x - px) / (s[1].x - s[0].x), b = (s[3].x - px) / (s[2].x - s[3].x);
            q[0] = c[0] - a * (c[1] - c[0]);
            q[3] = c[3] - b * (c[2] - c[3]);
            t[0].x = t[3].x = px;
        }
        if (s[1].x > pr && s[2].x > pr) {
            const float a = (s[1].x - pr) / (s[1].x - s[0].x), b = (s[2].x - pr) / (s[2].x - s[3].x);
            q[1] = c[1] - a * (c[1] - c[0]);
            q[2] = c[2] - b * (c[2] - c[3]);
            t[1].x = t[2].x = pr;
        }
        // The vertical cuts add to q instead of starting from c, so a cut on the left or right is
        // kept. The shift follows the uncut side, which is exact when the quad is a parallelogram,
        // as in the rotated sprite.
        if (s[0].y < py && s[1].y < py) {
            const float a = (s[0].y - py) / (s[3].y - s[0].y), b = (s[1].y - py) / (s[2].y - s[1].y);
            q[0] = q[0] + (-a) * (c[3] - c[0]);
            q[1] = q[1] + (-b) * (c[2] - c[1]);
            t[0].y = t[1].y = py;
        }
        // For a source 100 high and a piece ending at 80, a is 0.2 and the lower corner moves up
        // by a fifth of its side.
        if (s[3].y > pb && s[2].y > pb) {
            const float a = (s[3].y - pb) / (s[3].y - s[0].y), b = (s[2].y - pb) / (s[2].y - s[1].y);
            q[3] = q[3] + (-a) * (c[3] - c[0]);
            q[2] = q[2] + (-b) * (c[2] - c[1]);
            t[3].y = t[2].y = pb;
        }
        const float tw = p.texture->texWidth, th = p.texture->texHeight;
        GrVertex v[4];
        // The corners run around the quad but the batch takes them row by row, so the last two
        // change places.
        static const int kOrder[4] = {0, 1, 3, 2};  // top-left, top-right, bottom-left, bottom-right
        for (int i = 0; i < 4; ++i) {
            const int k = kOrder[i];
            // Taking the piece's place from the source point gives the offset within the piece,
            // and texLeft or texTop then moves it into the texture. With texLeft 10, a piece at
            // 256 and a point at 300, the texel is 54.
            v[i] = {q[k].x,
                    q[k].y,
                    0.5f,
                    colours[k],
                    additive[k],
                    (float(p.texLeft) + t[k].x - px) / tw,
                    (float(p.texTop) + t[k].y - py) / th};
        }
        auto* out = static_cast<GrVertex*>(
            grBatchAlloc(word, 0, 4, static_cast<host::GfxTexture*>(p.texture->object), nullptr, kKindQuads));
        if (!out) continue;
        for (int i = 0; i < 4; ++i) out[i] = v[i];
        grBatchAddPrimitives(1);
        grBatchEnd();
    }
}

void grDrawSpriteQuadRect(uint32_t word, const int32_t corners[8], TextureRecord* record, int32_t srcX, int32_t srcY,
                          int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs) {
    float c[8];
    for (int i = 0; i < 8; ++i) c[i] = float(corners[i]);
    // Spread in the same corner order as the positions, which also keeps corner 0 at the upper
    // left for any source of positive size.
    const float l = float(srcX), t = float(srcY), r = float(srcX + srcW), b = float(srcY + srcH);
    const float s[8] = {l, t, r, t, r, b, l, b};
    const uint32_t col[4] = {colour, colour, colour, colour};
    const uint32_t add[4] = {0, 0, 0, 0};
    grDrawSpriteQuad(word, c, record, s, col, add, timeMs);
}

// Corners are in screen pixels and source points in frame pixels, three of each in matching order.
void grDrawSpriteTriangleEx(uint32_t word, const float corners[6], TextureRecord* record, const float source[6],
                            const uint32_t colours[3], const uint32_t additive[3], int32_t timeMs) {
    if (grState().inFrame <= 0 || !record) return;
    const TextureFrame* frame = grFrameAtTime(record, timeMs);
    // The triangle is not cut at piece borders, so only a frame made of a single piece can be
    // drawn; other frames draw nothing.
    if (!frame || frame->size() != 1) return;
    const TexturePiece& p = (*frame)[0];
    if (!p.texture || !p.texture->object) return;
    const float tw = p.texture->texWidth, th = p.texture->texHeight;
    // Asks for a triangle list in place of kKindQuads, so three vertices make up the one primitive
    // added below.
    auto* out = static_cast<GrVertex*>(grBatchAlloc(word, 0, 3, static_cast<host::GfxTexture*>(p.texture->object),
                                                    nullptr, int32_t(d3d::kPtTriangleList)));
    if (!out) return;
    for (int i = 0; i < 3; ++i)
        out[i] = {corners[2 * i],
                  corners[2 * i + 1],
                  0.5f,
                  colours[i],
                  additive[i],
                  (float(p.texLeft - p.x) + source[2 * i]) / tw,
                  (float(p.texTop - p.y) + source[2 * i + 1]) / th};
    grBatchAddPrimitives(1);
    grBatchEnd();
}

void grDrawSpriteTriangle(uint32_t word, const float corners[6], TextureRecord* record, const float source[6],
                          uint32_t colour, int32_t timeMs) {
    const uint32_t c[3] = {colour, colour, colour};
    const uint32_t a[3] = {0, 0, 0};
    grDrawSpriteTriangleEx(word, corners, record, source, c, a, timeMs);
}

// The box is centred on cx, cy and turned by angle, in radians. The source is widened or narrowed
// to frame borders by WholeFrameSource before it is used.
void grDrawSpriteRotated(uint32_t word, int32_t cx, int32_t cy, int32_t w, int32_t h, TextureRecord* record,
                         int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs,
                         float angle) {
    if (!record) return;
    const float halfW = float(std::abs(w)) / 2.0f, halfH = float(std::abs(h)) / 2.0f;
    // Half the width and half the height as turned vectors; adding and subtracting them from the
    // centre gives the corners. With w 64, h 32 and angle 0, hw is (32, 0) and hh is very nearly
    // (0, 16), so the top-left corner is about 32 left of the centre and 16 above it.
    const Point hw = {halfW * std::cos(angle), halfW * std::sin(angle)};
    const Point hh = {halfH * std::cos(angle + kQuarterTurn), halfH * std::sin(angle + kQuarterTurn)};
    const Point centre = {float(cx), float(cy)};
    Point l = centre - hw, r = centre + hw;
    // A negative size mirrors by exchanging screen corners. The source stays upright, as the
    // overlap test in grDrawSpriteQuad needs.
    if (w < 0) std::swap(l, r);
    Point tl = l - hh, tr = r - hh, br = r + hh, bl = l + hh;
    if (h < 0) {
        std::swap(tl, bl);
        std::swap(tr, br);
    }
    const float corners[8] = {tl.x, tl.y, tr.x, tr.y, br.x, br.y, bl.x, bl.y};
    float e[4];
    WholeFrameSource(record, srcX, srcY, srcW, srcH, e);
    const float source[8] = {e[0], e[1], e[2], e[1], e[2], e[3], e[0], e[3]};
    const uint32_t c[4] = {colour, colour, colour, colour};
    const uint32_t a[4] = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    grDrawSpriteQuad(word, corners, record, source, c, a, timeMs);
}

// Counts quarter turns from 0 to 3 and draws nothing for other values. The picture stays centred
// on cx, cy.
void grDrawSpriteQuarterTurn(uint32_t word, int32_t cx, int32_t cy, int32_t w, int32_t h, TextureRecord* record,
                             int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, uint32_t colour, int32_t timeMs,
                             int32_t turn) {
    if (!record) return;
    const int32_t aw = std::abs(w), ah = std::abs(h);
    // A half turn is a mirroring along both axes, so negating both sizes is enough: DrawPieces
    // keeps the box where it is. This path uses the source as given, without rounding it to whole
    // frames.
    if (turn == 0 || turn == 2) {
        const int32_t sw = turn == 0 ? w : -w, sh = turn == 0 ? h : -h;
        grDrawSprite(word, cx - aw / 2, cy - ah / 2, sw, sh, record, srcX, srcY, srcW, srcH, colour, timeMs);
        return;
    }
    if (turn != 1 && turn != 3) return;
    float e[4];
    WholeFrameSource(record, srcX, srcY, srcW, srcH, e);
    float sl = e[0], st = e[1], sr = e[2], sb = e[3];
    // Here the mirroring is done in the source. Triangles are not cut against pieces, so reversed
    // edges are allowed.
    if (w < 0) std::swap(sl, sr);
    if (h < 0) std::swap(st, sb);
    // Source corners top-left, top-right, bottom-right, bottom-left, turned onto the box.
    const Point src[4] = {{sl, st}, {sr, st}, {sr, sb}, {sl, sb}};
    // Turn 1 puts the source's top-right corner on the box's top-left, a quarter turn
    // anticlockwise on screen; turn 3 starts from the bottom-left, a quarter turn clockwise.
    const int first = turn == 1 ? 1 : 3;  // the source corner put on the box's top-left
    Point m[4];
    for (int i = 0; i < 4; ++i) m[i] = src[(first + i) % 4];
    // Width and height change places. For w 64, h 32 and centre 100, 100, the box runs from 84 to
    // 116 across and from 68 to 132 down.
    const float x = float(cx - ah / 2), y = float(cy - aw / 2);
    const Point box[4] = {{x, y}, {x + float(ah), y}, {x + float(ah), y + float(aw)}, {x, y + float(aw)}};
    // The two triangles share the diagonal from box corner 0 to corner 2, with the same source
    // points at both ends, so the halves meet without a break. Both need a frame of one piece.
    const float c1[6] = {box[0].x, box[0].y, box[1].x, box[1].y, box[2].x, box[2].y};
    const float s1[6] = {m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y};
    const float c2[6] = {box[0].x, box[0].y, box[2].x, box[2].y, box[3].x, box[3].y};
    const float s2[6] = {m[0].x, m[0].y, m[2].x, m[2].y, m[3].x, m[3].y};
    grDrawSpriteTriangle(word, c1, record, s1, colour, timeMs);
    grDrawSpriteTriangle(word, c2, record, s2, colour, timeMs);
}
