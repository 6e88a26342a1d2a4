#include "world/map_hud_controls.h"

#include "world/map.h"

CControl* MapHudControl(CMap& map, int32_t index) {
    CMapControlsHooks* controls = map.Controls();
    return controls ? controls->HudControl(index) : nullptr;
}

CControl* MapHintButton(CMap& map, int32_t index) {
    CMapControlsHooks* controls = map.Controls();
    return controls ? controls->HintButton(index) : nullptr;
}
