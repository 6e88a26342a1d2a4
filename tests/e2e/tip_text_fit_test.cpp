// Every tip of the demo data writes its text whole inside its box, in the tips' own text font at
// that font's size, which is larger than the hints' font; every quest's text stays inside its
// window's band.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tip_world.h"
#include "menus/ingame/quest_start_menu.h"
#include "menus/ingame/quest_window.h"
#include "tests/e2e/e2e_support.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/records/quest.h"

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

TEST_F(TipTextFitTest, EveryQuestsTextStaysBetweenTheRibbonAndTheSeparatorInsideItsWindow) {
    // The text's lines (as high as the font at their scale, the descenders included) keep a few
    // pixels from the ribbon with the quest's name above, the separator below and the window's
    // frame at the sides, in the announcement and in the status window.
    const float gap = ScaleY(4.0f), frame = ScaleX(24.0f);
    int32_t texts = 0;
    for (int32_t k = 0; k < g_pMap->QuestLog.Quests.count; ++k) {
        CQuest* quest = g_pMap->QuestLog.Quests[k];
        if (!quest || quest->TextId < 0) continue;
        ++texts;
        SCOPED_TRACE(testing::Message() << "quest " << quest->Id);
        auto window = std::make_unique<CQuestStartMenu>(quest, 1);
        const TextureRecord* back = g_pScene->GetTextureImage(window->background);
        ASSERT_NE(back, nullptr);
        const float column = static_cast<float>(ScaleXInt(kQuestColumnX));
        const float halfRoom = std::min(column, static_cast<float>(back->width) - column) - frame;
        for (int32_t mode : {0, 1}) {
            QuestBodyContext c;
            c.menu = window.get();
            c.mode = mode;
            c.nameFont = window->nameFont;
            c.bodyFont = window->bodyFont;
            c.awardTitle = window->awardTitle;
            c.timeText = window->timeText;
            c.titleLines = &window->titleLines;
            c.titleScale = window->titleScale;
            const float s = QuestCommonScale(WorldBuildingReg(), WorldResearch(), WorldRecords(), *quest, c,
                                             GetQuestBodyLayout(*quest, mode));
            // Every text of the window reads at the body font's own size: none is so long that
            // it shrinks them all.
            EXPECT_GE(s, 1.0f) << "mode " << mode;
            const QuestTextBlock block = MeasureQuestTitleLines(*quest, c, s);
            ASSERT_NE(block.lines, nullptr);
            EXPECT_GE(block.top, static_cast<float>(ScaleYInt(kQuestRibbonBottom)) + gap) << "mode " << mode;
            EXPECT_LE(block.bottom, static_cast<float>(ScaleYInt(kQuestFirstSeparator)) - gap) << "mode " << mode;
            EXPECT_LE(block.width / 2.0f, halfRoom) << "mode " << mode;
        }
    }
    EXPECT_GE(texts, 10);
}

}  // namespace
