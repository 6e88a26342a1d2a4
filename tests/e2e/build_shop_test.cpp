#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/controls/control.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/build_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "world/map.h"
#include "world/records/resource.h"

namespace {

int32_t ShopPacked(int32_t x, int32_t y) { return y << 16 | x; }

// The demo start level with its HUD and the building shop opened from the build button, drawn
// through OpenGL.
class BuildShopTest : public DemoLevelTest {
protected:
    BuildShopTest() : DemoLevelTest(u"shop") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_pMap->PreloadInterface();
    }
    static void Steps(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            g_pScene->stepMs = 25;
            GetAppRoot()->Update(25);
        }
    }
    static void PointAt(int32_t x, int32_t y) {
        g_pScene->mouseX = x;
        g_pScene->mouseY = y;
        GetAppRoot()->OnMouseMove(0, ShopPacked(x, y));
    }
};

TEST_F(BuildShopTest, TheBuildButtonOpensTheShopAndABoughtCardLeavesTheGhostOnThePointer) {
    CMap& map = *g_pMap;
    UIAppRoot* root = GetAppRoot();
    // Enough of every good for the first cards.
    for (int32_t kind : {9, 10, 11, 12, 13})
        if (CResource* r = map.GetResource(kind)) r->Stock = 500;
    map.BuildMenuTab = 0;
    map.BuildMenuPage = 0;
    // The level's two builders without a site wait for the player's first building.
    ASSERT_EQ(map.CountIdleWorkers(), 2);

    // The build button comes alive once a quest is in the journal.
    ASSERT_NE(map.GetControl(0), nullptr);
    map.Journal.Add(QuestRef{0, 0});
    map.UpdateHudUnlocks(0);
    ASSERT_EQ(map.GetControl(0)->enabled, 1);
    PointAt(59, 684);  // on the build button
    EXPECT_EQ(root->OnKeyDown(1, ShopPacked(59, 684)), 1);
    auto* shop = static_cast<CBuildMenu*>(g_pScene->FindMenu(MENU_TYPE_BUILD));
    ASSERT_NE(shop, nullptr);
    Steps(30);
    ASSERT_EQ(shop->state, MENU_STATE_OPEN);
    ASSERT_GT(shop->kinds.count, 0);

    grBeginFrame();
    grDrawRect(0, 0, 1024, 768, 0xFF6A8A5A);
    root->Draw();
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "build_shop", 12, 400));

    // The first card that can be bought.
    int32_t slot = -1;
    for (int32_t k = 0; k < 4 && slot < 0; ++k) {
        const CControl* buy = shop->controls[CBuildMenu::kFirstBuy + k];
        if (buy->visible && buy->enabled) slot = k;
    }
    ASSERT_GE(slot, 0) << "no card of the first page can be bought";
    const int32_t kind = shop->KindInSlot(slot);
    const int32_t bx = 99 + 225 * slot + 70, by = 633 + 24;
    PointAt(bx, by);
    EXPECT_EQ(root->OnKeyDown(1, ShopPacked(bx, by)), 1);
    root->OnKeyUp(1, ShopPacked(bx, by));
    Steps(30);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_BUILD), nullptr);
    EXPECT_EQ(map.PlacementDesc, kind);

    // The ghost follows the pointer over the map.
    PointAt(500, 300);
    const int32_t col = map.PlacementCol, row = map.PlacementRow;
    PointAt(700, 420);
    EXPECT_TRUE(map.PlacementCol != col || map.PlacementRow != row);
    EXPECT_EQ(map.PlacementDesc, kind);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
