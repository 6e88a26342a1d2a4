// The recording device's count of the pixels a frame covers (the overdraw measurement).
#include <gtest/gtest.h>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::RecordingGraphics;

class PixelCountTest : public RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        host::RecordingGfxConfig().countPixels = true;
        ASSERT_EQ(Init(), 0);
    }
};

TEST_F(PixelCountTest, RectanglesCountTheirAreaInsideTheScreenOnly) {
    // The visible width and height; the count may differ by half a pixel along each edge, as
    // pixel centres lie half a pixel in.
    const struct {
        int32_t x1, y1, x2, y2;
        double w, h;
    } cases[] = {
        {0, 0, 1024, 768, 1024, 768},   // the whole screen
        {100, 100, 200, 150, 100, 50},  // inside
        {-100, 0, 100, 10, 100, 10},    // half off the left edge
        {1000, 760, 1100, 800, 24, 8},  // over the bottom right corner
        {2000, 0, 2100, 100, 0, 0},     // off the screen
    };
    for (const auto& c : cases) {
        Frame();
        grDrawRect(c.x1, c.y1, c.x2, c.y2, 0xFF808080u);
        grEndScene();
        EXPECT_NEAR(Dev()->pixelsCovered, c.w * c.h, (c.w + c.h) / 2.0 + 1.0)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(PixelCountTest, OverlapsCountOnceEachAndTheLogClearsTheCount) {
    Frame();
    for (int32_t i = 0; i < 3; ++i) grDrawRect(0, 0, 1024, 768, 0x80808080u);
    grEndScene();
    EXPECT_NEAR(Dev()->pixelsCovered / (1024.0 * 768.0), 3.0, 0.01);
    Dev()->ClearLog();
    EXPECT_EQ(Dev()->pixelsCovered, 0.0);
}

TEST_F(PixelCountTest, NothingIsCountedUnlessAsked) {
    host::RecordingGfxConfig().countPixels = false;
    Frame();
    grDrawRect(0, 0, 1024, 768, 0xFF808080u);
    grEndScene();
    EXPECT_EQ(Dev()->pixelsCovered, 0.0);
}

}  // namespace
