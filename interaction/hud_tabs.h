#pragma once
#include <cstdint>

class CControl;

// The press callback of the two HUD tabs: tag 0 shows the statistics page, 1 the resource slots.
// Always 1.
int32_t OnHudTabButton(CControl* control);
