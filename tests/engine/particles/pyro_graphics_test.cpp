/*
 * Drives CPyroGraphics, the drawing device handed to the particle kit, over a recording graphics
 * device and inspects the draws that arrive there. Particles are written as squares into the one
 * vertex buffer inside the device. A draw call then turns them into GrVertex2 quads with texture
 * coordinates moved into the texture's piece of its atlas. Drawing needs a texture and an open
 * frame, which is why the tests call SetTexture and Frame first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/diag/log.h"
#include "engine/graphics/gr_draw.h"
#include "engine/particles/pyro_graphics.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::MakePicture;
using gfx_test::ObjectOf;
using gfx_test::RecordingGraphics;
using PyroParticles::CPyroGraphics;
using PyroParticles::CPyroTexture;
namespace kit = PyroParticles::PyroGraphics;

// Global because the sink is a lambda without captures and has no fixture to write to.
std::vector<std::string> g_pyroWarnings;

class PyroGraphicsTest : public RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        ASSERT_EQ(Init(), 0);
        g_pyroWarnings.clear();
        // Installed after Init, so the list holds only what the test itself provokes.
        diagSetWarningSink([](const char* line) { g_pyroWarnings.emplace_back(line); });
    }
    void TearDown() override {
        // The sink goes first, so lines written during the base teardown are not collected.
        diagSetWarningSink(nullptr);
        RecordingGraphics::TearDown();
    }
    // Writes particle i of the kit's buffer: a square with corners in the kit's order.
    void PutParticle(int32_t i, float x, float y, float size, uint32_t colour) {
        // A particle takes four vertices, so particle 1 starts at vertex 4. The corners run round
        // the square: top-left, top-right, bottom-right, bottom-left.
        auto* v = static_cast<kit::Vertex*>(device_.EmbeddedBuffer()->GetData()) + i * 4;
        v[0] = {x, y, 0, colour, 0, 0};
        v[1] = {x + size, y, 0, colour, 1, 0};
        v[2] = {x + size, y + size, 0, colour, 1, 1};
        v[3] = {x, y + size, 0, colour, 0, 1};
    }
    // The recorder keeps a draw's vertices as raw bytes. They are copied into typed vertices, and
    // at() throws if there is no such draw.
    static std::vector<GrVertex2> DrawnVertices(size_t draw) {
        const auto& d = Dev()->draws.at(draw);
        std::vector<GrVertex2> out(d.vertices.size() / sizeof(GrVertex2));
        std::memcpy(out.data(), d.vertices.data(), out.size() * sizeof(GrVertex2));
        return out;
    }
    CPyroGraphics device_;
};

TEST_F(PyroGraphicsTest, BlendPairsGoToTheTopByteAsDirect3DNumbers) {
    // Each kit number goes up by one, with the source in the low four bits of the top byte and the
    // destination in the high four. The pair 4, 5 gives 0x65, 1, 1 gives 0x22 and 4, 1 gives 0x25.
    // The three lower bytes stay as they were.
    EXPECT_EQ(device_.StateWord(), 0x65010404u);
    device_.SetBlend(4, 5);
    EXPECT_EQ(device_.StateWord(), 0x65010404u);
    device_.SetBlend(1, 1);
    EXPECT_EQ(device_.StateWord(), 0x22010404u);
    device_.SetBlend(4, 1);
    EXPECT_EQ(device_.StateWord() >> 24, 0x25u);
    EXPECT_EQ(device_.CreateIndexBuffer(0, 0, 0, 0), -1);
}

TEST_F(PyroGraphicsTest, OneEmbeddedBufferForEveryRequest) {
    kit::IVertexBuffer* a = nullptr;
    kit::IVertexBuffer* b = nullptr;
    device_.CreateVertexBuffer(&a, 1, 2, 3, 4);
    device_.CreateVertexBuffer(&b, 5, 6, 7, 8);
    // The arguments differ between the two requests, yet the same buffer comes back.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, device_.EmbeddedBuffer());
    kit::IVertexBuffer2* adaptor = nullptr;
    ASSERT_EQ(device_.CreateVertexBuffer2(&adaptor, 0, 0, 0, 0), 0);
    const uint32_t word = 0x12345678;
    EXPECT_EQ(adaptor->Write(&word, 8, 4), 0);
    uint32_t stored = 0;
    std::memcpy(&stored, static_cast<uint8_t*>(a->GetData()) + 8, 4);
    EXPECT_EQ(stored, word);
    // Four bytes starting two before the end would run two bytes over, so the write is refused as
    // a whole with -1 and a warning.
    EXPECT_EQ(adaptor->Write(&word, kit::kVertexBufferBytes - 2, 4), -1);  // past the end: refused
    EXPECT_FALSE(g_pyroWarnings.empty());
    delete adaptor;  // the buffer stays the device's
    EXPECT_EQ(a->GetData(), device_.EmbeddedBuffer()->GetData());
}

TEST_F(PyroGraphicsTest, DrawsQuadsMappedIntoTheTexturePiece) {
    // The texture's piece is the right half of a 64 x 32 atlas.
    auto* texture = new CPyroTexture(MakePicture(32, 32, {{0, 0, 32, 32, 64, 32, 32, 0, 0, 0}}));
    device_.SetTexture(0, texture);
    device_.SetBlend(4, 1);
    PutParticle(0, 10, 20, 16, 0x80FF0000);
    PutParticle(1, 50, 20, 8, 0xFF00FF00);
    device_.DrawVertexBuffer(device_.EmbeddedBuffer(), 0, 2, 0);  // outside a frame: nothing
    EXPECT_TRUE(Dev()->draws.empty());
    Frame();
    kit::IVertexBuffer2* adaptor = nullptr;
    device_.CreateVertexBuffer2(&adaptor, 0, 0, 0, 0);
    device_.DrawVertexBuffer2(adaptor, 0, 2, 0);
    delete adaptor;
    ASSERT_EQ(Dev()->draws.size(), 1u);
    EXPECT_EQ(Dev()->draws[0].textures[0], ObjectOf(texture->Record()));
    // The blend set before the frame began still reaches the device with the draw.
    EXPECT_EQ(Dev()->renderStates[d3d::kRsDestBlend], 2u);  // the kit's 1 is Direct3D's 2 (one)
    const std::vector<GrVertex2> v = DrawnVertices(0);
    // Two particles of four corners each go out in a single draw.
    ASSERT_EQ(v.size(), 8u);
    // Kit corners 0, 1, 3, 2: top-left, top-right, bottom-left, bottom-right.
    const float expected[4][4] = {{10, 20, 0.5f, 0}, {26, 20, 1, 0}, {10, 36, 0.5f, 1}, {26, 36, 1, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(v[k].x, expected[k][0]) << k;
        EXPECT_FLOAT_EQ(v[k].y, expected[k][1]) << k;
        EXPECT_FLOAT_EQ(v[k].u0, expected[k][2]) << k;
        EXPECT_FLOAT_EQ(v[k].v0, expected[k][3]) << k;
        EXPECT_FLOAT_EQ(v[k].z, 0.5f);
        EXPECT_EQ(v[k].diffuse, 0x80FF0000u);
        EXPECT_EQ(v[k].specular, 0u);
    }
    // Vertex 4 is the first corner of the second particle, which keeps its own colour.
    EXPECT_EQ(v[4].diffuse, 0xFF00FF00u);
    delete texture;
}

TEST_F(PyroGraphicsTest, DrawsOnlyTheParticlesInsideTheBuffer) {
    auto* texture = new CPyroTexture(MakePicture(8, 8));
    device_.SetTexture(0, texture);
    Frame();
    // The buffer ends after particle 511. Of the 20 asked for from 500 on, the 12 from 500 to 511
    // are drawn and one warning is given.
    device_.DrawVertexBuffer(device_.EmbeddedBuffer(), 500, 20, 0);
    ASSERT_EQ(Dev()->draws.size(), 1u);
    EXPECT_EQ(Dev()->draws[0].vertices.size(), 12u * 4 * sizeof(GrVertex2));
    EXPECT_EQ(g_pyroWarnings.size(), 1u);
    // A start just past the last particle or below zero draws nothing at all; the range is not
    // moved to fit. The draw count below stays at 1 for both.
    device_.DrawVertexBuffer(device_.EmbeddedBuffer(), 512, 1, 0);
    device_.DrawVertexBuffer(device_.EmbeddedBuffer(), -4, 2, 0);
    device_.SetTexture(0, nullptr);
    device_.DrawVertexBuffer(device_.EmbeddedBuffer(), 0, 1, 0);  // no texture: nothing
    EXPECT_EQ(Dev()->draws.size(), 1u);
    delete texture;
}

TEST_F(PyroGraphicsTest, TexturesAreMadeFromBitmapsAndFreedWithThem) {
    const uint8_t pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 9};
    kit::CBitmap* bitmap = nullptr;
    ASSERT_EQ(device_.CreateBitmap(&bitmap, pixels, 2, 2, 7), 0);
    EXPECT_EQ(bitmap->GetExtra(), 7u);
    kit::ITexture* texture = nullptr;
    ASSERT_EQ(device_.CreateTexture(&texture, bitmap, 0), 0);
    // The bitmap goes before the record is read, which shows that the texture holds its own copy
    // of the pixels.
    delete bitmap;
    TextureRecord* record = static_cast<CPyroTexture*>(texture)->Record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->width, 2);
    EXPECT_EQ(record->colourFile, "pyro");
    EXPECT_EQ(record->pixels, std::vector<uint8_t>(pixels, pixels + 16));
    // Freed records leave an empty slot in the list, so the slots in use are counted rather than
    // taking Count() itself.
    auto live = [] {
        int32_t n = 0;
        for (int32_t i = 0; i < grTextureRecords().Count(); ++i) n += grTextureRecords().At(i) ? 1 : 0;
        return n;
    };
    const int32_t records = live();
    delete texture;
    EXPECT_EQ(live(), records - 1);
}

}  // namespace
