// The villager's life: its starting state, the id counter, leaving the world, and directions.
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_job_rules.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/map_upkeep.h"
#include "world/records/resource.h"

namespace {
// The next id to give; 0 stands for no villager and is skipped.
int32_t g_unitIdCounter = 0;
// The largest id the saved game's 16 bits keep.
constexpr int32_t kUnitIdMax = 32767;

// The lowest id from 1 up that no villager of the world holds.
int32_t UnitLowestFreeId() {
    // Slots are indexed by the id itself, so slot 0 stays unused. One pass over the villagers
    // marks the ids in use, which spares a search through them for each candidate.
    std::vector<bool> held(kUnitIdMax + 2, false);
    if (g_pMap)
        for (int32_t k = 0; k < WorldUnitReg().Units.count; ++k) {
            const CUnit* u = WorldUnitReg().Units[k];
            if (u && u->Id > 0 && u->Id <= kUnitIdMax) held[static_cast<size_t>(u->Id)] = true;
        }
    int32_t id = 1;
    while (id <= kUnitIdMax && held[static_cast<size_t>(id)]) ++id;
    return id;
}

// Walking from the end keeps the indices still to come valid after a removal, and each duplicate
// goes too.
void UnitRemoveId(TArray<int32_t>& ids, int32_t id) {
    for (int32_t k = ids.count - 1; k >= 0; --k)
        if (ids[k] == id) ids.RemoveAt(k);
}
}  // namespace

CUnit::CUnit() { Init(); }

// Places a new villager on the map. The object exists even when its spot is taken or off the map;
// Removed is then 1, and the caller has to look at it.
CUnit::CUnit(int32_t descIndex, int32_t col, int32_t row, int32_t subCol, int32_t subRow) {
    // Init must run first: it gives the id used below and sets DescIndex to -1, which would wipe
    // out the kind if it came later.
    Init();
    DescIndex = descIndex;
    if (const CUnitDesc* kind = GetDesc()) {
        // Action is still Leave from Init, so the villager's first timing comes from that record.
        if (const CUnitActionDesc* action = kind->GetAction(Action)) {
            Direction = action->RandomDirection();
            ActionCycles = action->Cycles;
            ActionLength = action->Length;
        }
        if (g_pMap) WorldUnitReg().PickUnitName(kind->IsMale, &FirstName, &Surname);
    }
    Col = col;
    Row = row;
    SubCol = subCol;
    SubRow = subRow;
    if (g_pMap) {
        const Vector2f at = WorldGrid().InnerCellToScreen(col, row, subCol, subRow);
        // The previous position starts equal to the present one, so a new villager shows no
        // movement from somewhere else.
        X = PrevX = at.x;
        Y = PrevY = at.y;
    }
    CMapEllement* cell = g_pMap ? WorldGrid().GetEllement(col, row) : nullptr;
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 0;
    // The range is tested before the cell is asked, and the id is entered only on a free sub-cell.
    if (cell && subCol >= 0 && subRow >= 0 && subCol < n && subRow < n && cell->IsInnerCellFree(subCol, subRow))
        cell->AddUnitToInner(Id, subCol, subRow);
    else
        Removed = 1;
}

// RemoveFromWorld needs the id, position and work building, so it runs while these members are
// still alive.
CUnit::~CUnit() {
    DeleteAllAndClear(Carried);
    RemoveFromWorld();
    SubPath.Clear();
    Path.Clear();
}

void CUnit::ResetIdCounter() { g_unitIdCounter = 0; }

// Keeps new ids above the loaded ones: id 40 with the counter at 12 raises it to 41, while a lower
// id changes nothing.
void CUnit::RaiseIdCounter(int32_t loadedId) {
    if (loadedId >= g_unitIdCounter) g_unitIdCounter = loadedId + 1;
}

int32_t CUnit::GetIdCounter() { return g_unitIdCounter; }

// Takes the id out of the work building's lists and out of the cell, but does not delete the
// villager. A second call finds WorkBuildingId at -1 and skips the lists.
void CUnit::RemoveFromWorld() {
    // While the whole world is being cleared this does nothing, not even set Removed, so buildings
    // and cells are not touched during that time.
    if (!g_pMap || WorldUpkeep().Clearing) return;
    Removed = 1;
    if (CBuilding* work = WorldBuildingReg().FindBuilding(WorkBuildingId)) {
        UnitRemoveId(work->Workers, Id);
        UnitRemoveId(work->Builders, Id);
        WorkBuildingId = -1;
    }
    if (CMapEllement* cell = WorldGrid().GetEllement(Col, Row)) cell->RemoveUnitFromInner(Id, SubCol, SubRow);
}

// Gives an id and sets the starting state for both constructors. It also draws two random numbers,
// so creating a villager moves the random sequence on.
void CUnit::Init() {
    if (g_unitIdCounter == 0) g_unitIdCounter = 1;
    // Past 32767 the counter stays where it is, and ids freed by villagers who are gone are used
    // again, from the lowest up.
    if (g_unitIdCounter > kUnitIdMax) {
        Id = UnitLowestFreeId();
    } else {
        Id = g_unitIdCounter++;
    }
    InSwamp = 0;
    SinkDepth = 0.0f;
    PanelWidth = PanelHeight = PanelX = PanelY = 0;
    Relocating = 0;
    RelocateTime = 0.0f;
    SwingSpeed = SwingPhase = 0.0f;
    FirstName = Surname = -1;
    PanelAlpha = HoverTime = 0.0f;
    Selected = WasSelected = 0;
    SelectTime = 0.0f;
    Hovered = 0;
    StatusText = 4;
    Strolling = 0;
    PartnerId = -1;
    TalkSide = TalkBubble = 0;
    BubbleAlpha = 0.0f;
    HomeBuildingId = WorkBuildingId = -1;
    Visibility = 1.0f;
    Job = Phase = StepPending = 0;
    // The same length as kWorkPeriod: with Job at 0, a new villager begins a full working period.
    JobTimer = 360.0f;
    FireBuildingId = SpareBuildingId = -1;
    PlaceCol = PlaceRow = PlaceSubCol = PlaceSubRow = -1;
    for (int32_t& r : Reserved) r = -1;
    Direction = 0;
    Action = UnitAction::Leave;
    ActionCycles = 1;
    ActionTime = 0.0f;
    ActionLength = 1.0f;
    OverlayDirection = 0;
    OverlayAction = -1;
    OverlayCycles = 1;
    OverlayLength = 1.0f;
    OverlayTime = 0.0f;
    Path.Clear();
    Path.Reserve(100);
    SubPath.Clear();
    SubPath.Reserve(10);
    Carried.Reserve(3);
    TargetCol = TargetRow = TargetSubCol = TargetSubRow = -1;
    Reserved2[0] = -1;
    Reserved2[1] = 0;
    SpeedFactor = 1.0f;
    SpeedUpTime = 0.0f;
    Col = Row = SubCol = SubRow = -1;
    DescIndex = -1;
    Removed = 0;
    BobPhase = RandomFloat(1.0f);
    TrailTimer = RandomFloat(1.0f);
}

// Only a walk is affected: it gets a random start delay, so villagers set walking together do not
// move in step. Other actions keep their timing.
void CUnit::RandomizeAnimPhase() {
    if (Removed) return;
    if (IsWalkAction(Action)) WalkDelay = RandomFloat(kWalkStartDelayMax);
}

int32_t CUnit::IsJobAtWorkBuilding() const { return (Job == 2 || Job == 3) && WorkBuildingId >= 0 ? 1 : 0; }

int32_t CUnit::GetDirectionTo(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const {
    // In the same cell the sub-cells alone give the direction, so no grid is needed.
    if (col == Col && row == Row) return DirectionFromDelta(subCol - SubCol, subRow - SubRow);
    const Point2i d = g_pMap ? WorldGrid().GetCellDelta(Col, Row, col, row) : Point2i(0, 0);
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    // Cell steps are turned into sub-cells before the difference is taken. With 4 sub-cells a
    // side, going from sub-cell 3 to sub-cell 0 of the next cell gives 4 + 0 - 3 = 1, a single
    // step.
    return DirectionFromDelta(n * d.x + subCol - SubCol, n * d.y + subRow - SubRow);
}

// Only the signs count, not the distances. The numbers run round the circle from 0 for both
// negative to 7 for a negative dx alone, so neighbouring directions differ by one. Two zeros also
// give 0.
int32_t DirectionFromDelta(int32_t dx, int32_t dy) {
    if (dx > 0) return dy < 0 ? 2 : dy == 0 ? 3 : 4;
    if (dx == 0) return dy < 0 ? 1 : dy == 0 ? 0 : 5;
    return dy < 0 ? 0 : dy == 0 ? 7 : 6;
}

// Gives the screen length of a step relative to the cell width. For cells of 64 by 32, directions
// 0 and 4 give 0.5, 2 and 6 give 1, and the odd ones about 0.56, the root of 32² + 16² divided by
// 64.
float GetDirectionStepFactor(int32_t direction) {
    const float w = g_pMap ? static_cast<float>(WorldGrid().CellWidth) : 1.0f;
    const float h = g_pMap ? static_cast<float>(WorldGrid().CellHeight) : 1.0f;
    // Each way out below, except the fixed 1, divides by the width.
    if (w == 0.0f) return 0.0f;
    if (direction == 0 || direction == 4) return h / w;
    if (direction == 2 || direction == 6) return 1.0f;
    return std::sqrt((w * 0.5f) * (w * 0.5f) + (h * 0.5f) * (h * 0.5f)) / w;
}
