// Every tip of the demo data writes its text whole inside its box, in the tips' own text font at
// that font's size, which is larger than the hints' font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/files/ini_cache.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tip_world.h"
#include "tests/e2e/e2e_support.h"
#include "world/map.h"

namespace {

constexpr const char* kTipsFile = "data\\tips.ini";

class TipTextFitTest : public DemoLevelTest {
protected:
    TipTextFitTest() : DemoLevelTest(u"tip text") {}

    static std::vector<std::string> TipNames() {
        std::vector<char> buffer(64 * 1024);
        iniGetSectionNames(kTipsFile, buffer.data(), buffer.size());
        std::vector<std::string> names;
        for (const char* name = buffer.data(); *name; name += std::string(name).size() + 1) names.emplace_back(name);
        return names;
    }
};

TEST_F(TipTextFitTest, TheTipsWriteInTheirOwnFontLargerThanTheHints) {
    ASSERT_NE(TipHooks().font, nullptr);
    const int32_t font = TipHooks().font();
    EXPECT_EQ(font, g_pScene->FindFont("data\\hint\\font_tips_text.png"));
    EXPECT_GE(g_pScene->GetFontHeight(font), 24.0f);
    // The hints and the rising texts keep theirs.
    EXPECT_EQ(g_pMap->Fonts.TipsFont, g_pScene->FindFont("data\\hint\\font_tips.png"));
    EXPECT_LT(g_pScene->GetFontHeight(g_pMap->Fonts.TipsFont), g_pScene->GetFontHeight(font));
}

TEST_F(TipTextFitTest, EveryTipsTextFitsItsBoxWholeAtTheFontsOwnSize) {
    const std::vector<std::string> names = TipNames();
    ASSERT_GT(names.size(), 20u);
    const int32_t font = TipHooks().font ? TipHooks().font() : -1;
    const float lineHeight = g_pScene->GetFontHeight(font);
    ASSERT_GT(lineHeight, 0.0f);
    int32_t boxes = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A tip laid out as the game lays it out, without the set-up its name runs in the world.
        CTipDesc tip(nullptr);
        tip.textName = iniGetString(kTipsFile, name.c_str(), "TextName", "");
        tip.textW = ScaleXInt(iniGetInt(kTipsFile, name.c_str(), "TextW", 0));
        tip.textH = ScaleYInt(iniGetInt(kTipsFile, name.c_str(), "TextH", 0));
        if (tip.textName.empty() || tip.textW <= 0 || tip.textH <= 0) continue;
        ++boxes;
        tip.PrepareText();
        ASSERT_GT(tip.lines.count, 0);
        EXPECT_GE(tip.textScale, 1.0f);
        EXPECT_LE(static_cast<float>(tip.lines.count) * lineHeight * tip.textScale, static_cast<float>(tip.textH));
        for (int32_t i = 0; i < tip.lines.count; ++i) {
            const std::u16string& line = tip.lines.items[i];
            EXPECT_LE(g_pScene->GetTextWidth(font, line.c_str()) * tip.textScale, static_cast<float>(tip.textW))
                << "line " << i;
        }
    }
    EXPECT_GT(boxes, 20);
}

}  // namespace
