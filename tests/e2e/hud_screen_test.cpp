#include <gtest/gtest.h>

#include <string>

#include "engine/files/pack_archive.h"
#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/hud_paint.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/records/resource.h"

namespace {

// The demo start level with its HUD, drawn through OpenGL: a few kinds shown, mana in the bar,
// the day half gone and the pointer resting on the market button until its hint shows. The data
// comes from the data folder, or from a pack archive with only the files that stay on the disk
// beside it: the same picture, texts and button masks included.
class HudScreenTest : public DemoLevelTest, public ::testing::WithParamInterface<bool> {
protected:
    HudScreenTest() : DemoLevelTest(u"hud") {}
    void SetUp() override {
        if (GetParam() && !run_.Root().empty()) {
            std::string error;
            ASSERT_TRUE(MoveDataIntoPack(run_, &error)) << error;
            packOpen((run_.RunDir() / "data.pak").string().c_str());
        }
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        FindMapHud(*g_pMap)->PreloadInterface();
    }
    void TearDown() override {
        DemoLevelTest::TearDown();
        packFreeAll();
    }
};

INSTANTIATE_TEST_SUITE_P(FolderAndPack, HudScreenTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromAPack" : "FromTheFolder";
                         });

// The same level from the data folder, for the texts.
class HudTextTest : public DemoLevelTest {
protected:
    HudTextTest() : DemoLevelTest(u"hud") {}
};

TEST_P(HudScreenTest, TheStartLevelShowsItsHudWithAHint) {
    CMap& map = *g_pMap;
    ASSERT_EQ(FindMapHud(map)->HudControls.count, 39);
    ASSERT_EQ(FindMapHud(map)->HintButtons.count, 9);
    for (int32_t kind : {0, 9, 13}) {
        CResource* r = map.Economy.GetResource(kind);
        ASSERT_NE(r, nullptr);
        r->Stock = kind == 13 ? 120 : 20 + kind;
        r->ShownStock = static_cast<float>(r->Stock);
        r->ShowOnHud(1, 0);
    }
    map.ManaBar.ManaMaxBase = map.ManaBar.ManaMax = 80.0f;
    map.ManaBar.ShownMana = map.ManaBar.Mana = 52.0f;
    // The world runs through the frames below: one second to the day half gone.
    map.Economy.CycleTimer = 16.5f;

    UIAppRoot* root = GetAppRoot();
    e2e::PointAt(86, 725);
    ASSERT_EQ(FindMapHud(map)->GetControl(28)->hovered, 1);  // open for the level's market; its hint shows
    e2e::StepGameScreen(40);
    EXPECT_EQ(FindMapHud(map)->GetControl(28)->hintAlpha, 1.0f);
    // The balances of this update, as the buildings would have left them.
    map.Economy.GetResource(9)->Balance = 4;
    map.Economy.GetResource(0)->Balance = -2;

    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("hud_screen"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// The HUD's count, the progress notices and the artifacts screen each show a different number
// of the tribe; each says which one it is. The villager count fits its place on the HUD at
// nearly its own size.
TEST_F(HudTextTest, EachPeopleNumberSaysWhichNumberItIs) {
    const struct {
        InterfaceEntry entry;
        int32_t first, second;
        std::u16string shown;
    } cases[] = {
        {InterfaceEntry::UnitCapacityText, 14, 25, u"Villagers 14/25"},
        {InterfaceEntry::EvolutionText, 60, 2000, u"Prosperity 60 of 2000"},
    };
    for (const auto& c : cases) {
        char16_t line[1000] = {};
        ASSERT_TRUE(hud_paint::FormatTwoIntegers(line, c.entry, c.first, c.second));
        EXPECT_EQ(std::u16string(line), c.shown);
    }
    char16_t count[1000] = {};
    hud_paint::FormatTwoIntegers(count, InterfaceEntry::UnitCapacityText, 14, 25);
    EXPECT_LE(g_pScene->GetTextWidth(hud_paint::kFont1, count), 72.0f / 0.95f);
    hud_paint::FormatTwoIntegers(count, InterfaceEntry::UnitCapacityText, 100, 120);
    EXPECT_LE(g_pScene->GetTextWidth(hud_paint::kFont1, count), 72.0f / 0.8f);
    // The notices count up the prosperity (the points that open building kinds and sciences, not
    // the villagers), the number the artifacts screen shows.
    const char16_t* title = g_pScene->GetText(WorldRecords().GetInterfaceSprite(InterfaceEntry::ProgressTitle));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::u16string(title), u"Prosperity");
}

}  // namespace
