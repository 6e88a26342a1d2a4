/*
 * Checks the achievements screen through its scroll position, its slider and the quads it draws. A
 * test fills the world's records, opens the screen and sends it button commands or pointer moves;
 * an update then places the slider, which is why the helpers end with one. Five rows fit, so top
 * runs from 0 to count - 5 while the slider runs from y 192 to 515. The last test needs no screen:
 * it reads two demo pictures from the build folder and computes the contrast of text on them.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include <png.h>

#include <cmath>
#include <string>
#include <vector>

#include "menus/frontend/menu_achive.h"
#include "world/records/achivment_desc.h"

namespace frontend_test {
namespace {

// The slider is laid out at y 300, so the 192 that the tests find shows that the screen places it
// itself.
constexpr const char kAchiveLayout[] =
    "[background]\r\ntype=sprite\r\n[title]\r\ntype=text\r\n[exit]\r\ntype=sprite\r\nx=10\r\ny=700\r\nxs=50\r\nys="
    "20\r\n"
    "[up]\r\ntype=sprite\r\nx=900\r\ny=100\r\nxs=50\r\nys=20\r\n[down]\r\ntype=sprite\r\nx=900\r\ny=600\r\nxs=50\r\nys="
    "20\r\n"
    "[slider]\r\ntype=sprite\r\nx=940\r\ny=300\r\nxs=40\r\nys=60\r\n";

// The achievements over a probe: the world holds `count` achievements; the row pictures have
// widths of their own, so that the quads tell them apart.
class AchiveTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        Write("data/achive.ini", kAchiveLayout);
        WritePictureWithMask("data/menu_achive/place", 80, 12);
        WritePictureWithMask("data/menu_achive/place_grey", 81, 12);
        WritePictureWithMask("data/menu_achive/point_empty", 16, 16);
        WritePictureWithMask("data/menu_achive/point_full", 17, 16);
    }
    // Empties the records first, from the end, so it may be called repeatedly in one test. Ids run
    // from 1 to count. The closing update lets the slider be placed before a test reads it.
    UIMenuAchive* Open(int32_t count) {
        while (map_.Records.Achievements.count > 0) map_.Records.RemoveAchivmentAt(map_.Records.Achievements.count - 1);
        for (int32_t i = 0; i < count; ++i) {
            auto* a = new CAchivmentDesc();
            a->Id = i + 1;
            map_.Records.AddAchivmentDesc(a);
        }
        auto* screen = new UIMenuAchive();
        root_->AddScreen(screen);
        root_->Update(25);
        return screen;
    }
    static int32_t SliderY(const UIMenuAchive* screen) { return screen->FindChild("slider")->y; }
    // A pointer move with the buttons held, then a step that places the slider.
    void Drag(int32_t buttons, int32_t y) {
        root_->OnMouseMove(buttons, At(20, y));
        root_->Update(25);
    }
    void Press(UIMenuAchive* screen, const char* button) {
        screen->OnCommand(screen->FindChild(button));
        root_->Update(25);
    }
};

TEST_F(AchiveTest, FiveOrFewerAchievementsStandStill) {
    for (int32_t count : {0, 3, 5}) {
        UIMenuAchive* screen = Open(count);
        EXPECT_EQ(screen->count, count);
        EXPECT_EQ(SliderY(screen), 192) << count;
        // Neither the button nor a drag in either direction may move the list, as count - 5 is not
        // above zero here.
        Press(screen, "down");
        Drag(1, 700);
        Drag(1, 250);
        EXPECT_EQ(screen->top, 0) << count;
        EXPECT_EQ(SliderY(screen), 192) << count;
        // Only the achievements there are get a row.
        Quads();
        root_->Draw();
        EXPECT_EQ(QuadsOfWidth(Quads(), 80.0f).size(), static_cast<size_t>(count));
        root_->RemoveScreen(screen);
    }
}

TEST_F(AchiveTest, SixAchievementsScrollByOneRow) {
    UIMenuAchive* screen = Open(6);
    EXPECT_EQ(SliderY(screen), 192);
    Press(screen, "up");
    EXPECT_EQ(screen->top, 0);
    Press(screen, "down");
    EXPECT_EQ(screen->top, 1);
    // With a single row to scroll, one press takes the slider over its whole track, from 192 to
    // 515.
    EXPECT_EQ(SliderY(screen), 515);
    Press(screen, "down");
    EXPECT_EQ(screen->top, 1);
    // The lowest drag falls short of the last row.
    Drag(1, 2000);
    EXPECT_EQ(screen->top, 0);
    EXPECT_EQ(SliderY(screen), 192);
}

TEST_F(AchiveTest, TwelveAchievementsFollowTheDragWithTheLeftButtonAlone) {
    UIMenuAchive* screen = Open(12);
    Drag(1, 700);
    EXPECT_EQ(screen->top, 6);
    // The track is 515 - 192 = 323 high for 7 scroll rows: 192 + 323 * 6 / 7 = 468.86, cut to 468.
    // The drag stops at row 6, and the button is needed for row 7.
    EXPECT_EQ(SliderY(screen), 468);
    Press(screen, "down");
    EXPECT_EQ(screen->top, 7);
    EXPECT_EQ(SliderY(screen), 515);
    // Shift with the left button, or the right button, drags nothing.
    Drag(1 + 4, 250);
    Drag(2, 250);
    EXPECT_EQ(screen->top, 7);
    // Far above the track: the top.
    Drag(1, -300);
    EXPECT_EQ(screen->top, 0);
    EXPECT_EQ(SliderY(screen), 192);
    // Less the 36 and the track's start at 192, the pointer is 47 pixels down the track. A row
    // takes 323 / 7 = 46.14 pixels, so 47 just reaches row 1.
    Drag(1, 36 + 192 + 47);
    EXPECT_EQ(screen->top, 1);
}

TEST_F(AchiveTest, RowsShowWhetherAnAchievementIsDoneCanBeEarnedOrNeither) {
    // First the look alone, computed from the two flags, then the same three states as drawn rows.
    CAchivmentDesc done, active, neither;
    done.IsMet = 1;
    active.IsActive = 1;
    const struct {
        const CAchivmentDesc* a;
        bool full, grey, status;
        int32_t style;
    } cases[] = {{&done, true, false, false, 1}, {&active, false, false, true, 1}, {&neither, false, true, false, 0}};
    for (const auto& c : cases) {
        const AchiveRowLook look = AchiveRowLookOf(*c.a);
        EXPECT_EQ(look.fullPoint, c.full);
        EXPECT_EQ(look.greyPlaque, c.grey);
        EXPECT_EQ(look.showsStatus, c.status);
        EXPECT_EQ(look.nameStyle, c.style);
    }

    Open(3);
    map_.Records.Achievements[0]->IsMet = 1;
    map_.Records.Achievements[1]->IsActive = 1;
    // Read once before drawing to drop the quads of earlier frames, so that the reading after Draw
    // holds this frame alone.
    Quads();
    root_->Draw();
    const std::vector<DrawnQuad> quads = Quads();
    const std::vector<DrawnQuad> full = QuadsOfWidth(quads, 17.0f), empty = QuadsOfWidth(quads, 16.0f),
                                 grey = QuadsOfWidth(quads, 81.0f);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].x1, 814.0f);
    // Rows start at y 80 and are 128 apart: 80, 208 and 336. A point sits 35 below the top of its
    // row.
    EXPECT_EQ(full[0].y1, 80.0f + 35.0f);
    // The active row has an empty point as well, so two rows show one; the grey plaque below
    // belongs to the third row alone.
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0].y1, 208.0f + 35.0f);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0].x1, 107.0f);
    EXPECT_EQ(grey[0].y1, 336.0f);
}

TEST_F(AchiveTest, ExitFadesOutAndShowsTheScreenBeneathAgain) {
    UIMenuAchive* screen = Open(6);
    Calls().clear();
    root_->Draw();
    root_->Update(25);
    EXPECT_EQ(Calls(), std::vector<std::string>{"BENEATH.draw"});
    EXPECT_EQ(screen->OnCommand(screen->FindChild("exit")), 1);
    root_->Update(300);
    // Six achievements could scroll by a row, so the 0 and the unchanged top show that the command
    // is refused during the fade.
    EXPECT_EQ(screen->OnCommand(screen->FindChild("down")), 0);
    EXPECT_EQ(screen->top, 0);
    root_->Update(300);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"BENEATH"});
}

// The demo data's row plaques: the brown description reads on a plain row, and still reads on a
// row not begun, whose grey plaque is drawn over the row and its description.
double Luminance(double r, double g, double b) {
    // Undoes the sRGB curve, because the weights below apply to linear light. They sum to 1, so
    // white gives 1 and black gives 0.
    auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
double Contrast(const double a[3], const double b[3]) {
    // The lighter colour goes on top, so the order of the arguments doesn't matter. The 0.05 keeps
    // black from causing a division by zero and limits the result to 1.05 / 0.05 = 21. A colour of
    // four values may be passed too; its alpha is not read.
    const double la = Luminance(a[0], a[1], a[2]), lb = Luminance(b[0], b[1], b[2]);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The colour and alpha in the middle of a demo picture.
bool MiddleOf(const std::string& name, double rgba[4]) {
    png_image png{};
    // libpng expects the version in a zeroed struct before the first call.
    png.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(KH_BINARY_DIR) + "/run/data/" + name;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return false;
    // Must be set before PNG_IMAGE_SIZE, which takes the bytes per pixel from the format: four
    // here, the same 4 as in the offset below.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(png));
    const bool ok = png_image_finish_read(&png, nullptr, px.data(), 0, nullptr) != 0;
    // The pixel at row height / 2 and column width / 2: in an 80 x 12 picture its offset is (6 *
    // 80 + 40) * 4 = 2080.
    const size_t at = (static_cast<size_t>(png.height / 2) * png.width + png.width / 2) * 4;
    png_image_free(&png);
    if (!ok) return false;
    for (int32_t c = 0; c < 4; ++c) rgba[c] = px[at + static_cast<size_t>(c)];
    return true;
}

TEST(AchiveRowLook, TheDescriptionReadsOnAPlainRowAndOnARowNotBegun) {
    double plaque[4], grey[4];
    ASSERT_TRUE(MiddleOf("menu_achive/place.png", plaque));
    ASSERT_TRUE(MiddleOf("menu_achive/place_grey.png", grey));
    const double brown[3] = {0x34, 0x23, 0x11};
    EXPECT_GE(Contrast(brown, plaque), 4.5) << "on a plain row";
    const double a = grey[3] / 255.0;
    double veiledPlaque[3], veiledText[3];
    for (int32_t c = 0; c < 3; ++c) {
        // The grey plaque covers the row and its text alike, so both are mixed with it, and that
        // brings them closer together: at a = 0.5 a difference of 100 in a channel shrinks to 50.
        veiledPlaque[c] = plaque[c] * (1.0 - a) + grey[c] * a;
        veiledText[c] = brown[c] * (1.0 - a) + grey[c] * a;
    }
    EXPECT_GE(Contrast(veiledText, veiledPlaque), 3.0) << "under the grey plaque";
}

}  // namespace
}  // namespace frontend_test
