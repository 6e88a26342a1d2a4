/*
 * Passes each request on to the map's controls, fetched anew and tested for null at every call;
 * without them a lookup gives null and a panel stays put.
 */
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

void MapKeepClearOfHud(CMap& map, int32_t width, int32_t height, int32_t* x, int32_t* y) {
    if (CMapControlsHooks* controls = map.Controls()) controls->KeepClearOfHud(width, height, x, y);
}
