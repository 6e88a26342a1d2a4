/*
 * Checks the arithmetic that fits a back buffer into a drawing area and carries pointer positions
 * between window and back buffer. FitBackBuffer gives the centred picture rectangle; MapPointer
 * goes from window units to a back-buffer pixel, and UnmapPointer goes the other way. The tables
 * hold hand-worked results, and the last test joins both directions in a round trip.
 */
#include <gtest/gtest.h>

#include "host/pointer_frame.h"

namespace {

using host::PointerFrame;

TEST(PointerFrame, TheBackBufferIsFittedAndCentred) {
    // The smaller of the two ratios sets the scale. For 1280 x 1024 that is 1280/1024 = 1.25, so
    // the height is 768 * 1.25 = 960 and each bar is (1024 - 960) / 2 = 32.
    const struct {
        int dw, dh, bw, bh;
        host::FitRect fit;
    } cases[] = {
        {1024, 768, 1024, 768, {0, 0, 1024, 768}},
        {1280, 1024, 1024, 768, {0, 32, 1280, 960}},    // taller: bars above and below
        {1920, 1080, 1024, 768, {240, 0, 1440, 1080}},  // wider: bars at the sides
        {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases) {
        const host::FitRect r = host::FitBackBuffer(c.dw, c.dh, c.bw, c.bh);
        EXPECT_EQ(r.x, c.fit.x) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.y, c.fit.y) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.w, c.fit.w) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.h, c.fit.h) << c.dw << "x" << c.dh;
    }
}

TEST(PointerFrame, WindowPointsBecomeTheBackBufferPixelUnderThem) {
    // The pairs are window size in units, drawing area in pixels, and back buffer size.
    const PointerFrame same{1024, 768, 1024, 768, 1024, 768};
    const PointerFrame tall{1280, 1024, 1280, 1024, 1024, 768};
    const PointerFrame wide{1920, 1080, 1920, 1080, 1024, 768};
    const PointerFrame wideDesktop{1920, 1080, 1920, 1080, 1920, 1080};
    // A window of half as many units as pixels (a scaled desktop).
    const PointerFrame dense{640, 512, 1280, 1024, 1024, 768};
    const PointerFrame noBackBuffer{1280, 1024, 1280, 1024, 0, 0};
    // Results are rounded down and clamped to the picture: in the tall frame (500, 532) gives 500
    // / 1.25 = 400 and (532 - 32) / 1.25 = 400, while a point in a bar lands on the nearest edge.
    // Without a back buffer the point passes through unclamped.
    const struct {
        const char* what;
        PointerFrame frame;
        int x, y, bx, by;
    } cases[] = {
        {"one to one", same, 0, 0, 0, 0},
        {"one to one", same, 1023, 767, 1023, 767},
        {"one to one, outside the window", same, -5, 900, 0, 767},
        {"tall: the middle", tall, 640, 512, 512, 384},
        {"tall: the picture's corners", tall, 0, 32, 0, 0},
        {"tall: the picture's corners", tall, 1279, 991, 1023, 767},
        {"tall: the bar above", tall, 300, 5, 240, 0},
        {"tall: the bar below", tall, 300, 1020, 240, 767},
        {"tall: five window pixels are four", tall, 500, 532, 400, 400},
        {"wide: the left bar", wide, 100, 500, 0, 355},
        {"wide: the picture's left edge", wide, 240, 0, 0, 0},
        {"wide: the right bar", wide, 1800, 1079, 1023, 767},
        {"desktop-sized back buffer", wideDesktop, 1919, 1079, 1919, 1079},
        {"dense window", dense, 320, 256, 512, 384},
        {"dense window: beyond it", dense, 700, -3, 1023, 0},
        {"no back buffer yet", noBackBuffer, 1500, -3, 1500, -3},
    };
    for (const auto& c : cases) {
        // Starts at -1, which no case expects, so an output left unwritten fails the test.
        int bx = -1, by = -1;
        host::MapPointer(c.frame, c.x, c.y, &bx, &by);
        EXPECT_EQ(bx, c.bx) << c.what << " at " << c.x << "," << c.y;
        EXPECT_EQ(by, c.by) << c.what << " at " << c.x << "," << c.y;
    }
}

// Where a window unit covers at most one back-buffer pixel, every pixel can be reached.
TEST(PointerFrame, ABackBufferPixelMapsBackToAWindowPointOverIt) {
    // The dense frame is absent because one of its units spans 1.6 back-buffer pixels, so some
    // pixels have no window point.
    const PointerFrame frames[] = {
        {1024, 768, 1024, 768, 1024, 768}, {1280, 1024, 1280, 1024, 1024, 768}, {1920, 1080, 1920, 1080, 1024, 768}};
    for (const PointerFrame& f : frames) {
        for (const auto& [x, y] : {std::pair{0, 0}, {512, 384}, {1023, 767}, {17, 700}}) {
            int wx = 0, wy = 0, bx = 0, by = 0;
            // Rounding matters here: in the wide frame x = 17 starts at 240 + 17 * 1.40625 =
            // 263.9, so 264 maps back to 17 but 263 would give 16.
            host::UnmapPointer(f, x, y, &wx, &wy);
            host::MapPointer(f, wx, wy, &bx, &by);
            EXPECT_EQ(bx, x) << f.windowW << "x" << f.windowH;
            EXPECT_EQ(by, y) << f.windowW << "x" << f.windowH;
        }
    }
}

}  // namespace
