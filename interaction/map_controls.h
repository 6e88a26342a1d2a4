#pragma once
#include <cstdint>

#include "interaction/map_hud.h"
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

    // The HUD's hooks (map_controls_hud.cpp).
    CControl* HudControl(int32_t index) override;
    CControl* HintButton(int32_t index) override;
    void RebuildHud() override;
    void ClearHud() override;
    void UpdateHud(float dt) override;
    void DrawHudFrame(float alpha) override;
    void DrawHudControls(float alpha) override;
    void DrawHudHints(float alpha) override;
    CMapHud& Hud() { return hud_; }

private:
    CMap& map_;
    CMapHud hud_{map_};
};

// Every world from now on (and the current one on its next use) gets its CMapControls.
void InstallMapControls();
