#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/tarray.h"
#include "game/controls/control.h"
#include "game/effects/floating_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/hud_actions.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_hint_area.h"
#include "world/map_warnings.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {

// The demo start level drawn by the map view through OpenGL, with the HUD's acts at work.
class PlacementAndUpgradeScreenTest : public DemoLevelTest {
protected:
    PlacementAndUpgradeScreenTest() : DemoLevelTest(u"placement and upgrade") {}
    static void DrawFrame() {
        g_pScene->undrawnTime = 0.0f;
        e2e::DrawMapFrame(e2e::kBlackGround);
    }
};

// A finished workshop selected with its upgrade open: the hint of the panel's upgrade button
// shows the next level's builders and cost over what the level brings.
TEST_F(PlacementAndUpgradeScreenTest, TheUpgradeButtonOfASelectedBuildingShowsWhatTheNextLevelCosts) {
    CMap& map = *g_pMap;
    if (CScience* science = map.Research.FindScience(7)) science->Progress = science->PointsCost;
    map.Update(0.0f);               // the counts of buildings
    map.Economy.UnitCapacity = 20;  // room for the next level's workers
    CBuilding* building = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !building; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->IsBuilt() && b->GetType() == 8 && b->CanUpgrade()) building = b;
    }
    ASSERT_NE(building, nullptr);
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*building).AnchorX);
    map.Camera.CameraY = std::round(600.0f - CBuildingTestAccess(*building).AnchorY);
    building->IsSelected = 1;
    ASSERT_GT(FindMapHud(map)->HintButtons.count, 3);
    CControl* upgrade = FindMapHud(map)->HintButtons[3];
    upgrade->hintAlpha = 1.0f;
    upgrade->hoverTime = upgrade->hintDelay;
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 20;
    DrawFrame();
    EXPECT_EQ(upgrade->visible, 1);
    EXPECT_NE(g_pScene->GetText(map.Records.GetInterfaceSprite(InterfaceEntry::UpgradeButtonHint)),
              nullptr);  // "UPGRADE_BUTTON_HINT_TEXT"
    EXPECT_TRUE(e2e::FrameMatchesGolden("upgrade_hint"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// The wooden road's tool chosen on the HUD: the road piece follows the pointer as a green ghost
// on the grass, its cost beside the pointer.
TEST_F(PlacementAndUpgradeScreenTest, ARoadToolShowsTheGhostOfItsPieceAndItsCost) {
    CMap& map = *g_pMap;
    const Vector2f spot = map.Grid.CellToScreen(12, 26);
    map.Camera.CameraX = std::round(512.0f - spot.x);
    map.Camera.CameraY = std::round(384.0f - spot.y);
    g_pScene->mouseX = 512;
    g_pScene->mouseY = 384;
    OnRoadButton2(nullptr);
    EXPECT_EQ(map.Acts.RoadTool, 1);
    ASSERT_GE(map.Placement.PlacementDesc, 0);
    EXPECT_EQ(map.Placement.PlacementResult, 1);
    DrawFrame();
    EXPECT_EQ(map.Placement.PreviewDrawn, 1);
    EXPECT_NE(g_pScene->GetText(map.Records.GetInterfaceSprite(InterfaceEntry::BuildButtonHint)),
              nullptr);  // "BUILD_HINT_TEXT"
    EXPECT_TRUE(e2e::FrameMatchesGolden("road_ghost"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
    // The tip that teaches the hand is in the demo's tips.
    g_pTips->ShowTip("HAND_OF_GOD_3", 0.0f);
    ASSERT_NE(g_pTips->GetActiveTip(), nullptr);
    EXPECT_EQ(g_pTips->GetActiveTip()->name, "HAND_OF_GOD_3");
    g_pTips->Clear();
}

// A damaged woodcutter's lodge selected, the hint of its repair button up with the costs, and the
// hand of god over and around the panel: the hand's hint beside the pointer never hides the panel
// or its costs, wherever the pointer is.
TEST_F(PlacementAndUpgradeScreenTest, TheHandsHintLeavesAnOpenPanelAndItsCostsInSight) {
    CMap& map = *g_pMap;
    map.Update(0.0f);
    CBuilding* building = FirstBuiltOfType(map, 8);
    ASSERT_NE(building, nullptr);
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*building).AnchorX);
    map.Camera.CameraY = std::round(600.0f - CBuildingTestAccess(*building).AnchorY);
    CBuildingTestAccess(*building).Damaged = 1;
    building->IsSelected = 1;
    map.Acts.Mode = MouseMode::HandOfGod;
    CControl* repair = FindMapHud(map)->HintButtons[3];
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 20;
    DrawFrame();  // the panel lays its buttons out
    ASSERT_EQ(repair->visible, 1);
    const int32_t cx = repair->x + repair->width / 2, cy = repair->y + repair->height / 2;
    // Over the panel beside the button, at its edges, and just outside it.
    const int32_t offsets[][2] = {{-60, -30}, {60, -30}, {-60, 20}, {60, 20}, {0, -60},
                                  {-90, 0},   {90, 0},   {-30, 50}, {30, 50}, {110, 40}};
    int32_t shown = 0;
    for (const auto& o : offsets) {
        SCOPED_TRACE(std::to_string(o[0]) + ", " + std::to_string(o[1]));
        repair->hintAlpha = 1.0f;
        repair->hoverTime = repair->hintDelay;
        g_pScene->mouseX = cx + o[0];
        g_pScene->mouseY = cy + o[1];
        DrawFrame();  // the first frame finds what the hand is over, the second draws its hint
        DrawFrame();
        ASSERT_GE(map.HintArea.PanelCount, 2) << "the panel and the repair costs";
        const MapHintArea::Rect& hint = map.HintArea.PointerHint;
        if (hint.right <= hint.left) continue;
        ++shown;
        EXPECT_FALSE(map.HintArea.CoversPanel(hint))
            << "the hand's hint at " << hint.left << ", " << hint.top << " to " << hint.right << ", " << hint.bottom;
    }
    EXPECT_GT(shown, 3) << "the hand's hint did not show";
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// A damaged lodge selected with its repair costs up, its camera set so that the panel stands near
// the HUD's top row as well as lower down: a refusal from the panel ("No free builder" at the repair
// button, or at any point of the panel) rises beside the panels, never over their lines.
TEST_F(PlacementAndUpgradeScreenTest, ARefusalFromAPanelRisesBesideIt) {
    CMap& map = *g_pMap;
    map.Update(0.0f);
    CBuilding* building = FirstBuiltOfType(map, 8);
    ASSERT_NE(building, nullptr);
    CBuildingTestAccess(*building).Damaged = 1;
    building->IsSelected = 1;
    CControl* repair = FindMapHud(map)->HintButtons[3];
    for (const float anchorY : {600.0f, 330.0f}) {
        map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*building).AnchorX);
        map.Camera.CameraY = std::round(anchorY - CBuildingTestAccess(*building).AnchorY);
        repair->hintAlpha = 1.0f;
        repair->hoverTime = repair->hintDelay;
        g_pScene->mouseX = repair->x + repair->width / 2;
        g_pScene->mouseY = repair->y + repair->height / 2;
        DrawFrame();  // the panel lays its buttons out and notes itself and its costs
        DrawFrame();
        ASSERT_EQ(repair->visible, 1);
        ASSERT_GE(map.HintArea.PanelCount, 2) << "the panel and the repair costs";
        const MapHintArea::Rect panel = map.HintArea.Panels[0];
        const int32_t points[][2] = {{repair->x + repair->width / 2, repair->y + repair->height / 2},
                                     {(panel.left + panel.right) / 2, panel.top + 20},
                                     {panel.left + 5, panel.bottom - 5},
                                     {panel.right - 5, (panel.top + panel.bottom) / 2}};
        for (const auto& p : points) {
            SCOPED_TRACE("panel for " + std::to_string(anchorY) + ", refusal at " + std::to_string(p[0]) + ", " +
                         std::to_string(p[1]));
            DeleteAllAndClear(map.EffectLists.ScreenEffects);
            ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoBuilderMessage, p[0], p[1]);
            ASSERT_EQ(map.EffectLists.ScreenEffects.count, 1);
            auto* text = dynamic_cast<CTextEffect*>(map.EffectLists.ScreenEffects[0]);
            ASSERT_NE(text, nullptr);
            ASSERT_GT(text->Width(), 0.0f);
            // Its whole way up, from where it starts to where it fades.
            const float rise = (kEffectRiseSpeed + kEffectRiseRandom) * text->life;
            const MapHintArea::Rect path{static_cast<int32_t>(text->x - text->Width() / 2.0f),
                                         static_cast<int32_t>(text->y - text->Height() / 2.0f - rise),
                                         static_cast<int32_t>(text->x + text->Width() / 2.0f) + 1,
                                         static_cast<int32_t>(text->y + text->Height() / 2.0f) + 1};
            EXPECT_FALSE(map.HintArea.CoversPanel(path)) << "the refusal rises through " << path.left << ", "
                                                         << path.top << " to " << path.right << ", " << path.bottom;
            EXPECT_EQ(text->y, static_cast<float>(p[1])) << "it starts at the pointer's height";

            // The missing resources of an upgrade or repair, a row of icons under a title.
            DeleteAllAndClear(map.EffectLists.ScreenEffects);
            TArray<CResource*> missing;
            missing.Add(new CResource(0));
            missing[0]->Stock = 12;
            ShowNoResourceMessage(map.EffectLists, map.Records, p[0], p[1], &missing, 1.0f);
            DeleteAllAndClear(missing);
            ASSERT_EQ(map.EffectLists.ScreenEffects.count, 1);
            auto* row = dynamic_cast<CResourceEffectText*>(map.EffectLists.ScreenEffects[0]);
            ASSERT_NE(row, nullptr);
            const float half = -row->titleOffsetX, rowRise = (kEffectRiseSpeed + kEffectRiseRandom) * row->life;
            const MapHintArea::Rect rowPath{
                static_cast<int32_t>(row->x - half), static_cast<int32_t>(row->y - 14.0f - rowRise),
                static_cast<int32_t>(row->x + half) + 1, static_cast<int32_t>(row->y + 14.0f)};
            EXPECT_GT(half, 20.0f);
            EXPECT_FALSE(map.HintArea.CoversPanel(rowPath))
                << "the missing resources rise through " << rowPath.left << ", " << rowPath.top << " to "
                << rowPath.right << ", " << rowPath.bottom;
        }
    }
    DeleteAllAndClear(map.EffectLists.ScreenEffects);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
