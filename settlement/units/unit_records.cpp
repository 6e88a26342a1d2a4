// The villager's starting state, its id counter, directions and small queries.
#include <cmath>

#include "engine/core/random.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/records/resource.h"

namespace {
// The next id to give; 0 stands for no villager and is skipped.
int32_t g_unitIdCounter = 0;
}  // namespace

CUnit::CUnit() { Init(); }

CUnit::CUnit(int32_t descIndex, int32_t col, int32_t row, int32_t subCol, int32_t subRow) {
    Init();
    DescIndex = descIndex;
    Col = col;
    Row = row;
    SubCol = subCol;
    SubRow = subRow;
}

CUnit::~CUnit() {
    for (int32_t k = 0; k < Carried.count; ++k) delete Carried[k];
    Carried.Clear();
}

void CUnit::ResetIdCounter() { g_unitIdCounter = 0; }

void CUnit::RaiseIdCounter(int32_t loadedId) {
    if (loadedId >= g_unitIdCounter) g_unitIdCounter = loadedId + 1;
}

void CUnit::Init() {
    if (g_unitIdCounter == 0) g_unitIdCounter = 1;
    Id = g_unitIdCounter++;
    DescIndex = -1;
    Col = Row = SubCol = SubRow = -1;
    Removed = 0;
    StatusText = 4;
    Job = 0;
    Phase = 0;
    StepPending = 0;
    WorkBuildingId = HomeBuildingId = FireBuildingId = SpareBuildingId = PartnerId = -1;
    PlaceCol = PlaceRow = PlaceSubCol = PlaceSubRow = -1;
    TargetCol = TargetRow = TargetSubCol = TargetSubRow = -1;
    SpeedFactor = 1.0f;
    SpeedUpTime = 0.0f;
    Direction = 0;
    Path.Clear();
    Path.Reserve(100);
    SubPath.Clear();
    SubPath.Reserve(10);
    Carried.Reserve(3);
    Action = 20;
    ActionCycles = 1;
    ActionLength = 1.0f;
    ActionTime = 0.0f;
    OverlayDirection = 0;
    OverlayAction = -1;
    OverlayCycles = 1;
    OverlayLength = 1.0f;
    OverlayTime = 0.0f;
    BobPhase = RandomFloat(1.0f);
    TrailTimer = RandomFloat(1.0f);
    JobTimer = 360.0f;
}

void CUnit::RandomizeAnimPhase() {
    if (Removed) return;
    if (Action == 1 || Action == 2 || Action == 6 || Action == 8 || Action == 10) WalkDelay = RandomFloat(0.25f);
}

int32_t CUnit::IsJobAtWorkBuilding() const { return (Job == 2 || Job == 3) && WorkBuildingId >= 0 ? 1 : 0; }

int32_t CUnit::GetDirectionTo(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const {
    if (col == Col && row == Row) return DirectionFromDelta(subCol - SubCol, subRow - SubRow);
    const Point2i d = g_pMap ? g_pMap->GetCellDelta(Col, Row, col, row) : Point2i(0, 0);
    const int32_t n = g_pMap ? g_pMap->InnerCount : 1;
    return DirectionFromDelta(n * d.x + subCol - SubCol, n * d.y + subRow - SubRow);
}

int32_t DirectionFromDelta(int32_t dx, int32_t dy) {
    if (dx > 0) return dy < 0 ? 2 : dy == 0 ? 3 : 4;
    if (dx == 0) return dy < 0 ? 1 : dy == 0 ? 0 : 5;
    return dy < 0 ? 0 : dy == 0 ? 7 : 6;
}

float GetDirectionStepFactor(int32_t direction) {
    const float w = g_pMap ? static_cast<float>(g_pMap->CellWidth) : 1.0f;
    const float h = g_pMap ? static_cast<float>(g_pMap->CellHeight) : 1.0f;
    if (w == 0.0f) return 0.0f;
    if (direction == 0 || direction == 4) return h / w;
    if (direction == 2 || direction == 6) return 1.0f;
    return std::sqrt((w * 0.5f) * (w * 0.5f) + (h * 0.5f) * (h * 0.5f)) / w;
}
