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

// Unlocks the HUD buttons the state has earned, with fireworks and tips when announced, and
// marks the tool in use (map_hud_unlocks.cpp).
void UpdateHudUnlocks(CMap& map, int32_t announce);
