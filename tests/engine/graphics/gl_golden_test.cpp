#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/text_raster.h"
#include "host/window.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/engine/graphics/gfx_test_support.h"
#include "tests/support/missing.h"

namespace {

int64_t IgnoreMessages(uint32_t, uint64_t, int64_t) { return 0; }

// The engine drawing through OpenGL on a real (offscreen) window; each test renders one frame and
// compares it with a golden picture.
class GlGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        if (!host::InitVideo()) KH_MISSING("a video driver");
    }
    void TearDown() override {
        grResetForTests();
        grTextureRecords().Reset(200);
        host::DestroyMainWindow();
    }
    bool Start(int32_t w, int32_t h, int32_t fullScreen, int32_t bpp) {
        if (!host::CreateMainWindow(u"golden", 0, 0, w, h, false, false, IgnoreMessages)) return false;
        return grInit(w, h, bpp, fullScreen, 0, nullptr) == 0 && grState().device;
    }
    // A picture made in code: a disc whose colour runs from red to blue with a soft edge, or,
    // with stripes, vertical bands of gold and brown.
    static TextureRecord* Picture(int16_t w, int16_t h, bool stripes) {
        TextureRecord* r = gfx_test::MakePicture(w, h);
        auto* t = gfx_test::ObjectOf(r);
        int32_t pitch = 0;
        auto* p = static_cast<uint8_t*>(t->Lock(nullptr, &pitch, 0));
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                uint32_t texel;
                if (stripes) {
                    texel = (x / 4) % 2 ? 0xFFC09020u : 0xFF604020u;
                } else {
                    const float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
                    const float d = std::sqrt(dx * dx + dy * dy) / (w / 2.0f);
                    const uint32_t a = d >= 1.0f ? 0 : d > 0.8f ? uint32_t((1.0f - d) * 5 * 255) : 255;
                    const uint32_t red = uint32_t(255 * x / (w - 1)), blue = 255 - red;
                    texel = a << 24 | red << 16 | uint32_t(128 * y / (h - 1)) << 8 | blue;
                }
                std::memcpy(p + y * pitch + x * 4, &texel, 4);
            }
        }
        t->Unlock();
        return r;
    }
    static golden::Image BackBuffer() { return golden::BackBuffer(); }
};

TEST_F(GlGoldenTest, SpritesUnderTheirWordsTintsAndRectangles) {
    ASSERT_TRUE(Start(160, 120, 0, 32));
    TextureRecord* disc = Picture(32, 32, false);
    grBeginFrame();
    grDrawRect(0, 0, 160, 120, 0xFF304050);
    grDrawRect(0, 60, 160, 120, 0xFF808080);
    grDrawSprite(state_word::kSprite, 8, 8, 32, 32, disc, 0, 0, 32, 32, 0xFFFFFFFF, 0);
    grDrawSprite(state_word::kAdditive, 48, 8, 32, 32, disc, 0, 0, 32, 32, 0xFFFFFFFF, 0);
    grDrawSprite(state_word::kSprite, 88, 8, 32, 32, disc, 0, 0, 32, 32, 0x8000FF00, 0);    // tinted, half
    grDrawSprite(state_word::kSprite, 120, 4, -40, 40, disc, 0, 0, 32, 32, 0xFFFFFFFF, 0);  // mirrored, larger
    grDrawSprite(state_word::kAdditive, 8, 68, 32, 32, disc, 0, 0, 32, 32, 0xFFFFFFFF, 0);
    grDrawRect(50, 70, 110, 110, 0x80FF00FF);
    grDrawFrame(116, 70, 150, 110, 0xFFFFFF00);
    grDrawLine(116, 70, 150, 110, 0xFF00FFFF);
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(BackBuffer(), "sprite_words", 10, 40));
}

TEST_F(GlGoldenTest, LetterboxBarsWithTheBorderPicture) {
    // A square reference screen on the offscreen desktop, switched from a window to full screen at
    // 16 bits per pixel: the device is made again on the same window.
    ASSERT_TRUE(Start(192, 192, 0, 16));
    grBeginFrame();
    grPresent(nullptr, nullptr);
    ASSERT_EQ(grInit(192, 192, 16, 1, 0, nullptr), 0);
    ASSERT_NE(grState().device, nullptr);
    ASSERT_GT(grState().offsetX, 0);
    TextureRecord* border = Picture(16, 192, true);
    grBeginFrame();
    grDrawRect(0, 0, 192, 192, 0xFF2060A0);
    grDrawRect(40, 40, 152, 152, 0xFFE0E0E0);
    grPresent(border, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(BackBuffer(), "letterbox", 12, 200));
}

}  // namespace

namespace {

// Window text in two colours, the first line cut by a viewport ending at x = 80.
TEST_F(GlGoldenTest, WindowTextClippedByTheViewport) {
    ASSERT_TRUE(Start(120, 40, 0, 32));
    TextLineBitmap probe;
    if (!RasteriseTextLine("x", &probe)) KH_MISSING("a sans font (fonts-dejavu-core)");
    grBeginFrame();
    grDrawRect(0, 0, 120, 40, 0xFF203040);
    grSetViewport(0, 0, 80, 40);
    grTextOut(2, 2, "Kinhold Kinhold", 0xFFFF2000);
    grTextOut(2, 20, "Blue", 0x000020FF);  // the alpha byte does not matter
    grTextOut(2, 20, nullptr, 0xFFFFFFFF);
    grTextOut(2, 20, "", 0xFFFFFFFF);
    grSetViewport(0, 0, 120, 40);
    grPresent(nullptr, nullptr);
    const golden::Image image = BackBuffer();
    int red = 0, blue = 0, pastViewport = 0;
    for (uint32_t y = 0; y < image.height; ++y) {
        for (uint32_t x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgb[(y * image.width + x) * 3];
            if (p[0] == 0xFF && p[1] == 0x20 && p[2] == 0x00) ++red;
            if (p[0] == 0x00 && p[1] == 0x20 && p[2] == 0xFF) ++blue;
            if (x >= 80 && !(p[0] == 0x20 && p[1] == 0x30 && p[2] == 0x40)) ++pastViewport;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 10);
    EXPECT_EQ(pastViewport, 0);
    EXPECT_TRUE(golden::MatchesGolden(image, "window_text", 10, 4));
}

}  // namespace
