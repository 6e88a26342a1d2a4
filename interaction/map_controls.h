#pragma once
#include <cstdint>

#include "world/map_controls_hooks.h"

class CMap;

// The player's controls over one world: the HUD, the pointer and the mouse acts on the map.
class CMapControls : public CMapControlsHooks {
public:
    explicit CMapControls(CMap& map) : map_(map) {}

    void DecideHover(int32_t hoveredUnitId) override;
    void ShowResourceTab() override;

private:
    CMap& map_;
};

// Every world from now on (and the current one on its next use) gets its CMapControls.
void InstallMapControls();
