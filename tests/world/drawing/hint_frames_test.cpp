/*
 * Draws the hint frames, the separator, the tip spotlight and the clock wipe on a recording device
 * and compares the vertices that come out with positions worked out by hand. The fixture writes
 * small pictures to the disk, then starts a device and registers them. A test draws something and
 * reads it back through Quads, which groups the output of Drawn into sprites, or through Drawn
 * itself where texture coordinates or triangles matter. The registered pictures, the scene and the
 * device are shared by the whole process, so each test must leave them reset.
 */
#include "tests/engine/files/files_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_library.h"
#include "game/scene/scene.h"
#include "host/gfx_recording.h"
#include "tools/picture_encode/picture_encode.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"

namespace {

struct Quad {
    float x1, y1, x2, y2;
    uint32_t colour;
    // The floats are compared exactly, without a tolerance, so an expected edge must be the very
    // value the drawing code computes.
    bool operator==(const Quad& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && colour == o.colour;
    }
};

// GoogleTest finds this by argument lookup and uses it in failure messages, which would otherwise
// show the raw bytes of the Quad.
void PrintTo(const Quad& q, std::ostream* os) {
    *os << "(" << q.x1 << "," << q.y1 << ")-(" << q.x2 << "," << q.y2 << ") " << std::hex << q.colour;
}

// The frames, separators and the spotlight on the recording device, with every picture a small
// plain one on the disk.
class HintFramesTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        const char* pieces[] = {"tile_left_top",    "tile_middle_top",    "tile_right_top",
                                "tile_left_middle", "tile_center",        "tile_right_middle",
                                "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"};
        for (const char* p : pieces) {
            // The expected corners are 51 x 47, 14 x 14 and 57 x 55, never 8 x 8: a frame does not
            // take its corner size from the picture.
            WritePng(std::string("data/hint/") + p + ".png", 8, 8);
            WritePng(std::string("data/hint/hint_btn/") + p + ".png", 8, 8);
            WritePng(std::string("data/tips/") + p + "_b.png", 8, 8);
        }
        for (const char* p : {"separator_left", "separator_tile", "separator_right"})
            WritePng(std::string("data/hint/") + p + ".png", 8, 2);
        WritePng("data/tips/dark.png", 4, 4);
        // The 20 x 10 proportion matters: the spotlight test derives the width of the rounded caps
        // from it.
        WritePng("data/tips/dark_round.png", 20, 10);
        WritePng("data/tips/dark_tile.png", 2, 10);
        WritePng("data/interface/anim_arrow.png", 16, 8);
        // The figure is drawn at its own size, so this 30 x 40 shows up directly in the tip frame
        // test.
        WritePng("data/tips/Yupiter.png", 30, 40);
        Start(1024, 768);
    }
    void TearDown() override {
        // Textures go first, while the device they were made on still exists. The slots are then
        // emptied so that the next test does not start with handles from this one.
        g_pScene->ReleaseResources();
        g_pScene->Clear();
        WorldHintPictures() = HintPictureSlots();
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        FilesTest::TearDown();
    }
    static void WritePng(const std::string& path, int32_t w, int32_t h) {
        // Four bytes a pixel, each of them 200, so the pictures differ in size but not in content.
        const std::vector<uint8_t> rows(static_cast<size_t>(w * h * 4), 200);
        const std::vector<uint8_t> png = picture_encode::EncodePng(w, h, 6, 8, rows);
        Write(path, std::string(png.begin(), png.end()));
    }
    // A fresh device at the screen size, the pictures registered again and a frame begun.
    static void Start(int32_t w, int32_t h) {
        // Start also runs in the middle of a test to change the screen size, so what the previous
        // device held is released before that device is reset.
        g_pScene->ReleaseResources();
        g_pScene->Clear();
        grResetForTests();
        host::UseRecordingGfx();
        // The desktop is larger than the biggest screen a test asks for, 2048 x 1536.
        host::RecordingGfxConfig().desktop.width = 4096;
        host::RecordingGfxConfig().desktop.height = 3072;
        // Only the address serves as the window handle; being static, it stays valid after Start
        // returns.
        static int window;
        // A failed ASSERT leaves Start but not the test that called it.
        ASSERT_EQ(grInit(w, h, 32, 0, 0, &window), 0);
        WorldHintPictures().Register();
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
    }
    static std::vector<host::RecordedVertex> Drawn() {
        // The scene is ended before the log is read, and a new frame is begun with an empty log
        // afterwards. Each call thus returns what was drawn since the last one, and a test can
        // draw and read in turn.
        grEndScene();
        std::vector<host::RecordedVertex> out;
        for (const auto& d : host::RecordingGfxDevice()->draws) {
            auto v = host::RecordingDevice::Vertices(d);
            out.insert(out.end(), v.begin(), v.end());
        }
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        return out;
    }
    // Sprites as quads from their top-left and bottom-right vertices.
    static std::vector<Quad> Quads() {
        const auto v = Drawn();
        std::vector<Quad> out;
        // Four vertices make one sprite, and the colour is taken from the first of them.
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            out.push_back({v[i].x, v[i].y, v[i + 3].x, v[i + 3].y, v[i].diffuse});
        return out;
    }
};

TEST_F(HintFramesTest, CornersKeepTheirSizeUpTo2047PixelsAndDoubleFrom2048) {
    struct Case {
        int32_t w, h;
        float cw, ch;
    };
    for (const Case c : {Case{1600, 1200, 51, 47}, Case{2048, 1536, 102, 94}}) {
        SCOPED_TRACE(c.w);
        // The corner size depends on the screen, so each case needs a device of its own size.
        Start(c.w, c.h);
        WorldHintPictures().DrawPanel(100, 50, 300, 200, 1.0f);
        const std::vector<Quad> q = Quads();
        ASSERT_EQ(q.size(), 9u);
        const float x = 100, y = 50, r = 400, b = 250;
        // The nine pieces come row by row: 0 is the top left, 1 the top middle, 4 the centre and 8
        // the bottom right. At 1600 the top middle runs from 100 + 51 = 151 to 400 - 51 = 349.
        EXPECT_EQ(q[0], (Quad{x, y, x + c.cw, y + c.ch, 0xFFFFFFFF}));
        EXPECT_EQ(q[1], (Quad{x + c.cw, y, r - c.cw, y + c.ch, 0xFFFFFFFF}));
        EXPECT_EQ(q[4], (Quad{x + c.cw, y + c.ch, r - c.cw, b - c.ch, 0xFFFFFFFF}));
        EXPECT_EQ(q[8], (Quad{r - c.cw, b - c.ch, r, b, 0xFFFFFFFF}));
    }
    WorldHintPictures().DrawButtonFrame(10, 20, 40, 30, 0.5f, 0);
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 9u);
    // Corners are 14 x 14 here, with the screen still 2048 wide from the last case. Alpha 0.5 x
    // 255 = 127.5 is cut to 127, which is 0x7F.
    EXPECT_EQ(q[0], (Quad{10, 20, 24, 34, 0x7FFFFFFF}));
    // The grey style has no pictures here, and styles beyond it none anywhere.
    WorldHintPictures().DrawButtonFrame(10, 20, 40, 30, 1.0f, 1);
    WorldHintPictures().DrawButtonFrame(10, 20, 40, 30, 1.0f, 2);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(HintFramesTest, ATipFrameWithAFigureGrowsUpwardAndShowsItAbove) {
    DrawTipFrame(100, 200, 300, 150, 1.0f, -1);
    std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[0], (Quad{100, 200, 157, 255, 0xFFFFFFFF}));
    DrawTipFrame(100, 200, 300, 150, 1.0f, 0);
    q = Quads();
    ASSERT_EQ(q.size(), 10u);
    // The top rises by 18, from 200 to 182, while the bottom stays at 200 + 150 = 350.
    EXPECT_EQ(q[0], (Quad{100, 182, 157, 237, 0xFFFFFFFF}));
    EXPECT_EQ(q[8].y2, 350.0f);
    EXPECT_EQ(q[9], (Quad{235, 87, 265, 127, 0xFFFFFFFF}));  // centred, 95 above the grown top
    // A figure without a picture: the plain frame.
    DrawTipFrame(100, 200, 300, 150, 1.0f, 1);
    EXPECT_EQ(Quads().size(), 9u);
}

TEST_F(HintFramesTest, ASeparatorIsInsetByAtMost25) {
    WorldHintPictures().DrawSeparator(10, 40, 100, 999, 1.0f);
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 3u);
    // The inset is the smaller of 25 and (width - 46) / 2. For a width of 100 the latter is 27, so
    // 25 wins: 10 + 25 = 35, and the end piece is 22 wide. The 999 leaves no trace in the height.
    EXPECT_EQ(q[0], (Quad{35, 43, 57, 45, 0xFFFFFFFF}));
    EXPECT_EQ(q[1], (Quad{57, 43, 63, 45, 0xFFFFFFFF}));  // 100 - 44 - 50 = 6 wide
    EXPECT_EQ(q[2], (Quad{63, 43, 85, 45, 0xFFFFFFFF}));
    // A narrow one: (60 - 46) / 2 = 7 from each side.
    WorldHintPictures().DrawSeparator(10, 40, 60, 0, 1.0f);
    const std::vector<Quad> n = Quads();
    ASSERT_EQ(n.size(), 3u);
    // An inset of 7 gives 10 + 7 = 17 and 70 - 7 = 63, leaving 60 - 14 - 44 = 2 for the middle
    // piece.
    EXPECT_EQ(n[0].x1, 17.0f);
    EXPECT_EQ(n[2].x2, 63.0f);
}

TEST_F(HintFramesTest, TheSpotlightDarkensAroundTheRectangleAndPointsAtIt) {
    // Left of the screen's edge: no band on the left; an elliptic opening; no arrows.
    DrawTipSpotlight(-10, 100, 200, 50, 0, 0, 0, 0.0f, 1.0f);
    std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 4u);
    // The bands above and below span just the rectangle's columns, while a side band takes the
    // full screen height. They meet without overlapping, so no area is darkened twice.
    EXPECT_EQ(q[0], (Quad{-10, 0, 190, 100, 0x7FFFFFFF}));    // above
    EXPECT_EQ(q[1], (Quad{-10, 150, 190, 768, 0x7FFFFFFF}));  // below
    EXPECT_EQ(q[2], (Quad{190, 0, 1024, 768, 0x7FFFFFFF}));   // right
    EXPECT_EQ(q[3], (Quad{-10, 100, 190, 150, 0x7FFFFFFF}));  // the opening

    // A rounded rectangle: the cap of width 50 x 20 / 10 = 100 split in halves around a strip.
    DrawTipSpotlight(300, 100, 200, 50, 1, 0, 0, 0.0f, 1.0f);
    q = Quads();
    ASSERT_EQ(q.size(), 7u);
    // With room on the left, that band comes first and moves the others up by one; the opening's
    // pieces start at index 4.
    EXPECT_EQ(q[0], (Quad{0, 0, 300, 768, 0x7FFFFFFF}));
    EXPECT_EQ(q[4], (Quad{300, 100, 350, 150, 0x7FFFFFFF}));
    EXPECT_EQ(q[5], (Quad{450, 100, 500, 150, 0x7FFFFFFF}));
    EXPECT_EQ(q[6], (Quad{350, 100, 450, 150, 0x7FFFFFFF}));

    // Arrows 0.7 x 16 = 11 beyond the sides, at full alpha, the left one mirrored.
    DrawTipSpotlight(300, 100, 200, 50, 2, 1, 1, 0.25f, 0.5f);
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 4u * 9);
    const host::RecordedVertex* right = &v[4 * 5];
    // The arrow is centred at 500 + 11 = 511 across and 100 + 25 = 125 down; half its 16 x 8 size
    // is taken off to reach its top-left vertex.
    EXPECT_EQ(right[0].x, 511.0f - 8.0f);
    EXPECT_EQ(right[0].y, 125.0f - 4.0f);
    EXPECT_EQ(right[0].diffuse, 0x7FFFFFFFu);
    const host::RecordedVertex* left = &v[4 * 6];
    EXPECT_EQ(left[0].x, 289.0f - 8.0f);
    EXPECT_GT(left[0].u, left[1].u);  // mirrored
    // Bands get half the given alpha: 0.5 x 0.5 x 255 = 63.75, cut to 0x3F, against 0x7F for the
    // arrows.
    EXPECT_EQ(v[4 * 1].diffuse, 0x3FFFFFFFu);
}

TEST_F(HintFramesTest, AClockWipeRevealsClockwiseFromTwelve) {
    TextureRecord* picture = g_pScene->GetTextureImage(WorldHintPictures().tipFigures[0]);
    ASSERT_NE(picture, nullptr);
    const auto areaRightOf = [](const std::vector<host::RecordedVertex>& v, float* minX) {
        float area = 0;
        *minX = 1e9f;
        for (size_t i = 0; i + 2 < v.size(); i += 3) {
            // Half the cross product of two sides, made positive so that the winding of a triangle
            // does not matter.
            area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                              (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
                    2;
            for (size_t k = 0; k < 3; ++k) *minX = std::min(*minX, v[i + k].x);
        }
        return area;
    };
    DrawSpriteClockWipe(0x65010404, 100, 100, 40, 20, picture, 0xFFFFFFFF, 0, 0.5f);
    auto v = Drawn();
    ASSERT_EQ(v.size(), 9u);
    float minX = 0;
    // Three triangles fan out from the centre (120, 110) over the right half, with areas 100 + 200
    // + 100 = 400. Nothing lies left of the centre column at 120.
    EXPECT_FLOAT_EQ(areaRightOf(v, &minX), 400.0f);  // half of 40 x 20
    EXPECT_EQ(minX, 120.0f);
    // The picture follows the triangles: the centre shows the column of the top centre, lower down.
    EXPECT_FLOAT_EQ(v[0].u, v[1].u);
    EXPECT_GT(v[0].v, v[1].v);

    DrawSpriteClockWipe(0x65010404, 100, 100, 40, 20, picture, 0xFFFFFFFF, 0, 0.0f);
    v = Drawn();
    // A share of 0 still sends one triangle, but with no area.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FLOAT_EQ(areaRightOf(v, &minX), 0.0f);
    DrawSpriteClockWipe(0x65010404, 100, 100, 40, 20, picture, 0xFFFFFFFF, 0, 1.5f);
    v = Drawn();
    // A share above 1 counts as 1: the whole 40 x 20 and no more.
    EXPECT_FLOAT_EQ(areaRightOf(v, &minX), 800.0f);
    DrawSpriteClockWipe(0x65010404, 100, 100, 40, 20, nullptr, 0xFFFFFFFF, 0, 1.0f);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
