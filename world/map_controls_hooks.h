#pragma once
#include <cstdint>
#include <memory>

class CControl;
class CMap;

// What the world asks of the player's controls over it: the HUD, the pointer and the mouse acts.
// The interaction layer derives from it and installs the maker (CMap::ControlsMaker()); each world
// makes its controls through it on first use. A world without a maker has no HUD and takes no
// input.
class CMapControlsHooks {
public:
    virtual ~CMapControlsHooks() = default;

    // The input the scene passes on to the world (CMap::OnInput and the others); 1 when consumed.
    virtual int32_t OnInput(int32_t code, int32_t position) = 0;
    virtual int32_t OnMouseButtonUp(int32_t code, int32_t position) = 0;
    virtual int32_t OnMouseMove(int32_t code, int32_t position) = 0;
    // The end of the map view's frame: what the pointer is over and what the mouse act would act
    // on; hoveredUnitId is the villager hovered before this frame.
    virtual void DecideHover(int32_t hoveredUnitId) = 0;
    // Presses the HUD's resource tab.
    virtual void ShowResourceTab() = 0;

    // --- The HUD (interaction/map_hud.h) ---
    // The control at a position of the HUD list, and the hint panels' button at an index; null
    // outside the lists.
    virtual CControl* HudControl(int32_t index) = 0;
    virtual CControl* HintButton(int32_t index) = 0;
    // Deletes the HUD controls and hint buttons, then builds them again.
    virtual void RebuildHud() = 0;
    // Deletes them.
    virtual void ClearHud() = 0;
    // Every HUD control and hint button takes its step of dt seconds.
    virtual void UpdateHud(float dt) = 0;
    // The map view's HUD steps: the frame pictures and numbers under the controls; the controls
    // with the resource bar over them; the controls' hints.
    virtual void DrawHudFrame(float alpha) = 0;
    virtual void DrawHudControls(float alpha) = 0;
    virtual void DrawHudHints(float alpha) = 0;
};

using MapControlsMaker = std::unique_ptr<CMapControlsHooks> (*)(CMap& map);
