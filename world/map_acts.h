#pragma once
#include <cstdint>

#include "world/mouse_mode.h"

class CParticleEffect;

// The hand of god's act on what lies under the pointer, as the hover picks it.
enum class HandAct : int32_t {
    None = -1,
    // Gathers a building's production.
    GatherBuilding = 0,
    // Finishes, repairs or puts out a building.
    FinishOrRepair = 1,
    // Calms a villager of a revolting kind.
    ResolveRevolt = 2,
    // Speeds a villager up.
    SpeedUp = 3,
    // Gathers the deposits of the cell under the pointer.
    GatherDeposits = 5,
    // Clears junk on an open free cell.
    ClearJunk = 7,
};

// The player's act as the controls set it and the world's drawing reads it: the HUD's road tool
// and mode, the hand's act and its target, the cursor's sparkle, the villager in hand, the drag
// of the map and the building shop's place.
struct MapActs {
    int32_t RoadTool = -1;
    ::MouseMode Mode = ::MouseMode::None;
    int32_t HandOfGodAction = 0;
    // A building or villager id, or a cell.
    int32_t ActionTargetId = -1;
    int32_t ActionCellCol = 0;
    int32_t ActionCellRow = 0;
    CParticleEffect* CursorEffect = nullptr;
    int32_t DraggedUnitId = -1;
    // Dragging the map.
    int32_t MousePressedOnMap = 0;
    int32_t DragScrolling = 0;
    float DragPhase = 0.0f;
    int32_t BuildMenuTab = 0;
    int32_t BuildMenuPage = 0;

    HandAct Hand() const { return static_cast<HandAct>(HandOfGodAction); }
};
