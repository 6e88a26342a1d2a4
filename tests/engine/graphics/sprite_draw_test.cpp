/*
 * Checks where sprite and rectangle calls place their vertices, which texels, colours and textures
 * they use, and which state word they leave applied. Each test starts in an open frame, draws into
 * a recording device and then inspects its log or the graphics state. Draws are read once the
 * scene has ended or through Drawn, and a test that goes on drawing begins another frame first.
 * Most expected values follow from the piece list given to MakePicture, which says how a frame is
 * cut up and where each piece lies in its texture. The last test compares a run of spots with the
 * same sprites drawn singly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::MakePicture;
using gfx_test::ObjectOf;
using gfx_test::PieceSpec;
using gfx_test::RecordingGraphics;
using host::RecordedVertex;
using host::RecordingDevice;

class SpriteDrawTest : public RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        // A failed ASSERT returns from SetUp at once, so no frame is begun on a device that did
        // not initialise.
        ASSERT_EQ(Init(), 0);
        Frame();
    }
    struct Quad {
        float x1, y1, x2, y2, u1, v1, u2, v2;
    };
    // A quad as its top-left and bottom-right vertices (of top-left, top-right, bottom-left,
    // bottom-right).
    static Quad QuadAt(const std::vector<RecordedVertex>& v, size_t i) {
        // Each quad owns four consecutive vertices, so quad 1 is read from vertices 4 and 7.
        const RecordedVertex& a = v[4 * i];
        const RecordedVertex& b = v[4 * i + 3];
        return {a.x, a.y, b.x, b.y, a.u, a.v, b.u, b.v};
    }
};

TEST_F(SpriteDrawTest, SizesAndMirroringPlaceTheQuadAndItsTexels) {
    // A 64 x 64 frame in the corner of a 128 x 128 texture.
    struct Case {
        const char* what;
        int32_t x, y, w, h, srcX, srcY, srcW, srcH;
        Quad expected;
    };
    // A negative width or height leaves the screen box where it is and only exchanges the texel
    // edges. Texels are divided by the texture's size, not the frame's: the part from column 16 to
    // 48 gives 16 / 128 = 0.125 and 48 / 128 = 0.375.
    const Case cases[] = {
        {"natural", 10, 20, 64, 64, 0, 0, 64, 64, {10, 20, 74, 84, 0, 0, 0.5f, 0.5f}},
        {"scaled", 10, 20, 128, 32, 0, 0, 64, 64, {10, 20, 138, 52, 0, 0, 0.5f, 0.5f}},
        {"mirrored", 10, 20, -64, 64, 0, 0, 64, 64, {10, 20, 74, 84, 0.5f, 0, 0, 0.5f}},
        {"upside down", 10, 20, 64, -64, 0, 0, 64, 64, {10, 20, 74, 84, 0, 0.5f, 0.5f, 0}},
        {"part", 10, 20, 32, 16, 16, 8, 32, 16, {10, 20, 42, 36, 0.125f, 0.0625f, 0.375f, 0.1875f}},
        {"part mirrored", 10, 20, -32, 16, 16, 8, 32, 16, {10, 20, 42, 36, 0.375f, 0.0625f, 0.125f, 0.1875f}},
    };
    TextureRecord* r = MakePicture(64, 64, {{0, 0, 64, 64, 128, 128, 0, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dev()->ClearLog();
        grDrawSprite(state_word::kSprite, c.x, c.y, c.w, c.h, r, c.srcX, c.srcY, c.srcW, c.srcH, 0xFF808080, 0);
        const auto v = Drawn();
        // Opens the next frame before the assertions, so that the following case has one to draw
        // in.
        grBeginFrame();
        ASSERT_EQ(v.size(), 4u);
        const Quad q = QuadAt(v, 0);
        EXPECT_FLOAT_EQ(q.x1, c.expected.x1);
        EXPECT_FLOAT_EQ(q.y1, c.expected.y1);
        EXPECT_FLOAT_EQ(q.x2, c.expected.x2);
        EXPECT_FLOAT_EQ(q.y2, c.expected.y2);
        EXPECT_FLOAT_EQ(q.u1, c.expected.u1);
        EXPECT_FLOAT_EQ(q.v1, c.expected.v1);
        EXPECT_FLOAT_EQ(q.u2, c.expected.u2);
        EXPECT_FLOAT_EQ(q.v2, c.expected.v2);
        // QuadAt reads only vertices 0 and 3, so the other two corners are checked on their own.
        EXPECT_EQ(v[1].x, c.expected.x2);  // top-right
        EXPECT_EQ(v[2].y, c.expected.y2);  // bottom-left
        for (const auto& p : v) {
            EXPECT_EQ(p.z, 0.5f);
            EXPECT_EQ(p.diffuse, 0xFF808080u);
            EXPECT_EQ(p.specular, 0u);
        }
    }
}

TEST_F(SpriteDrawTest, PiecesAreClippedToTheSourceRectangle) {
    // 600 pixels across in two pieces: 512 in one texture, 88 in the next, stored mirrored there.
    TextureRecord* r = MakePicture(600, 32, {{0, 0, 512, 32, 512, 32, 0, 0}, {512, 0, 88, 32, 128, 32, 8, 0, 1, 0}});
    // Source columns 550 to 600 lie wholly in the second piece, which starts at 512; within that
    // piece they are columns 38 to 88.
    grDrawSprite(state_word::kSprite, 100, 0, 50, 32, r, 550, 0, 50, 32, 0xFFFFFFFF, 0);
    auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);  // only the second piece
    EXPECT_EQ(Dev()->draws[0].textures[0], ObjectOf(r, 1));
    Quad q = QuadAt(v, 0);
    EXPECT_FLOAT_EQ(q.x1, 100);
    EXPECT_FLOAT_EQ(q.x2, 150);
    // Texel columns 8 + 38 .. 8 + 88, exchanged by the piece's mirror flag.
    EXPECT_FLOAT_EQ(q.u1, 96.0f / 128.0f);
    EXPECT_FLOAT_EQ(q.u2, 46.0f / 128.0f);

    // Across both pieces, at double size: the seam lands at the same place from both sides.
    grBeginFrame();
    // Drops the first sprite's draws, so that the vertices read next belong to the second one
    // alone.
    Dev()->ClearLog();
    grDrawSprite(state_word::kSprite, 0, 0, 200, 64, r, 500, 0, 100, 32, 0xFFFFFFFF, 0);
    v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(QuadAt(v, 0).x1, 0);
    // The seam is 12 columns into the source (512 - 500), which is 24 pixels at double size.
    EXPECT_FLOAT_EQ(QuadAt(v, 0).x2, 24);
    EXPECT_FLOAT_EQ(QuadAt(v, 1).x1, 24);
    EXPECT_FLOAT_EQ(QuadAt(v, 1).x2, 200);
}

TEST_F(SpriteDrawTest, NothingIsDrawnForBadRequests) {
    TextureRecord* r = MakePicture(64, 64);
    grDrawSprite(state_word::kSprite, 0, 0, 64, 64, r, 1, 0, 64, 64, 0xFFFFFFFF, 0);  // one pixel beyond
    grDrawSprite(state_word::kSprite, 0, 0, 64, 64, r, 0, -1, 64, 64, 0xFFFFFFFF, 0);
    grDrawSprite(state_word::kSprite, 0, 0, 0, 64, r, 0, 0, 64, 64, 0xFFFFFFFF, 0);  // no width
    grDrawSprite(state_word::kSprite, 0, 0, 64, 64, nullptr, 0, 0, 64, 64, 0xFFFFFFFF, 0);
    grDrawSpriteAt(0, 0, nullptr, 0);
    // Ends the scene so that anything the requests above had queued would show up in the log, and
    // so that the next request falls outside a frame.
    grEndScene();
    grDrawSprite(state_word::kSprite, 0, 0, 64, 64, r, 0, 0, 64, 64, 0xFFFFFFFF, 0);  // outside a frame
    EXPECT_TRUE(Dev()->draws.empty());
}

TEST_F(SpriteDrawTest, DefaultWordFollowsTheTextureFormat) {
    TextureRecord* r = MakePicture(8, 8);
    EXPECT_EQ(grTexDefaultState(r), 0x65010202u);
    // Points the texture at the shared colour format, so that clearing the alpha bits there makes
    // this picture one without alpha.
    r->frames[0][0].texture->format = &grState().colourFormat;
    grState().colourFormat.alphaBits = 0;
    EXPECT_EQ(grTexDefaultState(r), 0x65010201u);
    EXPECT_EQ(grTexDefaultState(nullptr), 0x65010201u);
    // A state word of 0 asks for the texture's default word, which the cache must then hold.
    grDrawSprite(0, 0, 0, 8, 8, r, 0, 0, 8, 8, 0xFFFFFFFF, 0);
    grEndScene();
    EXPECT_EQ(grState().cache.stateWord, 0x65010201u);
}

TEST_F(SpriteDrawTest, AnOpaquePictureUnderFullAlphaIsDrawnWithoutBlending) {
    // Blending may be dropped only when the resulting alpha is sure to be full. The sprite word
    // multiplies in the colour's alpha, so 0xFE keeps it; the texture word ignores the colour, so
    // even alpha 0 does not matter. The lowest byte then becomes 01, as in 0x65010404 to
    // 0x65010401, while the additive word stays as it is.
    const struct {
        bool opaque;
        uint32_t word, colour, applied;
    } cases[] = {
        {true, state_word::kSprite, 0xFFFFFFFFu, 0x65010401u},          // modulated by full alpha
        {true, state_word::kSprite, 0xFE808080u, state_word::kSprite},  // the colour fades it
        {true, state_word::kTexture, 0x00000000u, 0x65010201u},         // the texture's own alpha
        {true, state_word::kAdditive, 0xFFFFFFFFu, state_word::kAdditive},
        {true, state_word::kTextureFaded, 0xFFFFFFFFu, 0x65010201u},
        {false, state_word::kSprite, 0xFFFFFFFFu, state_word::kSprite},
    };
    for (const auto& c : cases) {
        TextureRecord* r = MakePicture(8, 8);
        r->opaque = c.opaque;
        Frame();
        grDrawSprite(c.word, 0, 0, 8, 8, r, 0, 0, 8, 8, c.colour, 0);
        grEndScene();
        EXPECT_EQ(grState().cache.stateWord, c.applied) << std::hex << c.word << " " << c.colour << " " << c.opaque;
    }
}

TEST_F(SpriteDrawTest, AnimationFrameFollowsTheClock) {
    TextureRecord* r = MakePicture(16, 16, {{0, 0, 16, 16, 16, 16, 0, 0}}, 4, 1000);
    struct Case {
        int32_t time, frame;
    };
    // Four frames share 1000 ms, so each lasts 250 ms. 2750 is 750 into its period and gives frame
    // 3; 1000 wraps to frame 0. A negative time counts by its size: -250 gives frame 1, where
    // wrapping backwards would give 3.
    for (const Case c : {Case{2750, 3}, Case{-250, 1}, Case{0, 0}, Case{999, 3}, Case{1000, 0}})
        EXPECT_EQ(grFrameOfTime(r, c.time), c.frame) << c.time;
    // A period of 0 means no animation and must give frame 0 rather than a division by zero.
    r->periodMs = 0;
    EXPECT_EQ(grFrameOfTime(r, 2750), 0);
    r->periodMs = 1000;
    grDrawSpriteAt(0, 0, r, 2750);
    grEndScene();
    ASSERT_EQ(Dev()->draws.size(), 1u);
    // The frames have textures of their own, so the bound texture tells which frame was drawn:
    // 2750 ms must pick the last one.
    EXPECT_EQ(Dev()->draws[0].textures[0], static_cast<host::GfxTexture*>(r->frames[3][0].texture->object));
}

TEST_F(SpriteDrawTest, CornerColoursAreInterpolatedAcrossPieces) {
    TextureRecord* r = MakePicture(64, 16, {{0, 0, 32, 16, 32, 16, 0, 0}, {32, 0, 32, 16, 32, 16, 0, 0}});
    const uint32_t uniform[4] = {0x80112233, 0x80112233, 0x80112233, 0x80112233};
    const uint32_t none[4] = {0, 0, 0, 0};
    grDrawSpriteEx(state_word::kSprite, 0, 0, 64, 16, r, 0, 0, 64, 16, uniform, none, 0);
    auto v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    // Equal corners must come through the interpolation unchanged, with no channel losing a step
    // to rounding.
    for (const auto& p : v) EXPECT_EQ(p.diffuse, 0x80112233u);

    grBeginFrame();
    Dev()->ClearLog();
    const uint32_t corners[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                 0xFF000000};  // TL red, TR green, BR blue, BL black
    grDrawSpriteEx(state_word::kSprite, 0, 0, 64, 16, r, 0, 0, 64, 16, corners, none, 0);
    v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    // Box corners keep their colours (255 x 65536 >> 16 = 255).
    EXPECT_EQ(v[0].diffuse, 0xFFFF0000u);
    // The colours run around the box while the vertices run row by row. Piece two owns vertices 4
    // to 7, so the box's top right is 5 and its bottom right 7; the bottom left is vertex 2 of
    // piece one.
    EXPECT_EQ(v[5].diffuse, 0xFF00FF00u);
    EXPECT_EQ(v[7].diffuse, 0xFF0000FFu);
    EXPECT_EQ(v[2].diffuse, 0xFF000000u);
    // The shared edge gets the same colours from both pieces: half red and half green on top.
    EXPECT_EQ(v[1].diffuse, v[4].diffuse);
    EXPECT_EQ(v[3].diffuse, v[6].diffuse);
    // Half of 255 is 127.5, which is cut to 127 or 0x7F in each channel, not rounded up.
    EXPECT_EQ(v[1].diffuse, 0xFF7F7F00u);
    EXPECT_EQ(v[3].diffuse, 0xFF00007Fu);
}

TEST_F(SpriteDrawTest, RotatedSpriteTurnsItsCornersAroundTheCentre) {
    TextureRecord* r = MakePicture(100, 50, {{0, 0, 100, 50, 128, 64, 0, 0}});
    // The position given here is the sprite's centre, not its top-left corner: 200, 100 with a
    // size of 100 x 50 covers 150 to 250 across and 75 to 125 down.
    grDrawSpriteRotated(state_word::kSprite, 200, 100, 100, 50, r, 0, 0, 100, 50, 0xFFFFFFFF, 0, 0.0f);
    auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // The quarter turn is 1.57075, not pi / 2, so the height axis leans by a hair.
    const float lean = 25.0f * std::cos(1.57075f);
    EXPECT_FLOAT_EQ(v[0].x, 150.0f - lean);
    EXPECT_NEAR(v[0].y, 75.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v[3].x, 250.0f + lean);
    EXPECT_NEAR(v[3].y, 125.0f, 1e-4f);
    EXPECT_FLOAT_EQ(v[3].u, 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(v[3].v, 50.0f / 64.0f);
    // The plain sprite's vertices carry a specular value of 0, whereas the rotated ones have its
    // top byte set.
    EXPECT_EQ(v[0].specular, 0xFF000000u);

    // A quarter turn clockwise: the top-left corner goes to the upper right.
    grBeginFrame();
    Dev()->ClearLog();
    grDrawSpriteRotated(state_word::kSprite, 200, 100, 100, 50, r, 0, 0, 100, 50, 0xFFFFFFFF, 0,
                        static_cast<float>(M_PI / 2));
    v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // Seen from the centre the top-left corner is (-50, -25). With y pointing down, a clockwise
    // quarter turn takes it to (25, -50), so it lands at 225, 50. The tolerance leaves room for
    // the inexact quarter turn.
    EXPECT_NEAR(v[0].x, 225.0f, 1e-2f);
    EXPECT_NEAR(v[0].y, 50.0f, 1e-2f);
}

TEST_F(SpriteDrawTest, QuadsCutAtPieceEdges) {
    // Two pieces side by side; a quad over the whole frame is cut at the seam for each piece.
    TextureRecord* r = MakePicture(64, 32, {{0, 0, 32, 32, 32, 32, 0, 0}, {32, 0, 32, 32, 32, 32, 0, 0}});
    // Both corner lists run clockwise from the top left as x, y pairs, unlike the recorded
    // vertices, which go row by row. The source seam at column 32 of 64 therefore falls at x = 64
    // of 128.
    const float corners[8] = {0, 0, 128, 0, 128, 64, 0, 64};
    const float source[8] = {0, 0, 64, 0, 64, 32, 0, 32};
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const uint32_t none[4] = {0, 0, 0, 0};
    grDrawSpriteQuad(state_word::kSprite, corners, r, source, white, none, 0);
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[1].x, 64.0f);  // first piece's right edge
    EXPECT_FLOAT_EQ(v[1].u, 1.0f);
    EXPECT_FLOAT_EQ(v[4].x, 64.0f);  // second piece's left edge
    EXPECT_FLOAT_EQ(v[4].u, 0.0f);
    EXPECT_FLOAT_EQ(v[7].x, 128.0f);
    EXPECT_FLOAT_EQ(v[7].y, 64.0f);
}

TEST_F(SpriteDrawTest, SecondTextureGoesThroughTheWideVertices) {
    TextureRecord* r = MakePicture(64, 64, {{0, 0, 64, 64, 64, 64, 0, 0}});
    TextureRecord* mask = MakePicture(16, 16);
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const uint32_t none[4] = {0, 0, 0, 0};
    // Source 16..48 across; the mask runs from 0.25 over a span of 0.5.
    grDrawSpriteMasked(state_word::kSprite, 0, 0, -32, 32, r, 16, 0, 32, 64, mask, 0.25f, 0.0f, 0.5f, 1.0f, white, none,
                       0);
    grEndScene();
    ASSERT_EQ(Dev()->draws.size(), 1u);
    const auto& d = Dev()->draws[0];
    // The stride shows that the two-texture vertex layout was used; the copy into GrVertex2 below
    // relies on it.
    EXPECT_EQ(d.stride, 36u);
    EXPECT_EQ(d.textures[0], ObjectOf(r));
    EXPECT_EQ(d.textures[1], ObjectOf(mask));
    std::vector<GrVertex2> v(4);
    std::memcpy(v.data(), d.vertices.data(), 4 * sizeof(GrVertex2));
    // Mirrored: the left edge shows source column 48, where the mask is at 0.75.
    EXPECT_FLOAT_EQ(v[0].u0, 48.0f / 64.0f);
    // The mask is mirrored together with the picture: its left edge shows the far end of the span,
    // 0.25 + 0.5 = 0.75, and its right edge the start, 0.25.
    EXPECT_FLOAT_EQ(v[0].u1, 0.75f);
    EXPECT_FLOAT_EQ(v[1].u1, 0.25f);
    EXPECT_FLOAT_EQ(v[3].v1, 1.0f);
}

// A half-transparent colour needs the blended word, while full alpha takes the opaque one.
TEST_F(SpriteDrawTest, RectangleWordDependsOnTheColoursAlpha) {
    grDrawRect(0, 0, 10, 10, 0x80000000);
    grEndScene();
    EXPECT_EQ(grState().cache.stateWord, 0x65010103u);
    // The scene was ended to read the state word, so a new frame must be open before the second
    // rectangle.
    grBeginFrame();
    grDrawRect(0, 0, 10, 10, 0xFF000000);
    grEndScene();
    EXPECT_EQ(grState().cache.stateWord, 0x65010101u);
}

}  // namespace

namespace {

// A draw as its texture and vertices, to compare two ways of drawing the same picture.
struct LoggedDraw {
    // Compared by address, so both ways of drawing must bind the very same texture object.
    const host::GfxTexture* texture;
    std::vector<RecordedVertex> vertices;
};

// The spots' sprites drawn one by one join batches as far as their words and textures allow; a run
// draws the same vertices in the same draws.
TEST_F(SpriteDrawTest, ARunOfSpotsDrawsWhatEachSpotsSpriteDraws) {
    // Four spots on a two-piece picture change texture at every piece, which makes 4 x 2 = 8
    // draws. With one piece the spots share a texture and, unless the word changes, a single draw.
    const struct {
        const char* what;
        std::vector<PieceSpec> pieces;
        bool opaque;
        size_t draws;  // the run's draws
    } cases[] = {
        {"one piece", {{0, 0, 48, 24, 64, 32, 0, 0}}, false, 1},
        {"a piece placed in its frame, mirrored, from inside its texture",
         {{4, 2, 40, 20, 128, 64, 16, 8, 1, 1}},
         false,
         1},
        {"an opaque picture: the full-alpha spots drop the blending", {{0, 0, 48, 24, 64, 32, 0, 0}}, true, 2},
        {"two pieces on two textures, drawn spot by spot",
         {{0, 0, 24, 24, 32, 32, 0, 0}, {24, 0, 24, 24, 32, 32, 0, 0}},
         false,
         8},
    };
    // The order matters for the opaque case: the two full-alpha spots come first and the two faded
    // ones after, so the word changes once and the run takes two draws. The second spot starts
    // left of the screen to cover negative positions.
    const GrSpot spots[] = {{10, 20, 0xFFFFFFFFu}, {-30, 5, 0xFF808080u}, {200, 300, 0x80FF0000u}, {0, 0, 0x40000000u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextureRecord* r = MakePicture(48, 24, c.pieces);
        r->opaque = c.opaque;
        // Ends the scene so that queued vertices reach the log, copies the draws out and opens a
        // new frame for the next way of drawing. The copy is needed because the second call must
        // see only the run's draws.
        const auto log = [&] {
            grEndScene();
            std::vector<LoggedDraw> out;
            for (const host::RecordedDraw& d : Dev()->draws)
                out.push_back({d.textures[0], RecordingDevice::Vertices(d)});
            Frame();
            return out;
        };
        Frame();
        for (const GrSpot& s : spots) grDrawSprite(state_word::kSprite, s.x, s.y, 48, 24, r, 0, 0, 48, 24, s.colour, 0);
        const std::vector<LoggedDraw> one = log();
        grDrawSpriteRun(state_word::kSprite, r, spots, 4);
        const std::vector<LoggedDraw> run = log();
        EXPECT_EQ(run.size(), c.draws);
        // The vertices are joined across draws first, so a difference in their values is reported
        // apart from a difference in batching, which the texture comparison below covers.
        std::vector<RecordedVertex> a, b;
        for (const LoggedDraw& d : one) a.insert(a.end(), d.vertices.begin(), d.vertices.end());
        for (const LoggedDraw& d : run) b.insert(b.end(), d.vertices.begin(), d.vertices.end());
        // Equal sizes are asserted before the loop because it indexes both lists with the same k.
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            // Compares the bytes, so even a rounding difference in the last bit of a coordinate
            // fails.
            EXPECT_EQ(std::memcmp(&a[k], &b[k], sizeof a[k]), 0) << "vertex " << k;
        }
        ASSERT_EQ(one.size(), run.size());
        for (size_t k = 0; k < one.size(); ++k) EXPECT_EQ(one[k].texture, run[k].texture) << "draw " << k;
    }
}

}  // namespace
