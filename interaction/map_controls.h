#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "interaction/map_hud.h"
#include "world/map_controls_hooks.h"

class CMap;

// Draws the ground picture of one cell again with the given render word and colour: the tint of
// the placement preview and of the spots the tutorial shows (placement_preview.cpp).
void DrawCellGroundTinted(const CMap& map, int32_t col, int32_t row, uint32_t word, uint32_t colour);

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

    // The acts the world asks for (world/map_controls_hooks.h): map_action_cost.cpp,
    // map_release.cpp, map_cursor_hint.cpp, placement_preview.cpp, map_tutorial_hooks.cpp.
    int32_t GetActionCost(TArray<CResource*>* gains) override;
    void ResetMouseAction() override;
    void ResetUnitMarks() override;
    void ResetPointerMarks() override;
    void UpdateCursorHint(float alpha) override;
    void DrawPlacementPreview(float alpha) override;
    void DrawPlacementSpots(float alpha) override;
    int32_t IsTutorialClick(const char* tipName, int32_t release, int32_t code, int32_t position,
                            CBuilding* target) override;
    int32_t IsTutorialStepDone(const char* tipName, CBuilding* target) override;
    int32_t OpenPauseMenuFor(int32_t code, int32_t position) override;

    // --- Placement and the villager in hand (map_placement_release.cpp, map_unit_drop.cpp) ---
    // Placement of a building kind starts under the pointer: the footprint follows it and a left
    // release puts it down.
    void StartPlacement(int32_t descIndex);
    // The footprint under a map position (centred for type code 9 unless told not to), its test
    // and its tags.
    void MovePlacement(int32_t mapX, int32_t mapY, int32_t centre);
    void ClearPlacementTags();
    // Once a frame while a placement is under way the footprint is tested again where it stands:
    // the world may have changed under a still pointer (a tree grown, a road piece laid, a building
    // put up), and the ghost shows what a click there would get.
    void RetestPlacement();
    // The two steps a left release in placement mode or with a villager in the hand takes.
    void ReleasePlacement(int32_t x, int32_t y);
    void DropDraggedUnit(int32_t x, int32_t y);

    // --- Scrolling by dragging (map_pointer_move.cpp) ---
    // Moves the camera by a pointer step and gives the view its fling.
    void ScrollStep(float dx, float dy);
    // A left release ends the drag-scroll: the last pointer step once more unless the camera glides.
    void EndDragScroll();

    // --- The mouse acts (map_mouse_action.cpp, map_hand_of_god.cpp) ---
    // The act of the mouse mode on the target the release or the pointer left: take up, demolish,
    // the hand's sub-action or the spell, each paid first.
    void ApplyMouseAction();

    // The HUD's hooks (map_controls_hud.cpp).
    CControl* HudControl(int32_t index) override;
    CControl* HintButton(int32_t index) override;
    void RebuildHud() override;
    void ClearHud() override;
    void UpdateHud(float dt) override;
    void DrawQuestWays(float alpha) override;
    void DrawHudFrame(float alpha) override;
    void DrawHudControls(float alpha) override;
    void DrawHudHints(float alpha) override;
    void KeepClearOfHud(int32_t width, int32_t height, int32_t* x, int32_t* y) override;
    CMapHud& Hud() { return hud_; }

    // --- The pointer's marks (map_press.cpp, map_pointer_move.cpp, map_release.cpp) ---
    // Where the last left press on the map was: a drag-scroll starts once the pointer leaves it.
    int32_t DragStartX = 0;
    int32_t DragStartY = 0;
    // The villager under the last left press (-1: none) and where it was pressed: it is taken up
    // once the pointer leaves that spot.
    int32_t UnitPressX = -1;
    int32_t UnitPressY = -1;
    int32_t PressedUnitId = -1;
    // The villager the pointer's last movement came to rest on (-1: anything else), and that
    // villager at the last left press: the hand's click favours a building over a villager that
    // has since walked under the pointer.
    int32_t PointedUnitId = -1;
    int32_t PressPointedUnitId = -1;
    // The anchor cells of the spots the tutorial's placement step showed at the last drawn frame.
    // With ShownSpotsKeepLinks set they are the spots in view where the city hall keeps the road
    // links of the village's buildings, and the step's building stands nowhere else
    // (placement_spots.cpp); without it, every spot in view where the building fits.
    TArray<Point2i> ShownPlacementSpots;
    bool ShownSpotsKeepLinks = false;
    // Whether the building on the pointer may go down at the cell as far as the tutorial's
    // placement step is concerned: always, unless the step shows only the spots that keep the
    // links and the cell is not one of them.
    bool TutorialSpotAllowed(int32_t col, int32_t row) const;
    // Where the tutorial's placement step puts the building's anchor for a pointer over the cell:
    // the cell itself when it anchors a shown spot or the step shows none over it; otherwise the
    // shown spot covering the cell whose anchor lies nearest, so that every tinted cell leads to a
    // spot where the building stands. The press that ends the step ends the showing; its release
    // over the same cell still finds the spot the ghost stood on. None when no step has a say.
    std::optional<Point2i> TutorialSpotFor(int32_t col, int32_t row);
    // The pointer's cell the step last took to another spot (-1: none), that spot and the kind.
    Point2i TutorialSnapFrom{-1, -1};
    Point2i TutorialSnapTo{-1, -1};
    int32_t TutorialSnapDesc = -1;
    // The pointer's cell the placement was last tested for and the anchor its ghost took there:
    // the test again under a still pointer starts from the same cell.
    Point2i PlacementPointedCell{-1, -1};
    Point2i PlacementAnchorCell{-1, -1};
    // The view's position at that test: a view scrolled under a still pointer takes the ghost to
    // the cell now under the pointer.
    float PlacementCameraX = 0.0f, PlacementCameraY = 0.0f;
    // The words of the last refused click and the pointed cell it was refused on: they go once the
    // pointer leaves that cell.
    std::u16string RefusedWords;
    Point2i RefusedCell{-1, -1};
    // Whether the pointer lies over the map, off the HUD, the quest column and the pointers.
    bool PointerOverMap(int32_t x, int32_t y);

private:
    CMap& map_;
    CMapHud hud_{map_};
};

// The controls of the world when this layer made them (after InstallMapControls), else null.
CMapControls* FindMapControls(CMap& map);
// The same for a world that has them.
CMapControls& ControlsOf(CMap& map);

// Every world from now on (and the current one on its next use) gets its CMapControls.
void InstallMapControls();
