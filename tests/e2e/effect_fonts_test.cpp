// The effects' fonts come from the world's own start-up on the demo data: the rising texts, cards
// and resource rows write with a loaded font, not with none.
#include <gtest/gtest.h>

#include "game/effects/floating_effect.h"
#include "game/scene/scene.h"
#include "tests/e2e/e2e_support.h"
#include "world/map.h"

namespace {

class EffectFontsTest : public DemoLevelTest {
protected:
    EffectFontsTest() : DemoLevelTest(u"effect fonts") {}
};

TEST_F(EffectFontsTest, TheWorldStartUpBindsTheEffectFontsToTheInterfaceFont) {
    const CMap& map = *g_pMap;
    const int32_t tips = g_pScene->FindFont("data\\hint\\font_tips.png");
    ASSERT_GE(tips, 0);
    EXPECT_EQ(map.Fonts.MainTextFont, tips);
    EXPECT_EQ(map.Fonts.ResourceFont, tips);
    EXPECT_GT(effect_text::Height(map.Fonts.MainTextFont), 0.0f);
    EXPECT_GT(effect_text::Width(map.Fonts.ResourceFont, u"+12"), 0.0f);
}

}  // namespace
