// Stand-ins until the HUD's button actions land: a press does nothing, but for the road tools,
// which choose their tool and start placing the first road kind it lays. The menu button has a
// stand-in of its own (interaction/menu_button_placeholder.cpp); the build button is real
// (interaction/hud_build_button.cpp).
#include "interaction/hud_actions.h"

#include "world/map.h"

namespace {
int32_t ChooseRoadToolStandIn(int32_t tool, int32_t typeCode) {
    if (!g_pMap) return 1;
    g_pMap->RoadTool = tool;
    g_pMap->StartPlacement(g_pMap->FindBuildingDescByType(typeCode));
    return 1;
}
}  // namespace

int32_t OnHandOfGodButton(CControl*) { return 1; }
int32_t OnMoveButton(CControl*) { return 1; }
int32_t OnDestroyButton(CControl*) { return 1; }
int32_t OnSpellButton(CControl*) { return 1; }
int32_t OnArtifactsButton(CControl*) { return 1; }
int32_t OnAchievementsButton(CControl*) { return 1; }
int32_t OnRoadButton1(CControl*) { return ChooseRoadToolStandIn(0, 34); }
int32_t OnRoadButton2(CControl*) { return ChooseRoadToolStandIn(1, 33); }
int32_t OnRoadButton3(CControl*) { return ChooseRoadToolStandIn(2, 35); }
int32_t OnRoadRemoveButton(CControl*) { return 1; }
