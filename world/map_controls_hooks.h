#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/tarray.h"

class CControl;
class CMap;
class CBuilding;
class CResource;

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

    // --- The pointer's acts the world draws, prices and resets ---
    // The mana price of the act the mouse mode would perform on its target, in whole points. With
    // a list (emptied first), the two gathering acts append what they would give as new items the
    // caller deletes.
    virtual int32_t GetActionCost(TArray<CResource*>* gains) = 0;
    // Drops what the pointer carries or places: the drag, the placement and the villager in hand.
    virtual void ResetMouseAction() = 0;
    // Forgets the villager pressed and the one under the pointer (the description reset).
    virtual void ResetUnitMarks() = 0;
    // The same, and where the last left press was (the level clear).
    virtual void ResetPointerMarks() = 0;
    // The cursor's kind for the mouse mode and the act under the pointer, and beside the pointer
    // the act's name and price, in a frame at the map's alpha.
    virtual void UpdateCursorHint(float alpha) = 0;
    // The footprint and pictures of what is placed or carried, tinted by the test of the spot and,
    // for a new building, its cost; drawn once a frame.
    virtual void DrawPlacementPreview(float alpha) = 0;
    // While the tutorial's placement step is up: the spots in view where the building on the
    // pointer can stand, drawn on the ground.
    virtual void DrawPlacementSpots(float alpha) = 0;

    // --- What the tutorial tips ask of the player's controls ---
    // 1 when the click (release 0 for a press, 1 for a release) is the one the tip's step asks for.
    virtual int32_t IsTutorialClick(const char* tipName, int32_t release, int32_t code, int32_t position,
                                    CBuilding* target) = 0;
    // 1 when the condition for the tip's step holds.
    virtual int32_t IsTutorialStepDone(const char* tipName, CBuilding* target) = 0;
    // Opens the pause menu for Esc or a left press on the HUD's Menu button, which no tip holds
    // back; 1 when it did, 0 for any other press.
    virtual int32_t OpenPauseMenuFor(int32_t code, int32_t position) = 0;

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
    // The marks over the running quests' places in view and the pointers toward the givers and
    // places out of it, drawn under the labels and panels of the map, which read whole over them.
    virtual void DrawQuestWays(float alpha) = 0;
    // The map view's HUD steps: the frame pictures and numbers under the controls; the controls
    // with the resource bar over them; the controls' hints.
    virtual void DrawHudFrame(float alpha) = 0;
    virtual void DrawHudControls(float alpha) = 0;
    virtual void DrawHudHints(float alpha) = 0;
    // Moves a panel of the map (screen position, size) off the HUD's pieces it would lie under:
    // below those of the top, above those of the bottom, so that its title always shows.
    virtual void KeepClearOfHud(int32_t width, int32_t height, int32_t* x, int32_t* y) = 0;
};

using MapControlsMaker = std::unique_ptr<CMapControlsHooks> (*)(CMap& map);
