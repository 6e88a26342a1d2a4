#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::RecordingGraphics;

class MappingTest : public RecordingGraphics {};

TEST_F(MappingTest, BackBufferScalesAndOffsetsFollowTheDesktop) {
    struct Case {
        const char* what;
        int32_t refW, refH, fullScreen;
        uint32_t desktopW, desktopH;
        uint32_t backW, backH, backFormat;
        float scaleX, scaleY;
        int32_t offsetX, offsetY;
    };
    const Case cases[] = {
        {"windowed", 1024, 768, 0, 1920, 1080, 1024, 768, d3d::kFmtX8R8G8B8, 1.0f, 1.0f, 0, 0},
        {"wide desktop", 1024, 768, 1, 1920, 1080, 1920, 1080, d3d::kFmtR5G6B5, 1.40625f, 1.40625f, 240, 0},
        {"narrower desktop", 1024, 768, 1, 1280, 1024, 1024, 768, d3d::kFmtR5G6B5, 1.0f, 1.0f, 0, 0},
        {"same shape", 1024, 768, 1, 1600, 1200, 1600, 1200, d3d::kFmtR5G6B5, 1.5625f, 1.5625f, 0, 0},
        // 1023 x 1.40625 = 1438.6 rounds to 1439, and the lowest bit is cleared: 1438 pixels across.
        {"odd width", 1023, 768, 1, 1920, 1080, 1920, 1080, d3d::kFmtR5G6B5, 1438.0f / 1023.0f, 1.40625f, 241, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grResetForTests();
        host::UseRecordingGfx();
        host::RecordingGfxConfig().desktop = {c.desktopW, c.desktopH, 60, d3d::kFmtX8R8G8B8};
        ASSERT_EQ(Init(c.refW, c.refH, c.fullScreen), 0);
        const GraphicsState& g = grState();
        EXPECT_EQ(Dev()->params.backBufferWidth, c.backW);
        EXPECT_EQ(Dev()->params.backBufferHeight, c.backH);
        EXPECT_EQ(Dev()->params.backBufferFormat, c.backFormat);
        EXPECT_EQ(Dev()->params.windowed, c.fullScreen ? 0 : 1);
        EXPECT_FLOAT_EQ(g.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(g.scaleY, c.scaleY);
        EXPECT_EQ(g.offsetX, c.offsetX);
        EXPECT_EQ(g.offsetY, c.offsetY);
        int32_t w, h, bpp, fs;
        grGetMode(&w, &h, &bpp, &fs);
        EXPECT_EQ(w, c.refW);
        EXPECT_EQ(fs, c.fullScreen);
    }
}

TEST_F(MappingTest, WindowAndReferenceCoordinatesRoundTiesToEven) {
    host::RecordingGfxConfig().desktop = {1920, 1080, 60, d3d::kFmtX8R8G8B8};
    ASSERT_EQ(Init(1024, 768, 1), 0);
    EXPECT_EQ(grWindowToRefX(240), 0);
    EXPECT_EQ(grRefToWindowX(1024), 1680);
    EXPECT_EQ(grRefToWindowX(0), 240);
    EXPECT_EQ(grWindowToRefX(0), -171);
    EXPECT_EQ(grWindowToRefY(1080), 768);

    // On 1600 x 900 the scale is 75 / 64: 96 x 75 / 64 = 112.5 goes to the even 112, 32 x 75 / 64 =
    // 37.5 to the even 38.
    grResetForTests();
    host::UseRecordingGfx();
    host::RecordingGfxConfig().desktop = {1600, 900, 60, d3d::kFmtX8R8G8B8};
    ASSERT_EQ(Init(1024, 768, 1), 0);
    EXPECT_EQ(grState().offsetX, 200);
    EXPECT_EQ(grRefToWindowX(96), 200 + 112);
    EXPECT_EQ(grRefToWindowX(32), 200 + 38);
    EXPECT_EQ(grRefToWindowY(96), 112);
}

// Pointer positions in back-buffer pixels reach the game inside its 1024 x 768 frame: the letterbox
// bars and points beyond the window give the nearest edge.
TEST_F(MappingTest, PointerPositionsReachTheGameInsideItsFrame) {
    auto point = [](int32_t x, int32_t y) { return static_cast<int64_t>((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); };
    const struct {
        const char* what;
        int32_t fullScreen, x, y, refX, refY;
    } cases[] = {
        {"windowed", 0, 10, 20, 10, 20},
        {"windowed, above and left", 0, -4, -9, 0, 0},
        {"windowed, below and right", 0, 1030, 800, 1023, 767},
        {"letterbox: the picture's corner", 1, 240, 0, 0, 0},
        {"letterbox: the middle", 1, 960, 540, 512, 384},
        {"letterbox: the left bar", 1, 100, 500, 0, 356},
        {"letterbox: the right bar", 1, 1800, 1079, 1023, 767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grResetForTests();
        host::UseRecordingGfx();
        host::RecordingGfxConfig().desktop = {1920, 1080, 60, d3d::kFmtX8R8G8B8};
        ASSERT_EQ(Init(1024, 768, c.fullScreen), 0);
        EXPECT_EQ(PackMousePosition(point(c.x, c.y)), c.refY << 16 | c.refX);
    }
}

TEST_F(MappingTest, ProjectionPutsReferencePointsOnTheirPixels) {
    host::RecordingGfxConfig().desktop = {1920, 1080, 60, d3d::kFmtX8R8G8B8};
    ASSERT_EQ(Init(1024, 768, 1), 0);
    const host::GfxViewport& vp = Dev()->viewport;
    EXPECT_EQ(vp.x, 240u);
    EXPECT_EQ(vp.width, 1440u);
    EXPECT_EQ(vp.height, 1080u);
    // A reference point through the projection and the viewport lands on
    // ((x - 0.5) scaleX + offsetX, (y - 0.5) scaleY + offsetY), whatever the viewport.
    for (int32_t clip = 0; clip < 2; ++clip) {
        if (clip) grSetViewport(100, 50, 300, 200);
        const float* m = Dev()->projection;
        for (float x : {0.0f, 10.0f, 1024.0f}) {
            const float y = 384.0f;
            const float ndcX = x * m[0] + y * m[4] + m[12], ndcY = x * m[1] + y * m[5] + m[13];
            const float px = Dev()->viewport.x + (ndcX + 1.0f) * Dev()->viewport.width / 2.0f;
            const float py = Dev()->viewport.y + (1.0f - ndcY) * Dev()->viewport.height / 2.0f;
            EXPECT_NEAR(px, (x - 0.5f) * 1.40625f + 240.0f, 1e-3f);
            EXPECT_NEAR(py, (y - 0.5f) * 1.40625f, 1e-3f);
        }
    }
    // The viewport clamps to the reference screen and ignores an empty rectangle.
    grSetViewport(-10, -10, 2000, 2000);
    EXPECT_EQ(Dev()->viewport.x, 240u);
    EXPECT_EQ(Dev()->viewport.width, 1440u);
    grSetViewport(50, 50, 50, 100);
    EXPECT_EQ(Dev()->viewport.width, 1440u);
}

TEST_F(MappingTest, LetterboxBarsAreDrawnBlackAcrossTheSpareSides) {
    host::RecordingGfxConfig().desktop = {1920, 1080, 60, d3d::kFmtX8R8G8B8};
    ASSERT_EQ(Init(1024, 768, 1), 0);
    Frame();
    grPresent(nullptr, nullptr);
    // Both bars are opaque black quads of one word, so they go out as one draw of two quads;
    // each runs 171 reference units (round(240 / 1.40625)) outwards, the right one a unit more.
    ASSERT_EQ(Dev()->draws.size(), 1u);
    const auto v = host::RecordingDevice::Vertices(Dev()->draws[0]);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].x, -171.0f);
    EXPECT_EQ(v[1].x, 0.0f);
    EXPECT_EQ(v[3].y, 768.0f);
    EXPECT_EQ(v[4].x, 1024.0f);
    EXPECT_EQ(v[5].x, 1196.0f);
    for (const auto& p : v) EXPECT_EQ(p.diffuse, 0xFF000000u);
    EXPECT_EQ(Dev()->presents, 1);
    // The bars are drawn under the whole back buffer's viewport; the reference one comes back.
    EXPECT_EQ(Dev()->viewport.x, 240u);
    EXPECT_EQ(Dev()->viewport.width, 1440u);

    // Windowed, no bars at all.
    grResetForTests();
    host::UseRecordingGfx();
    ASSERT_EQ(Init(1024, 768, 0), 0);
    Frame();
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(Dev()->draws.empty());
}

}  // namespace
