/*
 * Makes a CMapControls for a world through the maker that InstallMapControls registers, finds it
 * again by cast, and passes hover decisions and the resource tab's press on to their handlers.
 */
#include "interaction/map_controls.h"

#include <cassert>

#include "game/controls/control.h"
#include "interaction/hud_tabs.h"
#include "interaction/map_hover.h"
#include "world/map.h"

namespace {
// The resource tab's place in the HUD list.
constexpr int32_t kControlsResourceTab = 7;

std::unique_ptr<CMapControlsHooks> MakeMapControls(CMap& map) { return std::make_unique<CMapControls>(map); }
}  // namespace

void CMapControls::DecideHover(int32_t hoveredUnitId) { DecideMapHover(map_, hoveredUnitId); }

// The callback itself accepts a null control, so no check is needed here.
void CMapControls::ShowResourceTab() { OnHudTabButton(hud_.GetControl(kControlsResourceTab)); }

CMapControls* FindMapControls(CMap& map) { return dynamic_cast<CMapControls*>(map.Controls()); }

CMapControls& ControlsOf(CMap& map) {
    CMapControls* controls = FindMapControls(map);
    assert(controls);
    return *controls;
}

void InstallMapControls() { CMap::ControlsMaker() = MakeMapControls; }
