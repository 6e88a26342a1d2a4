#pragma once
#include <cstdint>

#include "world/map_controls_hooks.h"

class CMap;

// The player's controls over one world: the HUD, the pointer and the mouse acts on the map.
class CMapControls : public CMapControlsHooks {
public:
    explicit CMapControls(CMap& map) : map_(map) {}

    // The press, release and pointer handlers (map_press.cpp, map_release.cpp, map_pointer_move.cpp).
    int32_t OnInput(int32_t code, int32_t position) override;
    int32_t OnMouseButtonUp(int32_t code, int32_t position) override;
    int32_t OnMouseMove(int32_t code, int32_t position) override;
    void DecideHover(int32_t hoveredUnitId) override;
    void ShowResourceTab() override;

private:
    CMap& map_;
};

// Every world from now on (and the current one on its next use) gets its CMapControls.
void InstallMapControls();
