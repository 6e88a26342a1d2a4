// The villager's record in the saved game. Ids are 16 bits, cells, flags and small numbers 8, all
// read back sign-extended, so -1 survives; what is not saved starts from its default after a load.
#include <cmath>
#include <cstdio>

#include "engine/diag/log.h"
#include "game/scene/scene_world.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_job_rules.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/paths/cell_searches.h"
#include "world/records/desc_io.h"
#include "world/records/resource.h"

namespace {
// The place a loaded villager stands on; a sub-cell outside the cell counts as taken.
bool UnitSaveSubFree(const CMapEllement& cell, int32_t a, int32_t b) {
    const int32_t n = WorldGrid().InnerCount;
    return a >= 0 && b >= 0 && a < n && b < n && cell.IsInnerCellFree(a, b);
}

// No action or overlay the rules play lasts a whole working period: the longest are an action's
// record length times the second gathering step's factor, the rest at home and a building's work
// action.
constexpr float kUnitSaveLongestAction = kWorkPeriod;
// Each touch of the hand adds 30 s of speed-up; an hour is 120 touches without a pause.
constexpr float kUnitSaveLongestSpeedUp = 3600.0f;
}  // namespace

// The record's field tables. A friend of the villager, so that they name its private fields too.
struct UnitSaveLayout {
    // An int field and the width it is saved in.
    struct Field {
        int32_t CUnit::*field;
        int32_t width;
    };
    // Fields 1 to 22 and 29 to 36 of the record, with the widths they are saved in; fields 23 to 26
    // are the reserved words, 27 and 28 the direction and the action (an enum), read and written alone.
    static constexpr Field kHead[] = {{&CUnit::FirstName, 1},
                                      {&CUnit::Surname, 1},
                                      {&CUnit::Id, 2},
                                      {&CUnit::Col, 1},
                                      {&CUnit::Row, 1},
                                      {&CUnit::Removed, 1},
                                      {&CUnit::StatusText, 1},
                                      {&CUnit::Strolling, 1},
                                      {&CUnit::PartnerId, 2},
                                      {&CUnit::TalkSide, 1},
                                      {&CUnit::TalkBubble, 1},
                                      {&CUnit::HomeBuildingId, 2},
                                      {&CUnit::WorkBuildingId, 2},
                                      {&CUnit::Job, 1},
                                      {&CUnit::Phase, 1},
                                      {&CUnit::StepPending, 1},
                                      {&CUnit::FireBuildingId, 2},
                                      {&CUnit::SpareBuildingId, 2},
                                      {&CUnit::PlaceCol, 1},
                                      {&CUnit::PlaceRow, 1},
                                      {&CUnit::PlaceSubCol, 1},
                                      {&CUnit::PlaceSubRow, 1}};
    static constexpr Field kMiddle[] = {{&CUnit::ActionCycles, 2},  {&CUnit::OverlayDirection, 1},
                                        {&CUnit::OverlayAction, 1}, {&CUnit::OverlayCycles, 2},
                                        {&CUnit::TargetCol, 1},     {&CUnit::TargetRow, 1},
                                        {&CUnit::TargetSubCol, 1},  {&CUnit::TargetSubRow, 1}};
    static constexpr float CUnit::*kFloats[] = {&CUnit::BubbleAlpha,   &CUnit::Visibility,  &CUnit::JobTimer,
                                                &CUnit::WalkDelay,     &CUnit::ActionTime,  &CUnit::ActionLength,
                                                &CUnit::OverlayLength, &CUnit::OverlayTime, &CUnit::SpeedFactor,
                                                &CUnit::SpeedUpTime,   &CUnit::X,           &CUnit::Y};
    // The floats before the position, with the range their rules keep them in and the value one
    // that is not finite takes. The action's and the overlay's clocks run up to their lengths and
    // are kept after them (KeepClocks).
    struct Range {
        float CUnit::*field;
        float low, high, fallback;
        const char* name;
    };
    static constexpr Range kRanges[] = {
        {&CUnit::BubbleAlpha, 0.0f, 1.0f, 0.0f, "bubble fade"},
        {&CUnit::Visibility, 0.0f, 1.0f, 1.0f, "visibility"},
        {&CUnit::JobTimer, 0.0f, kWorkPeriod, 0.0f, "job timer"},  // a period never starts longer
        {&CUnit::WalkDelay, 0.0f, kWalkStartDelayMax, 0.0f, "walk delay"},
        {&CUnit::ActionLength, 0.0f, kUnitSaveLongestAction, 1.0f, "action length"},
        {&CUnit::OverlayLength, 0.0f, kUnitSaveLongestAction, 1.0f, "overlay length"},
        // Far above the fastest a reward and the hand make a villager.
        {&CUnit::SpeedFactor, 0.0f, 10.0f, 1.0f, "speed factor"},
        {&CUnit::SpeedUpTime, 0.0f, kUnitSaveLongestSpeedUp, 0.0f, "speed-up time"},
    };
    // An action's clock ends at its length (entering and leaving a building at 1.0, whatever the
    // length). An overlay ends in the step its clock reaches its length, which it keeps having
    // passed it by that step; a press or the hand over a villager keeps a reaction's clock below 1
    // while its length may be shorter.
    static void KeepClocks(CUnit& u) {
        char what[48];
        std::snprintf(what, sizeof what, "villager %d action time", u.Id);
        u.ActionTime = DescClampSaved(u.ActionTime, 0.0f, std::fmax(u.ActionLength, 1.0f), what, 0.0f);
        std::snprintf(what, sizeof what, "villager %d overlay time", u.Id);
        u.OverlayTime =
            DescClampSaved(u.OverlayTime, 0.0f, std::fmax(u.OverlayLength, 1.0f) + kSceneLongestWorldStep, what, 0.0f);
    }
};

namespace {
constexpr int32_t kUnitSaveDirectionWidth = 1;
constexpr int32_t kUnitSaveActionWidth = 1;

// A loaded position that is not finite, or lies more than a cell from the villager's own sub-cell
// (where it stands, or which it walks from), is that sub-cell's centre. A villager on no cell
// stands nowhere: only a position that is not finite is replaced.
void UnitSaveKeepPosition(int32_t id, int32_t col, int32_t row, int32_t subCol, int32_t subRow, float* x, float* y) {
    if (!g_pMap) return;
    const MapGrid& grid = WorldGrid();
    const Vector2f centre = grid.InnerCellToScreen(col, row, subCol, subRow);
    const float w = static_cast<float>(grid.CellWidth), h = static_cast<float>(grid.CellHeight);
    const bool near = !grid.GetEllement(col, row) || (std::fabs(*x - centre.x) <= w && std::fabs(*y - centre.y) <= h);
    if (std::isfinite(*x) && std::isfinite(*y) && near) return;
    DescNoteMended();
    diagWarning("saved game: villager %d position (%g, %g) lies off its sub-cell; it stands at (%g, %g)", id,
                static_cast<double>(*x), static_cast<double>(*y), static_cast<double>(centre.x),
                static_cast<double>(centre.y));
    *x = centre.x;
    *y = centre.y;
}
}  // namespace

void CUnit::Load(int32_t handle) {
    if (handle < 1) return;
    Path.Clear();
    SubPath.Clear();
    DeleteAllAndClear(Carried);
    for (const UnitSaveLayout::Field& f : UnitSaveLayout::kHead) this->*f.field = DescReadInt(handle, f.width);
    for (int32_t& r : Reserved) r = DescReadInt(handle, 1);
    Direction = DescReadInt(handle, kUnitSaveDirectionWidth);
    Action = static_cast<UnitAction>(DescReadInt(handle, kUnitSaveActionWidth));
    for (const UnitSaveLayout::Field& f : UnitSaveLayout::kMiddle) this->*f.field = DescReadInt(handle, f.width);
    Reserved2[0] = DescReadInt(handle, 1);
    Reserved2[1] = DescReadInt(handle, 2);
    SubCol = DescReadInt(handle, 1);
    SubRow = DescReadInt(handle, 1);
    DescIndex = DescReadInt(handle, 1);
    RaiseIdCounter(Id);
    const int32_t carried = DescReadInt(handle, 1);
    for (int32_t k = 0; k < carried && !DescReadFailed(handle); ++k) {
        const int32_t kind = DescReadInt(handle, 1);
        const int32_t amount = DescReadInt(handle, 2);
        Carried.Add(new CResource(kind, amount));
    }
    for (float CUnit::*f : UnitSaveLayout::kFloats) this->*f = DescReadFloat(handle);
    for (const UnitSaveLayout::Range& r : UnitSaveLayout::kRanges) {
        char what[48];
        std::snprintf(what, sizeof what, "villager %d %s", Id, r.name);
        this->*r.field = DescClampSaved(this->*r.field, r.low, r.high, what, r.fallback);
    }
    UnitSaveLayout::KeepClocks(*this);
    UnitSaveKeepPosition(Id, Col, Row, SubCol, SubRow, &X, &Y);
    DescReadPoints(handle, 2, Path);
    DescReadPoints(handle, 2, SubPath);
    if (Job < 0 || Job > 4) {
        diagWarning("saved game: villager %d: job %d is none of 0 to 4, free time instead", Id, Job);
        Job = 1;
    }
    if (Phase < 0) {
        diagWarning("saved game: villager %d: step %d below 0, the first step instead", Id, Phase);
        Phase = 0;
    }
    if (DescReadFailed(handle)) {
        diagWarning("saved game: villager %d: the record is cut short", Id);
        return;
    }
    PrevX = X;
    PrevY = Y;
    CMapEllement* cell = g_pMap ? WorldGrid().GetEllement(Col, Row) : nullptr;
    if (!cell) {
        diagWarning("saved game: villager %d stands on no cell (%d, %d)", Id, Col, Row);
    } else {
        Point2i at(Col, Row), sub(SubCol, SubRow);
        if (!UnitSaveSubFree(*cell, SubCol, SubRow) &&
            FindFreeCellNear(WorldGrid(), Col, Row, SubCol, SubRow, &at, &sub)) {
            Col = at.x;
            Row = at.y;
            SubCol = sub.x;
            SubRow = sub.y;
            const Vector2f p = WorldGrid().InnerCellToScreen(Col, Row, SubCol, SubRow);
            X = PrevX = p.x;
            Y = PrevY = p.y;
        }
        if (CMapEllement* target = WorldGrid().GetEllement(Col, Row)) target->AddUnitToInner(Id, SubCol, SubRow);
    }
    if (const CUnitDesc* kind = GetDesc()) WorldUnitReg().PickUnitName(kind->IsMale, &FirstName, &Surname);
}

void CUnit::Save(int32_t handle) {
    if (handle < 1) return;
    for (const UnitSaveLayout::Field& f : UnitSaveLayout::kHead) DescWriteInt(handle, this->*f.field, f.width);
    for (const int32_t r : Reserved) DescWriteInt(handle, r, 1);
    DescWriteInt(handle, Direction, kUnitSaveDirectionWidth);
    DescWriteInt(handle, Code(Action), kUnitSaveActionWidth);
    for (const UnitSaveLayout::Field& f : UnitSaveLayout::kMiddle) DescWriteInt(handle, this->*f.field, f.width);
    DescWriteInt(handle, Reserved2[0], 1);
    DescWriteInt(handle, Reserved2[1], 2);
    DescWriteInt(handle, SubCol, 1);
    DescWriteInt(handle, SubRow, 1);
    DescWriteInt(handle, DescIndex, 1);
    DescWriteInt(handle, Carried.count, 1);
    for (int32_t k = 0; k < Carried.count; ++k) {
        const CResource* r = Carried[k];
        DescWriteInt(handle, r ? r->Kind : 0, 1);
        DescWriteInt(handle, r ? r->Stock : 0, 2);
    }
    for (float CUnit::*f : UnitSaveLayout::kFloats) DescWriteFloat(handle, this->*f);
    DescWritePoints(handle, 2, Path);
    DescWritePoints(handle, 2, SubPath);
}
