/*
 * Checks how drawing calls are gathered into runs and when those runs reach the device. The
 * recording device stores its draws and state calls, so a test issues calls between Frame and
 * grEndScene and then inspects the list. Quads, lines and points wait in the batch until something
 * differs, a state changes or the scene ends; strips and polygons are drawn at once. The vertex
 * position carries over from draw to draw, which the firstVertex checks rely on.
 */
#include <gtest/gtest.h>

#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::MakePicture;
using gfx_test::ObjectOf;
using gfx_test::RecordingGraphics;
using host::GfxCall;

class BatcherTest : public RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        // Must succeed before a test draws; a fatal failure in SetUp makes googletest skip the
        // test body.
        ASSERT_EQ(Init(), 0);
    }
};

TEST_F(BatcherTest, RunsBreakExactlyWhenWordTextureOrKindChanges) {
    TextureRecord* a = MakePicture(32, 32);
    TextureRecord* b = MakePicture(32, 32);
    Frame();
    grDrawSprite(0x65010404, 0, 0, 32, 32, a, 0, 0, 32, 32, 0xFFFFFFFF, 0);
    grDrawSprite(0x65010404, 40, 0, 32, 32, a, 0, 0, 32, 32, 0xFFFFFFFF, 0);
    grDrawSprite(0x65010404, 80, 0, 32, 32, a, 0, 0, 32, 32, 0xFFFFFFFF, 0);  // run 1: three quads
    grDrawSprite(0x65010404, 0, 40, 32, 32, b, 0, 0, 32, 32, 0xFFFFFFFF, 0);  // run 2: texture
    grDrawSprite(0x25010402, 0, 80, 32, 32, b, 0, 0, 32, 32, 0xFFFFFFFF, 0);  // run 3: word
    grDrawSprite(0x25010402, 40, 80, 32, 32, b, 0, 0, 32, 32, 0xFFFFFFFF, 0);
    grDrawLine(0, 0, 10, 10, 0xFFFFFFFF);  // run 4: word and kind
    grDrawPoint(5, 5, 0xFFFFFFFF);         // run 5: kind
    grDrawPoint(6, 6, 0xFFFFFFFF);
    // Ends the last run: the two points would otherwise still be waiting and the list would have
    // four draws.
    grEndScene();

    const auto& d = Dev()->draws;
    ASSERT_EQ(d.size(), 5u);
    EXPECT_TRUE(d[0].indexed);  // several quads: an indexed triangle list through the quad indices
    EXPECT_EQ(d[0].type, d3d::kPtTriangleList);
    // Three quads of two triangles.
    EXPECT_EQ(d[0].primitiveCount, 6u);
    EXPECT_EQ(d[0].textures[0], ObjectOf(a));
    EXPECT_EQ(d[1].type, d3d::kPtTriangleStrip);  // one quad: a strip of two triangles
    EXPECT_FALSE(d[1].indexed);
    EXPECT_EQ(d[1].primitiveCount, 2u);
    EXPECT_EQ(d[1].textures[0], ObjectOf(b));
    EXPECT_EQ(d[2].primitiveCount, 4u);
    EXPECT_EQ(d[3].type, d3d::kPtLineList);
    EXPECT_EQ(d[4].type, d3d::kPtPointList);
    EXPECT_EQ(d[4].primitiveCount, 2u);
    // The second sprite of a run sets no state and locks right behind the first; the line's new
    // word unbinds the texture.
    EXPECT_EQ(Dev()->Count(GfxCall::SetTexture), 3u);
    // Run 1 used 3 x 4 = 12 vertices, so the next quad starts at vertex 12.
    EXPECT_EQ(d[1].firstVertex, 12u);
    // Quad indices run 4q, 4q+1, 4q+2, 4q+2, 4q+1, 4q+3.
    const std::vector<uint16_t> firstQuads = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    EXPECT_EQ(std::vector<uint16_t>(d[0].indices.begin(), d[0].indices.begin() + 12), firstQuads);
}

// A waiting run was issued under the old state and must be drawn before the new value reaches the
// device, or its quads would get the wrong state. Setting a value the device already has must not
// break the run.
TEST_F(BatcherTest, AStateSetOutsideTheBatchDrawsTheWaitingRunFirst) {
    Frame();
    grDrawRect(0, 0, 5, 5, 0xFFFFFFFF);
    grDrawRect(10, 0, 15, 5, 0xFFFFFFFF);
    EXPECT_TRUE(Dev()->draws.empty());
    grCacheRenderState(d3d::kRsAlphaRef, 1);  // already the device's value: nothing happens
    EXPECT_TRUE(Dev()->draws.empty());
    grCacheRenderState(d3d::kRsAlphaRef, 0x80);
    ASSERT_EQ(Dev()->draws.size(), 1u);
    // Both rectangles are in the one draw: 2 quads of 2 triangles.
    EXPECT_EQ(Dev()->draws[0].primitiveCount, 4u);
    EXPECT_EQ(Dev()->renderStates[d3d::kRsAlphaRef], 0x80u);
}

// Two strips cannot be joined without drawing a connection between them, so two equal frames still
// give two draws. A frame is 5 points and therefore 4 lines.
TEST_F(BatcherTest, StripsAndIndexedPolygonsAreDrawnAtOnce) {
    Frame();
    grDrawFrame(0, 0, 10, 10, 0xFFFFFFFF);
    grDrawFrame(20, 0, 30, 10, 0xFFFFFFFF);
    ASSERT_EQ(Dev()->draws.size(), 2u);
    EXPECT_EQ(Dev()->draws[0].type, d3d::kPtLineStrip);
    EXPECT_EQ(Dev()->draws[0].primitiveCount, 4u);

    const float points[10] = {0, 0, 10, 0, 0, 10, 10, 10, 5, 20};
    const uint32_t colours[5] = {1, 2, 3, 4, 5};
    grDrawPolygon(0x65010101, 2, points, colours, 0, nullptr);  // no triangle: nothing, nothing left behind
    grDrawPolygon(0x65010101, 5, points, colours, 0, nullptr);
    ASSERT_EQ(Dev()->draws.size(), 3u);
    // The two frames took 5 vertices apiece and the refused polygon took none, so this one starts
    // at 10.
    EXPECT_EQ(Dev()->draws[2].firstVertex, 10u);
    EXPECT_EQ(Dev()->draws[2].type, d3d::kPtTriangleStrip);
    // A strip of 5 points gives 5 - 2 = 3 triangles.
    EXPECT_EQ(Dev()->draws[2].primitiveCount, 3u);

    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    grDrawPolygon(0x65010101, 4, points, colours, 2, indices);
    grDrawPolygon(0x65010101, 4, points, colours, 2, indices);
    ASSERT_EQ(Dev()->draws.size(), 5u);
    const auto& list = Dev()->draws[3];
    EXPECT_TRUE(list.indexed);
    EXPECT_EQ(list.primitiveCount, 2u);
    EXPECT_EQ(list.indices, std::vector<uint16_t>(indices, indices + 6));
    // The fourth vertex carries colours[3], so the colours follow the points and not the indices.
    EXPECT_EQ(host::RecordingDevice::Vertices(list)[4 - 1].diffuse, 4u);

    // Beyond the limits nothing is drawn.
    std::vector<uint16_t> many(4097 * 3, 0);
    grDrawPolygon(0x65010101, 4, points, colours, 4097, many.data());
    EXPECT_EQ(Dev()->draws.size(), 5u);
}

TEST_F(BatcherTest, FullBufferStartsAgainWithADiscardingLock) {
    Frame();
    GrVertexSlot& slot = grState().batch.vertices[0];
    // Leaves room for exactly one quad: 16380 + 4 = 16384.
    slot.start = 16380;
    grDrawRect(0, 0, 10, 10, 0xFFFFFFFF);
    grDrawRect(0, 0, 10, 10, 0x80FFFFFF);  // 16384 + 4 > 16384: back to vertex 0
    grEndScene();
    ASSERT_EQ(Dev()->draws.size(), 2u);
    EXPECT_EQ(Dev()->draws[0].firstVertex, 16380u);
    // The first quad lies behind vertices the device may still be using, so the lock promises not
    // to overwrite them. The restart at vertex 0 would overwrite them, so it asks for fresh memory
    // with a discarding lock.
    EXPECT_EQ(Dev()->draws[0].lastLockFlags, d3d::kLockNoOverwrite);
    EXPECT_EQ(Dev()->draws[1].firstVertex, 0u);
    EXPECT_EQ(Dev()->draws[1].lastLockFlags, d3d::kLockDiscard);
}

// Callers outside the drawing functions reserve vertices with grBatchBegin, fill them in and pass
// the number of quads to grBatchCommit. Begin counts vertices and commit counts quads: 400
// reserved, 100 committed, 200 triangles drawn. Begin returns null when no frame is open, so its
// result must be checked before writing.
TEST_F(BatcherTest, OutsideProducersCommitManyQuadsInOneCall) {
    EXPECT_EQ(grBatchBegin(0x65010404, 4, nullptr, nullptr, 7, 1), nullptr);  // no frame yet
    Frame();
    auto* v = static_cast<GrVertex2*>(grBatchBegin(0x22010404, 400, nullptr, nullptr, 7, 1));
    ASSERT_NE(v, nullptr);
    grBatchCommit(100);
    ASSERT_EQ(Dev()->draws.size(), 1u);
    EXPECT_EQ(Dev()->draws[0].stride, 36u);
    EXPECT_EQ(Dev()->draws[0].fvf, 0x2C2u);
    EXPECT_EQ(Dev()->draws[0].primitiveCount, 200u);
    EXPECT_EQ(Dev()->renderStates[d3d::kRsSrcBlend], 2u);
}

TEST_F(BatcherTest, OversizedCommitsAreDrawnInPartsOrRefused) {
    Frame();
    // 3000 quads: more than the quad indices cover, so two draws of 2048 and 952 quads.
    ASSERT_NE(grBatchBegin(0x65010404, 12000, nullptr, nullptr, 7, 0), nullptr);
    grBatchCommit(3000);
    ASSERT_EQ(Dev()->draws.size(), 2u);
    EXPECT_EQ(Dev()->draws[0].primitiveCount, 4096u);
    // 952 quads of 2 triangles make 1904.
    EXPECT_EQ(Dev()->draws[1].primitiveCount, 1904u);
    // The quad indices begin at 0 again for the second draw, so its base moves on by the 2048
    // quads already drawn.
    EXPECT_EQ(Dev()->draws[1].firstVertex, 4u * 2048);
    // More vertices than a buffer holds: no room, and nothing joins the batch.
    EXPECT_EQ(grBatchBegin(0x65010404, 20000, nullptr, nullptr, 7, 0), nullptr);
    // A commit after a failed begin must have no effect, although it names 5000 quads.
    grBatchCommit(5000);
    EXPECT_EQ(Dev()->draws.size(), 2u);
    grDrawRect(0, 0, 5, 5, 0xFFFFFFFF);
    grEndScene();
    ASSERT_EQ(Dev()->draws.size(), 3u);
    // Only the rectangle is drawn, which shows that the refused commit left nothing in the batch
    // and that batching still works.
    EXPECT_EQ(Dev()->draws[2].primitiveCount, 2u);
}

TEST_F(BatcherTest, VertexStridesFollowTheFormatFlags) {
    EXPECT_EQ(grVertexStride(0x1C2), 28);
    EXPECT_EQ(grVertexStride(0x2C2), 36);
    // Four floats of position and a 4-byte colour: 16 + 4 = 20.
    EXPECT_EQ(grVertexStride(d3d::kFvfXyzRhw | d3d::kFvfDiffuse), 20);
    // Position and normal take 12 bytes each, so the flag 0x10000 accounts for the remaining 4.
    EXPECT_EQ(grVertexStride(d3d::kFvfXyz | d3d::kFvfNormal | 0x10000), 28);
}

}  // namespace
