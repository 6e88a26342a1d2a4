// The game's small texts read on the pictures they are drawn over: each line is at least as high
// as the size it is meant to read at, and its colour stands far enough in lightness from the
// picture of the data set beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "interaction/hud_paint.h"
#include "menus/frontend/menu_achive.h"
#include "menus/ingame/science_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/png_pixels.h"
#include "world/map_access.h"
#include "world/map_records.h"
#include "world/records/achivment_desc.h"

namespace {

// The lightness the eye sees in a colour 0xRRGGBB, 0 for black to 1 for white.
double Luminance(uint32_t rgb) {
    const auto channel = [](uint32_t byte) {
        const double c = static_cast<double>(byte & 0xFFu) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

// 1 for the same lightness, 21 for black on white; body text wants 4.5 at least.
double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of the opaque pixels of a picture within [x0, x1) x [y0, y1); 0 when none.
uint32_t MeanColour(const PngPixels& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    double sum[3] = {0.0, 0.0, 0.0};
    int32_t n = 0;
    for (int32_t y = std::max(0, y0); y < std::min(picture.h, y1); ++y)
        for (int32_t x = std::max(0, x0); x < std::min(picture.w, x1); ++x) {
            const uint8_t* p = picture.At(x, y);
            if (p[3] < 200) continue;
            for (int32_t k = 0; k < 3; ++k) sum[k] += p[k];
            ++n;
        }
    if (n == 0) return 0;
    const auto byte = [&](int32_t k) { return static_cast<uint32_t>(std::lround(sum[k] / n)); };
    return byte(0) << 16 | byte(1) << 8 | byte(2);
}

struct SmallText {
    const char* what;
    uint32_t colour;      // 0xRRGGBB
    float lineHeight;     // as drawn, in pixels of the 1024 x 768 screen
    float least;          // the size it is meant to read at
    const char* picture;  // beneath it, in the data set
    int32_t x0, y0, x1, y1;
};

class TextReadabilityTest : public DemoLevelTest {
protected:
    TextReadabilityTest() : DemoLevelTest(u"text readability") {}
};

TEST_F(TextReadabilityTest, SmallTextsAreLargeEnoughAndStandOutFromThePictureBeneath) {
    ASSERT_EQ(ScreenScaleHeight(), 768);
    const int32_t dairy = g_pScene->FindFont("data\\font\\font_dairy.png");
    const int32_t tipsBig = g_pScene->FindFont("data\\hint\\font_tips_big.png");
    const float dairyHeight = g_pScene->GetFontHeight(dairy);
    ASSERT_GT(dairyHeight, 0.0f);

    // The tallest an achievement's description may be drawn is the font's own size; the longest
    // one decides the row's height.
    float description = dairyHeight;
    int32_t achievements = 0;
    for (int32_t i = 0; i < WorldRecords().Achievements.count; ++i) {
        const CAchivmentDesc* a = WorldRecords().Achievements[i];
        if (!a) continue;
        ++achievements;
        TextLines lines;
        float step = 0.0f;
        UIMenuAchive::LayoutDescription(g_pScene->GetText(a->DescTextId), &lines, dairy, &step);
        EXPECT_LE(lines.Count(), 2) << "achievement " << i;
        description = std::min(description, step);
    }
    EXPECT_GE(achievements, 5);
    // A science's hover panel fits its entries' font into their line, as its headings' font.
    const auto fitted = [](int32_t font, int32_t line) {
        const float h = g_pScene->GetFontHeight(font);
        return std::min(h, static_cast<float>(ScaleYInt(line)));
    };
    const float heading = fitted(tipsBig, 19);
    const float entry = fitted(dairy, CScienceMenu::kPanelEntryLine);
    const float balance =
        g_pScene->GetFontHeight(g_pScene->FindFont(hud_paint::kBalanceFontFile)) * hud_paint::kBalanceScale;

    // The HUD's bottom panel is 118 high at the screen's foot: the change row is centred at 757.
    const SmallText texts[] = {
        {"HUD change of 0", hud_paint::kBalanceZero, balance, 16.0f, "data/interface/main_tile.png", 180, 98, 900, 117},
        {"HUD change up", hud_paint::kGreen, balance, 16.0f, "data/interface/main_tile.png", 180, 98, 900, 117},
        {"HUD change down", hud_paint::kBalanceDown, balance, 16.0f, "data/interface/main_tile.png", 180, 98, 900, 117},
        {"achievement description", UIMenuAchive::kDescriptionColour, description, dairyHeight,
         "data/menu_achive/place.png", 100, UIMenuAchive::kDescriptionY - 11, 710, UIMenuAchive::kDescriptionY + 33},
        {"achievement name", UIMenuAchive::kNameColour, description, dairyHeight, "data/menu_achive/place.png", 100,
         UIMenuAchive::kNameY - 11, 710, UIMenuAchive::kNameY + 11},
        {"achievement progress", UIMenuAchive::kStatusColour, description, dairyHeight, "data/menu_achive/place.png",
         100, UIMenuAchive::kStatusY - 11, 710, UIMenuAchive::kStatusY + 11},
        {"science entry there", CScienceMenu::kPanelEntryDone, entry, heading, "data/hint/tile_center.png", 0, 0, 99,
         99},
        {"science entry missing", CScienceMenu::kPanelEntryMissing, entry, heading, "data/hint/tile_center.png", 0, 0,
         99, 99},
        {"science entry", CScienceMenu::kPanelEntryPlain, entry, heading, "data/hint/tile_center.png", 0, 0, 99, 99},
    };
    for (const SmallText& t : texts) {
        SCOPED_TRACE(t.what);
        EXPECT_GE(t.lineHeight, t.least);
        const PngPixels picture = ReadPngPixels((run_.RunDir() / t.picture).string());
        ASSERT_GT(picture.w, 0) << t.picture;
        const uint32_t beneath = MeanColour(picture, t.x0, t.y0, t.x1, t.y1);
        EXPECT_GE(Contrast(t.colour & 0xFFFFFFu, beneath), 4.5) << std::hex << "text " << t.colour << " on " << beneath;
    }
}

}  // namespace
