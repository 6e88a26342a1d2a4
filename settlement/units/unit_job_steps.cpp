// The forms a villager's job step takes: a walk to a target, or an action played in place.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map_access.h"
#include "world/map_grid.h"

// These functions start a villager's job step, and each step leaves the same trace: an Action,
// StepPending at 1 and a return of 1. A walk stores its target before StartWalk runs. An action in
// place sets its timing and restarts ActionTime at 0. GatherStep picks between playing the work
// action and jumping ahead in the job machine through NextAction.
int32_t CUnit::WalkStep(UnitAction action, const Point2i& cell, const Point2i& sub) {
    TargetCol = cell.x;
    TargetRow = cell.y;
    TargetSubCol = sub.x;
    TargetSubRow = sub.y;
    Action = action;
    StartWalk();
    StepPending = 1;
    return 1;
}

// Without a kind or an action record, the direction, cycles and length of the previous action stay
// in force and only the clock restarts.
int32_t CUnit::PlayStep(UnitAction action, bool facePlace, int32_t factor) {
    Action = action;
    const CUnitDesc* desc = GetDesc();
    if (const CUnitActionDesc* record = desc ? desc->GetAction(action) : nullptr) {
        Direction =
            facePlace ? GetDirectionTo(PlaceCol, PlaceRow, PlaceSubCol, PlaceSubRow) : record->RandomDirection();
        // Cycles and length grow by the same factor, so one cycle keeps its pace: 2 cycles over
        // 1.5 with factor 3 become 6 over 4.5.
        ActionCycles = record->Cycles * factor;
        ActionLength = record->Length * static_cast<float>(factor);
    }
    ActionTime = 0.0f;
    StepPending = 1;
    return 1;
}

// Direction and ActionCycles keep their earlier values; only the length comes from the caller.
int32_t CUnit::PlayForStep(UnitAction action, float length) {
    Action = action;
    ActionLength = length;
    ActionTime = 0.0f;
    StepPending = 1;
    return 1;
}

int32_t CUnit::GatherStep(BuildingType type, int32_t factor) {
    StatusText = 16;
    const CBuilding* below = GetBuildingBelow();
    const CBuildingDesc* belowDesc = below ? below->GetDesc() : nullptr;
    // A villager already standing on a building of this type skips the gathering and plans phase 3
    // at once.
    if (belowDesc && belowDesc->TypeCode == type) {
        Phase = 3;
        StepPending = 0;
        return NextAction();
    }
    return PlayStep(UnitAction::WorkAtPlace, true, factor);
}

Point2i GetBuildingCentreCell(const CBuilding& building) {
    const CBuildingDesc* desc = building.GetDesc();
    // The halves round down: a core 5 cells wide gives an offset of 2. Without a record the origin
    // cell itself is the result.
    const int32_t halfW = desc ? desc->CoreWidth / 2 : 0, halfH = desc ? desc->CoreHeight / 2 : 0;
    return g_pMap ? WorldGrid().OffsetCell(building.Col, building.Row, halfW, halfH)
                  : Point2i(building.Col, building.Row);
}
