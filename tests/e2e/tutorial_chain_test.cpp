#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {

// The demo start level with the tutorial's first tip, played with the mouse.
class TutorialChainTest : public DemoLevelTest {
protected:
    TutorialChainTest() : DemoLevelTest(u"tutorial") {}
    static std::string ActiveTipName() {
        const CTipDesc* tip = g_pTips->GetActiveTip();
        return tip ? tip->name : std::string();
    }
};

TEST_F(TutorialChainTest, TheFirstTipOpensTheShopThroughTheBuildButtonAndTheShopTipsFollow) {
    g_pTips->ShowTip("BUILD_MENU_1", -1.0f);
    e2e::StepGameScreen(24);  // the tip fades in
    ASSERT_EQ(ActiveTipName(), "BUILD_MENU_1");
    ASSERT_NE(g_pTips->GetShownTip(), nullptr);

    // A click beside the button is swallowed: no shop.
    e2e::ClickAt(500, 300);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_BUILD), nullptr);
    EXPECT_EQ(ActiveTipName(), "BUILD_MENU_1");

    // The build button (13, 657, 93 x 55) under the tip's lit box: the tip presses it.
    e2e::ClickAt(59, 684);
    ASSERT_NE(g_pScene->FindMenu(MENU_TYPE_BUILD), nullptr);
    e2e::StepGameScreen(40);
    EXPECT_EQ(ActiveTipName(), "BUILD_MENU_2");

    // The shop's tips go on with a click each; the fourth puts a building on the pointer.
    for (const char* next : {"BUILD_MENU_3", "BUILD_MENU_4", "BUILD_MENU_5"}) {
        SCOPED_TRACE(next);
        e2e::StepGameScreen(24);
        e2e::ClickAt(500, 300);
        e2e::StepGameScreen(40);
        EXPECT_EQ(ActiveTipName(), next);
    }
    CMap& map = *g_pMap;
    ASSERT_GE(map.Placement.PlacementDesc, 0);

    // The ghost over ground where it cannot stand keeps the step waiting; over a usable spot,
    // with the building paid for, the step is done and the hand of god comes next.
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k)
        if (map.Economy.Resources[k]) map.Economy.Resources[k]->Stock = 500;
    bool refused = false;
    for (int32_t y = 200; y < 560 && !refused; y += 16)
        for (int32_t x = 200; x < 840 && !refused; x += 16) {
            e2e::PointAt(x, y);
            refused = map.Placement.PlacementResult != 1;
        }
    ASSERT_TRUE(refused);
    e2e::StepGameScreen(20);
    EXPECT_EQ(ActiveTipName(), "BUILD_MENU_5");
    // Idle builders enough for the kind, each with an id of its own.
    int32_t builderKind = -1, nextId = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k)
        if (map.UnitReg.Units[k] && map.UnitReg.Units[k]->Id >= nextId) nextId = map.UnitReg.Units[k]->Id + 1;
    for (int32_t k = 0; k < map.UnitReg.UnitDescs.count && builderKind < 0; ++k)
        if (map.UnitReg.UnitDescs[k] && map.UnitReg.UnitDescs[k]->Profession == 0) builderKind = k;
    ASSERT_GE(builderKind, 0);
    for (int32_t n = 0; n < 12; ++n) {
        auto* builder = new CUnit();
        builder->Id = nextId + n;
        builder->DescIndex = builderKind;
        map.UnitReg.AddUnit(builder);
    }
    bool placed = false;
    int32_t placeX = 0, placeY = 0;
    for (int32_t y = 200; y < 560 && !placed; y += 16)
        for (int32_t x = 200; x < 840 && !placed; x += 16) {
            e2e::PointAt(x, y);
            placed = map.Placement.PlacementResult == 1 && ControlsOf(map).IsTutorialStepDone("BUILD_MENU_5", nullptr);
            placeX = x;
            placeY = y;
        }
    ASSERT_TRUE(placed) << "idle builders " << CountIdleWorkers(map);
    // The step waits for the click that puts the building down.
    e2e::StepGameScreen(20);
    EXPECT_EQ(ActiveTipName(), "BUILD_MENU_5");
    e2e::ClickAt(placeX, placeY);
    EXPECT_LT(map.Placement.PlacementDesc, 0) << "the click did not put the building down";
    e2e::StepGameScreen(60);
    ASSERT_EQ(ActiveTipName(), "HAND_OF_GOD_3");

    // The hand button (916, 615, 52 x 53) takes up the hand; then a click with the hand on water,
    // which yields fish, gathers them and completes the step. Resting over the water does not.
    ControlsOf(map).ResetMouseAction();
    e2e::StepGameScreen(24);
    e2e::ClickAt(942, 641);
    e2e::StepGameScreen(40);
    ASSERT_EQ(ActiveTipName(), "HAND_OF_GOD_4");
    EXPECT_EQ(map.Acts.Mode, MouseMode::HandOfGod);
    e2e::StepGameScreen(24);
    bool overWater = false;
    for (int32_t y = 120; y < 600 && !overWater; y += 12)
        for (int32_t x = 60; x < 960 && !overWater; x += 12) {
            e2e::PointAt(x, y);
            overWater = ControlsOf(map).IsTutorialStepDone("HAND_OF_GOD_4", nullptr) == 1;
        }
    ASSERT_TRUE(overWater);
    e2e::StepGameScreen(40);
    EXPECT_EQ(ActiveTipName(), "HAND_OF_GOD_4") << "the step ended before the hand gathered";
    // The store has room for the catch, as at the start of the story.
    CResource* fish = map.Economy.GetResource(0);
    ASSERT_NE(fish, nullptr);
    fish->Stock = std::min(fish->Stock, map.Economy.ResourceCapacity / 2);
    const int32_t fishBefore = fish->Stock;
    e2e::ClickAt(g_pScene->mouseX, g_pScene->mouseY);
    e2e::StepGameScreen(40);
    EXPECT_GT(fish->Stock, fishBefore) << "the click with the hand gathered no fish";
    EXPECT_NE(ActiveTipName(), "HAND_OF_GOD_4");
}

// The hand's step from its tip on: a player who moves the pointer onto the water and clicks at
// once, before a frame has brought the tip's spot along, gathers with that first click. The spot
// follows the pointer, so wherever the click lands it is inside it.
TEST_F(TutorialChainTest, TheHandsFirstClickOnWaterGathersWhenThePointerJumpedThere) {
    CMap& map = *g_pMap;
    g_pTips->ShowTip("HAND_OF_GOD_3", -1.0f);
    e2e::StepGameScreen(40);
    e2e::ClickAt(942, 641);  // the hand button
    e2e::StepGameScreen(40);
    ASSERT_EQ(ActiveTipName(), "HAND_OF_GOD_4");
    // A water cell that yields fish, found from the map and not with the pointer.
    int32_t waterX = -1, waterY = -1;
    for (int32_t y = 120; y < 600 && waterX < 0; y += 12)
        for (int32_t x = 60; x < 880 && waterX < 0; x += 12) {
            const Point2i c = map.Grid.ScreenToCell(x - static_cast<int32_t>(map.Camera.CameraX),
                                                    y - static_cast<int32_t>(map.Camera.CameraY));
            const CMapEllement* cell = map.Grid.GetEllement(c.x, c.y);
            if (cell && IsWaterTerrain(cell->TerrainType) && map.Grid.CollectDeposits(c.x, c.y, nullptr)) {
                waterX = x;
                waterY = y;
            }
        }
    ASSERT_GE(waterX, 0);
    // The pointer rests on dry land far from the water, then jumps there and clicks.
    e2e::PointAt(waterX < 512 ? 800 : 100, 150);
    e2e::StepGameScreen(10);
    CResource* fish = map.Economy.GetResource(0);
    ASSERT_NE(fish, nullptr);
    fish->Stock = 0;
    e2e::ClickAt(waterX, waterY);
    e2e::StepGameScreen(2);
    EXPECT_GT(fish->Stock, 0) << "the first click with the hand gathered no fish";
    e2e::StepGameScreen(40);
    EXPECT_NE(ActiveTipName(), "HAND_OF_GOD_4") << "the click that gathered did not end the step";
}

// A tip's text box, with the frame around it, never lies over a HUD button: not over the hand's
// button that the hand's steps ask for, nor any other, wherever the pointer takes a box that
// follows it.
TEST_F(TutorialChainTest, TipBoxesStayOffTheHudButtons) {
    CMap& map = *g_pMap;
    CMapHud* hud = FindMapHud(map);
    ASSERT_NE(hud, nullptr);
    struct Case {
        const char* tip;
        int32_t pointerX, pointerY;
    };
    const Case cases[] = {
        {"WELCOME_4", 500, 300},
        {"BUILD_MENU_1", 500, 300},
        {"HAND_OF_GOD_3", 500, 300},
        {"HAND_OF_GOD_4", 700, 700},
        {"HAND_OF_GOD_4", 940, 560},
        {"HAND_OF_GOD_4", 300, 650},
        {"MAX_RESOURCE_CAPACITY", 500, 300},
    };
    int32_t buttons = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " at " + std::to_string(c.pointerX) + ", " + std::to_string(c.pointerY));
        g_pTips->Clear();
        g_pTips->ShowTip(c.tip, -1.0f);
        e2e::PointAt(c.pointerX, c.pointerY);
        e2e::StepGameScreen(30);
        const CTipDesc* tip = g_pTips->GetActiveTip();
        ASSERT_NE(tip, nullptr);
        ASSERT_EQ(tip->name, c.tip);
        // The frame reaches 20 pixels past the box, and 18 more over it for a figure.
        const int32_t raise = tip->avatar >= 0 ? 18 : 0;
        const int32_t left = tip->textX - 20, top = tip->textY - 20 - raise;
        const int32_t right = tip->textX + tip->textW + 20, bottom = tip->textY + tip->textH + 20;
        for (int32_t k = 0; k < hud->HudControls.count; ++k) {
            const CControl* b = hud->HudControls[k];
            if (!b || !b->visible || b->width <= 0 || b->height <= 0) continue;
            ++buttons;
            EXPECT_FALSE(left < b->x + b->width && b->x < right && top < b->y + b->height && b->y < bottom)
                << "the box " << left << ", " << top << " to " << right << ", " << bottom << " covers the button at "
                << b->x << ", " << b->y << " (" << b->width << " x " << b->height << ")";
        }
    }
    EXPECT_GT(buttons, 0);
    g_pTips->Clear();
}

}  // namespace
