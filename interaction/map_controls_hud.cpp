// What the world asks of the HUD, handed to the controls' CMapHud.
#include "interaction/map_controls.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_target_way.h"

CControl* CMapControls::HudControl(int32_t index) { return hud_.GetControl(index); }

CControl* CMapControls::HintButton(int32_t index) { return hud_.GetHintButton(index); }

// A second build replaces the first.
void CMapControls::RebuildHud() { hud_.CreateInterface(); }

void CMapControls::ClearHud() { hud_.Clear(); }

void CMapControls::UpdateHud(float dt) {
    RetestPlacement();
    hud_.Update(dt);
}

// The pointers toward the givers and the running quests' places out of view lie on the map, under
// its labels and panels and under the HUD.
void CMapControls::DrawQuestWays(float alpha) {
    DrawGiverPointers(map_, alpha);
    DrawTargetPointers(map_, alpha);
}

void CMapControls::DrawHudFrame(float alpha) { hud_.DrawInterface(alpha); }

void CMapControls::DrawHudControls(float alpha) { hud_.DrawControls(alpha); }

void CMapControls::DrawHudHints(float alpha) { hud_.DrawHints(alpha); }

void CMapControls::KeepClearOfHud(int32_t width, int32_t height, int32_t* x, int32_t* y) {
    hud_.KeepClearOf(width, height, x, y);
}
