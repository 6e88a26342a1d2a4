/*
 * Checks how the mouse cursor reads its kinds from an ini file, selects them by name, advances its
 * animation phase and draws. Tests write pictures and an ini into a fresh folder, create the
 * cursor, and read the vertices it sent to the recording graphics device. A drawing test opens a
 * frame, draws, collects the vertices, which ends the scene, and then presents. The parsed ini is
 * cached, so it has to be freed whenever the file changes.
 */
#include "tests/game/scene/registry_fixture.h"

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/cursor.h"
#include "host/gfx_recording.h"

namespace {

// The log is cleared after the frame begins, so what is read later comes from the cursor alone.
void BeginCursorFrame() {
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
}

// Ends the scene before reading, so the caller can draw nothing more in this frame and only has to
// present it. The vertices come out in drawing order.
std::vector<host::RecordedVertex> CursorVertices() {
    grEndScene();
    std::vector<host::RecordedVertex> out;
    for (const auto& d : host::RecordingGfxDevice()->draws) {
        auto v = host::RecordingDevice::Vertices(d);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

// The cursor's ini and pictures in a fresh folder, with the recording graphics device.
class CursorTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // 16 by 64 holds four square frames of 16 stacked vertically, matching the frame count of
        // kind A.
        WritePicture("data/a.png", 16, 64);
        WritePicture("data/b.png", 8, 8);
    }
    void TearDown() override {
        // Runs after each test, also those that only made a local cursor, and comes before the
        // base fixture goes away.
        DestroyCursor();
        RegistryTest::TearDown();
    }
    static void WriteCursorIni(const std::string& text) {
        Write("data/mouse_cursor.ini", text);
        // Without this, the next cursor could be built from the ini parsed earlier.
        iniFreeAll();
    }
    // Two kinds; the section between them has no name and adds none.
    static constexpr const char* kTwoKinds =
        "[Main]\r\nCURSOR_COUNT=3\r\nDEFAULT_CURSOR=1\r\n"
        "[CURSOR 00]\r\nNAME=A\r\nANIM_NAME=data/a.png\r\nANIM_TIME=0.5\r\nANIM_FRAME_COUNT=4\r\n"
        "HOT_POINT_X=3\r\nHOT_POINT_Y=5\r\n"
        "[CURSOR 01]\r\nANIM_NAME=data/b.png\r\n"
        "[CURSOR 02]\r\nNAME=B\r\nANIM_NAME=data/b.png\r\n";
};

TEST_F(CursorTest, KindsComeFromTheIniAndNamesSelectThem) {
    WriteCursorIni(kTwoKinds);
    CCursor cursor;
    // The nameless section takes no index, so B from section 02 becomes kind 1. The cursor starts
    // on kind 0, although the default is 1.
    ASSERT_EQ(cursor.KindCount(), 2);
    EXPECT_EQ(cursor.Kind(1)->name, "B");
    EXPECT_EQ(cursor.current, 0);
    EXPECT_EQ(cursor.defaultKind, 1);
    // Names are matched with their case, so "a" falls back to the default like an unknown name.
    // The last entry returns to A for the phase checks below.
    const struct {
        const char* name;
        int32_t kind;
    } cases[] = {{"A", 0}, {"NULL", 1}, {"", 1}, {nullptr, 1}, {"unknown", 1}, {"a", 1}, {"A", 0}};
    for (const auto& c : cases) EXPECT_EQ(cursor.SetKind(c.name), c.kind) << (c.name ? c.name : "null");

    // The same kind keeps its phase; another restarts it.
    cursor.Update(0.1f);
    // The phase is a fraction of the period: 0.1 s of 0.5 s is 0.2.
    EXPECT_FLOAT_EQ(cursor.phase, 0.2f);
    cursor.SetKind("A");
    EXPECT_FLOAT_EQ(cursor.phase, 0.2f);
    cursor.SetKind("B");
    EXPECT_EQ(cursor.phase, 0.0f);
    // A kind needs both a name and a picture. Refused ones use up no index, so the valid one after
    // them gets 2.
    EXPECT_EQ(cursor.AddKind("C", "", nullptr, nullptr, 1.0f, 1, 0, 0), -1);
    EXPECT_EQ(cursor.AddKind(nullptr, "x.png", nullptr, nullptr, 1.0f, 1, 0, 0), -1);
    EXPECT_EQ(cursor.AddKind("C", "x.png", nullptr, nullptr, 1.0f, 1, 0, 0), 2);
}

TEST_F(CursorTest, HalfASecondOfFourFramesRunsOnceInTwentyDrawnFrames) {
    WriteCursorIni(kTwoKinds);
    CCursor cursor;
    const TextureRecord* picture = cursor.Kind(0)->picture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->periodMs, 500);
    EXPECT_EQ(picture->frames.size(), 4u);
    EXPECT_EQ(picture->height, 16);
    // 19 steps of 0.025 s make 0.475 s, or 0.95 of the period. The twentieth completes it and the
    // phase wraps to 0.
    for (int i = 0; i < 19; ++i) cursor.Update(0.025f);
    EXPECT_NEAR(cursor.phase, 0.95f, 1e-4);
    cursor.Update(0.025f);
    EXPECT_NEAR(cursor.phase, 0.0f, 1e-4);
}

TEST_F(CursorTest, AlphaIsClampedAndCarriedByTheDrawnColour) {
    WriteCursorIni(kTwoKinds);
    CreateCursor();
    ASSERT_NE(g_pCursor, nullptr);
    SetCursorAlpha(1.7f);
    EXPECT_EQ(g_pCursor->alpha, 1.0f);
    SetCursorAlpha(-0.2f);
    EXPECT_EQ(g_pCursor->alpha, 0.0f);
    SetCursorAlpha(0.5f);
    // The position is packed with y in the high 16 bits and x in the low 16. Both halves are
    // signed, since the pointer can be above or left of the window.
    SetCursorPos(0, (-2 << 16) | (100 & 0xFFFF));
    EXPECT_EQ(g_pCursor->y, -2.0f);
    SetCursorPos(0, (40 << 16) | 100);
    BeginCursorFrame();
    UpdateDrawCursor(0.025f);
    const auto drawn = CursorVertices();
    ASSERT_EQ(drawn.size(), 4u);
    // The main picture's frame, 16 x 16, with its hot point on the pointer.
    EXPECT_EQ(drawn[0].diffuse, 0x7FFFFFFFu);
    // The pointer at 100, 40 less the hot point 3, 5 gives the corner 97, 35. The tolerance leaves
    // room for a half-pixel shift.
    EXPECT_NEAR(drawn[0].x, 97.0f, 0.6f);
    EXPECT_NEAR(drawn[0].y, 35.0f, 0.6f);
    grPresent(nullptr, nullptr);
}

TEST_F(CursorTest, SideAndEndPicturesPulseAroundTheMainOne) {
    WriteCursorIni("[Main]\r\nCURSOR_COUNT=0\r\n");
    CCursor cursor;
    ASSERT_EQ(cursor.AddKind("S", "data/b.png", "data/b.png", "data/b.png", 1.0f, 1, 0, 0), 0);
    // The kind was added by hand after construction, so its pictures have to be loaded explicitly.
    cursor.LoadPictures();
    cursor.SetKind("S");
    cursor.SetPosition(100, 100);
    cursor.phase = 0.5f;  // the pulse at its widest: 5 pixels
    BeginCursorFrame();
    cursor.Draw();
    const auto drawn = CursorVertices();
    ASSERT_EQ(drawn.size(), 20u);
    // Quads come in the order left, right, top, bottom, main. The pictures are 8 wide and the
    // pulse adds 5, so the outer ones start at 100 - 13 = 87 and 100 + 13 = 113.
    const float lefts[] = {87, 113, 100, 100, 100};
    const float tops[] = {100, 100, 87, 113, 100};
    for (int i = 0; i < 5; ++i) {
        float minX = 1e9f, minY = 1e9f;
        for (int k = 0; k < 4; ++k) {
            minX = std::min(minX, drawn[i * 4 + k].x);
            minY = std::min(minY, drawn[i * 4 + k].y);
        }
        EXPECT_NEAR(minX, lefts[i], 0.6f) << i;
        EXPECT_NEAR(minY, tops[i], 0.6f) << i;
    }
    grPresent(nullptr, nullptr);
}

TEST_F(CursorTest, BadFilesDrawNothingAndPeriodsAreKeptInRange) {
    const char* const nothingDrawn[] = {
        "",  // no file at all
        "[Main]\r\nCURSOR_COUNT=0\r\n",
        "[Main]\r\nCURSOR_COUNT=1\r\nDEFAULT_CURSOR=7\r\n[CURSOR 00]\r\nNAME=A\r\n",
    };
    // In the third case the only section has no picture and the default 7 names no kind, so the
    // cursor must do without one.
    for (const char* ini : nothingDrawn) {
        if (*ini)
            WriteCursorIni(ini);
        else
            std::filesystem::remove("data/mouse_cursor.ini");
        iniFreeAll();
        CCursor cursor;
        cursor.Update(0.025f);
        EXPECT_EQ(cursor.current, cursor.defaultKind) << ini;
        BeginCursorFrame();
        cursor.Draw();
        EXPECT_TRUE(CursorVertices().empty()) << ini;
        grPresent(nullptr, nullptr);
    }
    // A period of 0 is raised to 0.00001 s, which keeps the rate finite at 1 / 0.00001 = 100000.
    // The huge one is limited to 65535 ms in the picture.
    WriteCursorIni(
        "[Main]\r\nCURSOR_COUNT=2\r\n"
        "[CURSOR 00]\r\nNAME=A\r\nANIM_NAME=data/a.png\r\nANIM_TIME=0\r\nANIM_FRAME_COUNT=2\r\n"
        "[CURSOR 01]\r\nNAME=B\r\nANIM_NAME=data/a.png\r\nANIM_TIME=99999999\r\nANIM_FRAME_COUNT=2\r\n");
    CCursor cursor;
    EXPECT_FLOAT_EQ(cursor.Kind(0)->period, 0.00001f);
    EXPECT_FLOAT_EQ(cursor.Kind(0)->rate, 100000.0f);
    // One picture shared by both kinds: the last period set is the one it keeps.
    EXPECT_EQ(cursor.Kind(1)->picture->periodMs, 65535);
}

}  // namespace
