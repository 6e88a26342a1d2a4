#include <gtest/gtest.h>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/text_raster.h"
#include "host/gfx_recording.h"
#include "tests/engine/graphics/gfx_test_support.h"
#include "tests/support/missing.h"

namespace {

TEST(TextLine, RasterisedWithTheSystemSansFont) {
    TextLineBitmap line;
    EXPECT_FALSE(RasteriseTextLine(nullptr, &line));
    EXPECT_FALSE(RasteriseTextLine("", &line));
    if (!RasteriseTextLine("Hi", &line)) KH_MISSING("a sans font (fonts-dejavu-core)");
    EXPECT_STRNE(TextLineFontPath(), "");
    TextLineBitmap longer;
    ASSERT_TRUE(RasteriseTextLine("Hi Hi", &longer));
    EXPECT_GT(longer.width, line.width);
    EXPECT_EQ(longer.height, line.height);
    int covered = 0;
    for (uint8_t c : line.coverage) {
        EXPECT_TRUE(c == 0 || c == 255);
        covered += c != 0;
    }
    EXPECT_GT(covered, 10);
    // A space alone covers nothing but still has its cell.
    TextLineBitmap space;
    ASSERT_TRUE(RasteriseTextLine(" ", &space));
    EXPECT_GT(space.width, 0);
}

}  // namespace

namespace {

class TextOutTest : public gfx_test::RecordingGraphics {};

// The text's cell lands on the window pixels asked for, through the letterbox mapping; nothing is
// drawn outside a frame or for an empty text, and the stage keeps no texture that is gone.
TEST_F(TextOutTest, OneQuadOnTheWindowPixelsInsideAFrameOnly) {
    TextLineBitmap line;
    if (!RasteriseTextLine("Ab", &line)) KH_MISSING("a sans font (fonts-dejavu-core)");
    ASSERT_EQ(Init(1024, 768, 1), 0);  // the 1024 x 768 desktop: no bars
    grTextOut(10, 10, "Ab", 0xFFFFFFFF);
    Frame();
    grTextOut(10, 10, nullptr, 0xFFFFFFFF);
    grTextOut(10, 10, "", 0xFFFFFFFF);
    EXPECT_TRUE(Dev()->draws.empty());
    grTextOut(10, 20, "Ab", 0xFF112233);
    ASSERT_EQ(Dev()->draws.size(), 1u);
    const auto v = host::RecordingDevice::Vertices(Dev()->draws[0]);
    ASSERT_GE(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 10.0f);
    EXPECT_FLOAT_EQ(v[0].y, 20.0f);
    EXPECT_FLOAT_EQ(v[3].x, 10.0f + float(line.width));
    EXPECT_FLOAT_EQ(v[3].y, 20.0f + float(line.height));
    EXPECT_NE(Dev()->draws[0].textures[0], nullptr);
    EXPECT_EQ(Dev()->textures[0], nullptr);
    grPresent(nullptr, nullptr);
}

}  // namespace
