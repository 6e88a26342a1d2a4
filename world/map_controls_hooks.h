#pragma once
#include <cstdint>
#include <memory>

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
};

using MapControlsMaker = std::unique_ptr<CMapControlsHooks> (*)(CMap& map);
