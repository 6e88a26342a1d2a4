#pragma once
#include <cstdint>

class CControl;
class CMap;

// The world's way to the HUD's controls through its controls (world/map_controls_hooks.h): null
// outside the lists, and always null for a world without controls.
// The control at a position of the HUD list.
CControl* MapHudControl(CMap& map, int32_t index);
// The hint panels' button at an index (0 the close button).
CControl* MapHintButton(CMap& map, int32_t index);
// Moves a panel of the map off the HUD's pieces it would lie under; a world without controls
// leaves it where it is.
void MapKeepClearOfHud(CMap& map, int32_t width, int32_t height, int32_t* x, int32_t* y);

// Unlocks the HUD buttons the state has earned, with fireworks and tips when announced, and
// marks the tool in use (map_hud_unlocks.cpp).
void UpdateHudUnlocks(CMap& map, int32_t announce);
