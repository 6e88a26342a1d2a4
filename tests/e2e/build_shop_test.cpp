#include <gtest/gtest.h>

#include <string>

#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/build_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {

// The demo start level with its HUD and the building shop opened from the build button, drawn
// through OpenGL.
class BuildShopTest : public DemoLevelTest {
protected:
    BuildShopTest() : DemoLevelTest(u"shop") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        FindMapHud(*g_pMap)->PreloadInterface();
    }
};

TEST_F(BuildShopTest, TheBuildButtonOpensTheShopAndABoughtCardLeavesTheGhostOnThePointer) {
    CMap& map = *g_pMap;
    UIAppRoot* root = GetAppRoot();
    // Enough of every good for the first cards.
    for (int32_t kind : {9, 10, 11, 12, 13})
        if (CResource* r = map.Economy.GetResource(kind)) r->Stock = 500;
    map.Acts.BuildMenuTab = 0;
    map.Acts.BuildMenuPage = 0;
    // The level's two builders without a site wait for the player's first building.
    ASSERT_EQ(CountIdleWorkers(map), 2);

    // The build button comes alive once a quest is in the journal.
    ASSERT_NE(FindMapHud(map)->GetControl(0), nullptr);
    map.QuestLog.Journal.Add(QuestRef{0, 0});
    UpdateHudUnlocks(map, 0);
    ASSERT_EQ(FindMapHud(map)->GetControl(0)->enabled, 1);
    EXPECT_EQ(e2e::PressAt(59, 684), 1);  // on the build button
    auto* shop = static_cast<CBuildMenu*>(g_pScene->FindMenu(MENU_TYPE_BUILD));
    ASSERT_NE(shop, nullptr);
    e2e::StepGameScreen(30);
    ASSERT_EQ(shop->state, MENU_STATE_OPEN);
    ASSERT_GT(shop->kinds.count, 0);

    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("build_shop"));

    // The first card that can be bought.
    int32_t slot = -1;
    for (int32_t k = 0; k < 4 && slot < 0; ++k) {
        const CControl* buy = shop->controls[CBuildMenu::kFirstBuy + k];
        if (buy->visible && buy->enabled) slot = k;
    }
    ASSERT_GE(slot, 0) << "no card of the first page can be bought";
    const int32_t kind = shop->KindInSlot(slot);
    const int32_t bx = 99 + 225 * slot + 70, by = 633 + 24;
    EXPECT_EQ(e2e::ClickAt(bx, by), 1);
    e2e::StepGameScreen(30);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_BUILD), nullptr);
    EXPECT_EQ(map.Placement.PlacementDesc, kind);

    // The ghost follows the pointer over the map.
    e2e::PointAt(500, 300);
    const int32_t col = map.Placement.PlacementCol, row = map.Placement.PlacementRow;
    e2e::PointAt(700, 420);
    EXPECT_TRUE(map.Placement.PlacementCol != col || map.Placement.PlacementRow != row);
    EXPECT_EQ(map.Placement.PlacementDesc, kind);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
