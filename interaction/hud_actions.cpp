// The HUD buttons' press actions: the mouse-mode toggles, the road tools, the pause menu and the
// two collection screens. Each first drops what the pointer was doing.
#include "interaction/hud_actions.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/map_controls.h"
#include "world/map_access.h"
#include "world/map_acts.h"
#include "world/map_buildings.h"

namespace {
// While this tip teaches the hand of god its button cannot switch the hand off.
constexpr const char* kHudHandTip = "HAND_OF_GOD_3";

void HudActionTargetsOff(MapActs& acts) {
    acts.HandOfGodAction = -1;
    acts.ActionTargetId = -1;
    acts.ActionCellCol = -1;
    acts.ActionCellRow = -1;
}

// The mode, or none when the button of the mode that is on is pressed again.
int32_t ToggleHudMode(MouseMode mode) {
    if (!g_pMap) return 1;
    ClearHudAct();
    WorldActs().Mode = WorldActs().Mode == mode ? MouseMode::None : mode;
    return 1;
}

bool HudHandTipShown() {
    const CTipDesc* tip = g_pTips ? g_pTips->GetActiveTip() : nullptr;
    return tip && tip->name == kHudHandTip;
}

// A road tool chosen again goes off; another one starts laying the first kind of its road.
int32_t ChooseHudRoadTool(int32_t tool, int32_t typeCode) {
    if (!g_pMap) return 1;
    MapActs& acts = WorldActs();
    ControlsOf(*g_pMap).ResetMouseAction();
    acts.Mode = MouseMode::None;
    if (acts.RoadTool == tool) {
        acts.RoadTool = -1;
    } else {
        acts.RoadTool = tool;
        ControlsOf(*g_pMap).StartPlacement(WorldBuildingReg().FindBuildingDescByType(typeCode));
    }
    HudActionTargetsOff(acts);
    return 1;
}

// A front-end screen over the game, the mouse mode off.
int32_t OpenHudScreen(HudScreen screen) {
    ClearHudAct();
    if (g_pMap) WorldActs().Mode = MouseMode::None;
    if (HudScreens().open) HudScreens().open(screen);
    return 1;
}
}  // namespace

HudScreenHooks& HudScreens() {
    static HudScreenHooks hooks;
    return hooks;
}

void ClearHudAct() {
    if (!g_pMap) return;
    ControlsOf(*g_pMap).ResetMouseAction();
    WorldActs().RoadTool = -1;
    HudActionTargetsOff(WorldActs());
}

int32_t OnHandOfGodButton(CControl*) {
    if (!g_pMap) return 1;
    ClearHudAct();
    WorldActs().Mode =
        WorldActs().Mode == MouseMode::HandOfGod && !HudHandTipShown() ? MouseMode::None : MouseMode::HandOfGod;
    return 1;
}

int32_t OnMoveButton(CControl*) { return ToggleHudMode(MouseMode::Move); }
int32_t OnDestroyButton(CControl*) { return ToggleHudMode(MouseMode::Destroy); }
int32_t OnSpellButton(CControl*) { return ToggleHudMode(MouseMode::Spell); }

int32_t OnMenuButton(CControl*) { return OpenHudScreen(HudScreen::kGameMenu); }
int32_t OnArtifactsButton(CControl*) { return OpenHudScreen(HudScreen::kArtifacts); }
int32_t OnAchievementsButton(CControl*) { return OpenHudScreen(HudScreen::kAchievements); }

int32_t OnRoadButton1(CControl*) { return ChooseHudRoadTool(0, 34); }
int32_t OnRoadButton2(CControl*) { return ChooseHudRoadTool(1, 33); }
int32_t OnRoadButton3(CControl*) { return ChooseHudRoadTool(2, 35); }

int32_t OnRoadRemoveButton(CControl*) {
    if (!g_pMap) return 1;
    MapActs& acts = WorldActs();
    ControlsOf(*g_pMap).ResetMouseAction();
    acts.Mode = MouseMode::None;
    acts.RoadTool = acts.RoadTool == 3 ? -1 : 3;
    HudActionTargetsOff(acts);
    return 1;
}
