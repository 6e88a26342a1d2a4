// What the tutorial tips ask of the world: whether a click inside a tip's zone is the one its step
// waits for (the world performs it, since the tip swallowed the input before the HUD saw it),
// whether the step's condition holds, and the pause menu that every step lets through. Tips are
// known by their exact names.
#include <cstring>
#include <initializer_list>

#include "engine/core/value_types.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "interaction/map_input.h"
#include "settlement/buildings/building.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"
#include "world/paths/world_queries.h"
#include "world/records/hit_test_desc.h"
#include "world/records/resource.h"

namespace {

bool TutorialNameIs(const char* tipName, const char* known) { return std::strcmp(tipName, known) == 0; }

bool TutorialNameIsAny(const char* tipName, std::initializer_list<const char*> known) {
    for (const char* k : known)
        if (TutorialNameIs(tipName, k)) return true;
    return false;
}

// The press goes to a hint-panel button when the panel holds that many buttons.
int32_t TutorialPressHintButton(CMap& map, int32_t index, int32_t code, int32_t position) {
    CControl* button = MapHintButton(map, index);
    return button ? button->OnPress(code, position) : 0;
}

// The release over the tip's building selects it as a click on the map would.
int32_t TutorialSelectTarget(CMap& map, int32_t release, int32_t position, CBuilding* target) {
    if (!release || !target) return 0;
    const int32_t x = map_input::PointerX(position), y = map_input::PointerY(position);
    const float mapX = static_cast<float>(x) - map.Camera.CameraX, mapY = static_cast<float>(y) - map.Camera.CameraY;
    CHitTestDesc hit;
    if (!HitTest(map, static_cast<int32_t>(mapX), static_cast<int32_t>(mapY), &hit) || hit.kind != 1 ||
        hit.object != target)
        return 0;
    map.ClearSelection();
    target->IsHovered = 1;
    target->PinTooltipAt(RoundToInt(mapX), RoundToInt(mapY));
    target->IsSelected = 1;
    target->PlaySelectSound(x, y);
    return 1;
}

// The hand would gather kind 0 from the cell it points at.
bool TutorialHandGathersKind0(CMap& map) {
    if (map.Acts.Mode != MouseMode::HandOfGod || map.Acts.Hand() != HandAct::GatherDeposits) return false;
    TArray<CResource*> gains;
    ControlsOf(map).GetActionCost(&gains);
    bool found = false;
    for (int32_t k = 0; k < gains.count; ++k) {
        if (gains[k] && gains[k]->Kind == 0) found = true;
        delete gains[k];
    }
    gains.Free();
    return found;
}

}  // namespace

int32_t CMapControls::IsTutorialClick(const char* tipName, int32_t release, int32_t code, int32_t position,
                                      CBuilding* target) {
    if (!tipName || !*tipName) return 0;
    if (TutorialNameIs(tipName, "BUILD_MENU_1")) {
        // Before the HUD is built, or after the world was cleared, there is no build button.
        CControl* build = MapHudControl(map_, 0);
        return build ? build->OnPress(code, position) : 0;
    }
    if (TutorialNameIsAny(tipName, {"UPGRADE_2", "DAMAGE_2"})) return TutorialPressHintButton(map_, 3, code, position);
    if (TutorialNameIs(tipName, "FIRE_2")) return TutorialPressHintButton(map_, 4, code, position);
    if (TutorialNameIs(tipName, "JUNK_REMOVE_4")) return TutorialPressHintButton(map_, 5, code, position);
    if (TutorialNameIsAny(tipName, {"UPGRADE_1", "FIRE_1", "DAMAGE_1", "OBELISK_1", "JUNK_REMOVE_3"}))
        return TutorialSelectTarget(map_, release, position, target);
    return 0;
}

int32_t CMapControls::IsTutorialStepDone(const char* tipName, CBuilding* target) {
    if (!tipName || !*tipName) return 1;
    if (TutorialNameIs(tipName, "BUILD_MENU_1")) return g_pScene && g_pScene->FindMenu(MENU_TYPE_BUILD) ? 1 : 0;
    if (TutorialNameIs(tipName, "BUILD_MENU_5"))
        return map_.Placement.PlacementDesc >= 0 &&
                       CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, map_.Placement.PlacementDesc,
                                        map_.Placement.PlacementCol, map_.Placement.PlacementRow,
                                        map_.Placement.PlacementWidth, map_.Placement.PlacementHeight) == 1 &&
                       TutorialSpotAllowed(map_.Placement.PlacementCol, map_.Placement.PlacementRow) &&
                       CanAffordBuildingLevel(map_, map_.Placement.PlacementDesc, 0, 1.0f)
                   ? 1
                   : 0;
    if (TutorialNameIs(tipName, "HAND_OF_GOD_4")) return TutorialHandGathersKind0(map_) ? 1 : 0;
    if (TutorialNameIsAny(tipName, {"FIRE_1", "DAMAGE_1", "UPGRADE_1", "OBELISK_1", "JUNK_REMOVE_3"}))
        return target && target->IsSelected ? 1 : 0;
    if (TutorialNameIsAny(tipName, {"UPGRADE_2", "JUNK_REMOVE_4"})) return target && !target->IsBuilt() ? 1 : 0;
    return 1;
}

int32_t CMapControls::OpenPauseMenuFor(int32_t code, int32_t position) {
    if (code == map_input::kEscape) return OnMenuButton(nullptr);
    if (code != map_input::kLeftButton) return 0;
    for (int32_t k = 0; k < hud_.HudControls.count; ++k) {
        CControl* button = hud_.HudControls[k];
        // The button acts through its own press: its sound, then the menu.
        if (button && button->onPress == OnMenuButton) return button->OnPress(code, position) ? 1 : 0;
    }
    return 0;
}
