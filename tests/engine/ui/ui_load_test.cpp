/*
 * Pins how UI effects turn elapsed time into weight, input blocking and a matrix, and how windows
 * are built from ini sections. The effect tests call UIEffect directly. The rest write a ui.ini
 * into the test folder, load windows from it and compare fields, log lines or recorded draws. Edit
 * mode and the bounds display are switched on by feeding typed characters to WndProc. That state
 * lives outside the windows, so those tests reset it before and after use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_sprite.h"
#include "host/window.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using ui_test::Packed;
using ui_test::UiTest;

class UiLoadTest : public UiTest {};

TEST(UiEffect, ProgressWeightInputAndMovementOverThePeriod) {
    struct Case {
        uint8_t type;
        int32_t at;
        int32_t accepts;
        float weight;
        bool transforms;
        float moved;  // the centre's horizontal move toward x = 0 from x = 100
    };
    // Times 500 and 501 sit on either side of the period's end. Type 2 still transforms and
    // accepts input at 500 but does neither at 501, while types 1 and 5 hold their final pose.
    // Type 5 moves by the square of its weight: at 250 the weight is 0.5 and the move is 100 *
    // 0.25 = 25.
    const Case cases[] = {
        {0, 0, 0, 1.0f, false, -100.0f},  {0, 250, 0, 0.5f, false, -50.0f}, {0, 501, 0, 0.0f, false, 0.0f},
        {1, 0, 1, 0.0f, true, 0.0f},      {1, 250, 1, 0.5f, true, -50.0f},  {1, 500, 1, 1.0f, true, -100.0f},
        {1, 501, 1, 1.0f, true, -100.0f}, {2, 0, 1, 1.0f, true, -100.0f},   {2, 250, 1, 0.5f, true, -50.0f},
        {2, 500, 1, 0.0f, true, 0.0f},    {2, 501, 0, 0.0f, false, 0.0f},   {5, 0, 1, 0.0f, true, 0.0f},
        {5, 250, 1, 0.5f, true, -25.0f},  {5, 500, 1, 1.0f, true, -100.0f}, {5, 501, 1, 1.0f, true, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " at " << c.at);
        UIEffect e;
        e.type = c.type;
        e.period = 500;
        EXPECT_EQ(e.AcceptsInput(c.at), c.accepts);
        EXPECT_FLOAT_EQ(e.Weight(c.at), c.weight);
        EXPECT_EQ(e.Transforms(c.at), c.transforms);
        float m[16];
        // The matrix is filled in even where Transforms is false: type 0 at 250 still yields a
        // move of -50.
        e.Transform(c.at, 100, 50, m);
        EXPECT_NEAR(m[12], c.moved, 1e-4);
        // The centre lies at (100, 50), so the vertical move is half the horizontal one and a
        // single table column serves both axes.
        EXPECT_NEAR(m[13], c.moved / 2, 1e-4);
    }
}

// A zero or negative period counts as already over, so progress is 1 from time 0 and no division
// by the period can spoil it.
TEST(UiEffect, AnEffectWithoutAPeriodHasFinished) {
    UIEffect e;
    e.type = 3;
    e.period = 0;
    EXPECT_FLOAT_EQ(e.Progress(0), 1.0f);
    e.period = -20;
    EXPECT_FLOAT_EQ(e.Weight(7), 1.0f);
}

TEST_F(UiLoadTest, AWindowTakesItsDescriptionFromItsSection) {
    WritePicture("btn.png", 48, 16);
    // The effect key holds the name of another section, so one Load call has to read both [button]
    // and [grow].
    WriteText("ui.ini",
              "[button]\r\nnormal=btn.png\r\nnormal_flip_x=1\r\npress=btn.png\r\npress_flip_y=1\r\nx=7\r\ny=9\r\n"
              "select=6\r\nsndNormalActive=a_sound_name_over_fifteen\r\neffect=grow\r\n"
              "[grow]\r\ntype=3\r\nperiod=250\r\nrotate=90\r\nscale=-2\r\n");
    UIWnd wnd;
    wnd.Load("ui.ini", "button");
    EXPECT_STREQ(wnd.name, "button");
    EXPECT_STREQ(wnd.iniPath, "ui.ini");
    EXPECT_EQ(wnd.x, 7);
    EXPECT_EQ(wnd.w, 48);  // no xs and ys: the picture's frame size
    EXPECT_EQ(wnd.h, 16);
    // Two flip keys are given and two bits are set in 0x82; the flips left out of the section stay
    // clear.
    EXPECT_EQ(wnd.flip, 0x82);
    EXPECT_EQ(wnd.StyleOffset(), 2);
    // The name is cut to its first 15 characters and the cut is logged, so a layout with a long
    // sound name still loads.
    EXPECT_STREQ(wnd.sndNormalActive, "a_sound_name_ov");
    EXPECT_TRUE(Logged("cut to 15"));
    ASSERT_NE(wnd.effect, nullptr);
    EXPECT_EQ(wnd.effect->type, 3);
    EXPECT_EQ(wnd.effect->period, 250);
    // 90 degrees is stored in radians, slightly below pi/2 (1.5707963). The gap is wider than
    // EXPECT_FLOAT_EQ tolerates, so a more exact conversion factor would fail here.
    EXPECT_FLOAT_EQ(wnd.effect->rotate, 1.5707951f);
    // A negative scale is raised to 0.
    EXPECT_FLOAT_EQ(wnd.effect->scale, 0.0f);
}

// The section is looked up by its full name, or the effect key would not be found, while the
// stored name is cut to 23 characters. The missing effect section still yields an effect object.
// It keeps type 0, which refuses input, so the window stays blocked and the log names the section.
TEST_F(UiLoadTest, AnEffectNamingNoSectionHoldsTheInputBack) {
    WriteText("ui.ini", "[a_window_name_of_thirty_characters]\r\neffect=nowhere\r\n");
    UIWnd wnd;
    wnd.Load("ui.ini", "a_window_name_of_thirty_characters");
    EXPECT_STREQ(wnd.name, "a_window_name_of_thirty");
    ASSERT_NE(wnd.effect, nullptr);
    EXPECT_EQ(wnd.effect->type, 0);
    EXPECT_TRUE(wnd.InputBlocked());
    EXPECT_TRUE(Logged("nowhere"));
}

// An unknown type and an absent type both leave the parent without a new child, so one of the
// three calls adds a window. The cast checks the class actually made, not just the count.
TEST_F(UiLoadTest, ChildrenAreMadeByTheirTypeAndRefusedWithoutOne) {
    WriteText("ui.ini", "[one]\r\ntype=IEBUTTON\r\n[two]\r\ntype=gadget\r\n[three]\r\nx=1\r\n");
    UIWnd root;
    root.CreateChildFromIni("ui.ini", "one", 1, 0);
    root.CreateChildFromIni("ui.ini", "two", 1, 0);
    root.CreateChildFromIni("ui.ini", "three", 1, 0);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_NE(dynamic_cast<UIWndButtonIE*>(root.Child(0)), nullptr);
    EXPECT_STREQ(root.Child(0)->name, "one");
}

TEST_F(UiLoadTest, EditModeMovesASelectedWindowAndF2WritesItBack) {
    WriteText("ui.ini", "[panel]\r\ntype=sprite\r\nx=10\r\ny=20\r\nxs=100\r\nys=50\r\n");
    UIWnd root;
    root.CreateChildFromIni("ui.ini", "panel", 1, 0);
    UIWnd* panel = root.Child(0);
    wndResetForTests();
    wndSetInputForTests(nullptr, true);
    // Edit mode is entered by typing the word, one character message per letter.
    for (char c : std::string("uiedit")) WndProc(host::msg::kChar, static_cast<uint8_t>(c), 1);
    ASSERT_EQ(IsUiEditMode(), 1);

    EXPECT_EQ(root.OnKeyUp(39, 0), 0);  // not selected: nothing happens
    // Code 1 is the left button. The point (20, 30) lies inside the panel, which spans 10 to 109
    // across and 20 to 69 down.
    EXPECT_EQ(root.OnKeyUp(1, Packed(20, 30)), 1);
    EXPECT_TRUE(panel->flags & ui_flag::kSelected);
    root.OnKeyUp(39, 0);
    // Shift raises the step from 1 to 10: the plain right arrow took x from 10 to 11, and the down
    // arrow now takes y from 20 to 30.
    SetShiftHeldForTests(1);
    root.OnKeyUp(40, 0);
    // Bit 29 of a key message's parameter is set while Alt is held. Shift is still on, so the left
    // arrow shrinks the width by 10, from 100 to 90.
    root.OnKeyUp(37, 1 << 29);  // with Alt: the width
    EXPECT_EQ(panel->x, 11);
    EXPECT_EQ(panel->y, 30);
    EXPECT_EQ(panel->w, 90);
    EXPECT_EQ(root.OnKeyUp(65, 0), 1);  // taken while selected
    EXPECT_EQ(root.OnKeyUp(113, 0), 1);
    EXPECT_FALSE(panel->flags & ui_flag::kSelected);
    wndResetForTests();

    // Dropping the cached ini text makes the reads below come from disk, which proves that F2
    // wrote the file.
    iniFreeAll();
    EXPECT_EQ(iniGetInt("ui.ini", "panel", "x", 0), 11);
    EXPECT_EQ(iniGetInt("ui.ini", "panel", "y", 0), 30);
    EXPECT_EQ(iniGetInt("ui.ini", "panel", "xs", 0), 90);
    EXPECT_EQ(iniGetInt("ui.ini", "panel", "ys", 0), 50);
}

TEST_F(UiLoadTest, TheBoundsSwitchOutlinesWindowsInMagentaAndSelectedOnesInWhite) {
    UIWndSprite wnd;
    wnd.x = 10;
    wnd.y = 20;
    wnd.w = 30;
    wnd.h = 40;
    wndResetForTests();
    wndSetInputForTests(nullptr, true);
    for (char c : std::string("uibound")) WndProc(host::msg::kChar, static_cast<uint8_t>(c), 1);
    ASSERT_EQ(IsUiBoundsShown(), 1);
    // The selected flag is set at the end of the first pass, so pass one expects magenta and pass
    // two white.
    for (uint32_t expected : {0xFFFF00FFu, 0xFFFFFFFFu}) {
        Frame();
        wnd.Draw();
        grEndScene();
        ASSERT_EQ(Dev()->draws.size(), 1u);
        const auto v = host::RecordingDevice::Vertices(Dev()->draws[0]);
        ASSERT_EQ(v.size(), 5u);  // a closed line strip
        EXPECT_EQ(v[0].diffuse, expected);
        // Vertex 2 is the corner opposite the origin: 10 + 30 = 40 and 20 + 40 = 60.
        EXPECT_FLOAT_EQ(v[2].x, 40.0f);
        EXPECT_FLOAT_EQ(v[2].y, 60.0f);
        wnd.flags |= ui_flag::kSelected;
    }
    wndResetForTests();
}

}  // namespace
