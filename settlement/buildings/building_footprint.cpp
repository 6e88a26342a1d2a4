// A building's plot on the grid: its core and yard, the standing and door tests, the scans of its
// plot cells, moving it to another origin, the put-down sparkle and the destroy permission.
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "game/effects/particle_effect.h"
#include "game/scene/well_known_resources.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/paths/world_queries.h"

namespace {
int32_t FootprintInnerCount() { return g_pMap ? WorldGrid().InnerCount : 1; }

// (i, j) of a cell counted from the plot's origin.
Point2i FootprintDelta(const CBuilding& b, int32_t col, int32_t row) {
    // Without a map every cell counts as the origin cell (0, 0).
    return g_pMap ? WorldGrid().GetCellDelta(b.Col, b.Row, col, row) : Point2i(0, 0);
}

// 1 on the outer ring of sub-cells of a w x h block of cells anchored at the origin.
bool FootprintOnRing(int32_t i, int32_t j, int32_t a, int32_t b, int32_t w, int32_t h, int32_t n) {
    // With w = 2 and n = 4 the two edges along i are sub-cell 0 of cell 0 and sub-cell 3 of cell
    // 1. Each edge is tested alone, without checking that (i, j) lies inside the block.
    return (i == 0 && a == 0) || (i == w - 1 && a == n - 1) || (j == 0 && b == 0) || (j == h - 1 && b == n - 1);
}

// The plot's cells at an origin that lie on the map, i outer and j inner.
template <typename Visit>
void FootprintForEachCell(int32_t col, int32_t row, int32_t pw, int32_t ph, Visit visit) {
    if (!g_pMap) return;
    for (int32_t i = 0; i < pw; ++i)
        for (int32_t j = 0; j < ph; ++j) {
            const Point2i at = WorldGrid().OffsetCell(col, row, i, j);
            // Cells beyond the map are skipped without a call, and a visitor that returns false
            // ends the whole scan, not just the inner loop.
            if (CMapEllement* cell = WorldGrid().GetEllement(at.x, at.y))
                if (!visit(*cell, i, j)) return;
        }
}

// Carries a villager standing on the old plot to the same cell offset and sub-cell of the new one.
void FootprintCarryUnit(int32_t id, int32_t oldCol, int32_t oldRow, int32_t newCol, int32_t newRow, int32_t pw,
                        int32_t ph, bool builder) {
    CUnit* unit = WorldUnitReg().FindUnit(id);
    if (!unit) return;
    const Point2i d = WorldGrid().GetCellDelta(oldCol, oldRow, unit->Col, unit->Row);
    // A villager who is away from the old plot stays where it is, even though it belongs to the
    // building.
    if (d.x < 0 || d.y < 0 || d.x >= pw || d.y >= ph) return;
    const int32_t fromCol = unit->Col, fromRow = unit->Row;
    // The cell keeps its own record of who stands on which sub-cell. The villager has to leave
    // that record while its old position is still known, and enters the new cell's record once Col
    // and Row are changed.
    if (CMapEllement* from = WorldGrid().GetEllement(fromCol, fromRow))
        from->RemoveUnitFromInner(unit->Id, unit->SubCol, unit->SubRow);
    const Point2i to = WorldGrid().OffsetCell(newCol, newRow, d.x, d.y);
    unit->Col = to.x;
    unit->Row = to.y;
    const Vector2f at = WorldGrid().InnerCellToScreen(to.x, to.y, unit->SubCol, unit->SubRow);
    unit->X = at.x;
    unit->Y = at.y;
    if (CMapEllement* cell = WorldGrid().GetEllement(to.x, to.y))
        cell->AddUnitToInner(unit->Id, unit->SubCol, unit->SubRow);
    // A hammering builder holds a work place as well as a position. If that place was the cell it
    // stood on, it takes the same sub-cell on the new plot. The comparison needs the saved cell,
    // because unit->Col and unit->Row already hold the new one.
    if (builder && unit->Action == UnitAction::Hammer && unit->GetPlaceCell() == Point2i(fromCol, fromRow))
        unit->TakePlace(to, unit->GetPlaceSub());
    unit->RandomizeAnimPhase();
    unit->Update();
}
}  // namespace

void CBuilding::MoveTo(int32_t col, int32_t row) {
    if (!g_pMap || !GetDesc() || !CanBeMoved()) return;
    const int32_t oldCol = Col, oldRow = Row;
    const int32_t pw = GetPlotWidth(), ph = GetPlotHeight();
    Col = col;
    Row = row;
    // The old cells are released before the new plot is claimed, because the two may overlap: a 2
    // x 2 plot moved by one cell along an axis shares two cells, and the opposite order would wipe
    // the building's id from them.
    FootprintForEachCell(oldCol, oldRow, pw, ph, [](CMapEllement& cell, int32_t, int32_t) {
        cell.BuildingId = -1;
        return true;
    });
    ClaimPlot();
    // Copies: the villagers' own updates may touch the lists.
    TArray<int32_t> workers, builders;
    for (int32_t k = 0; k < Workers.count; ++k) workers.Add(Workers[k]);
    for (int32_t k = 0; k < Builders.count; ++k) builders.Add(Builders[k]);
    for (int32_t k = 0; k < workers.count; ++k) FootprintCarryUnit(workers[k], oldCol, oldRow, col, row, pw, ph, false);
    for (int32_t k = 0; k < builders.count; ++k)
        FootprintCarryUnit(builders[k], oldCol, oldRow, col, row, pw, ph, true);
    PlaceOnPlot();
}

int32_t CBuilding::GetCoreWidth() const {
    const CBuildingDesc* desc = GetDesc();
    if (!desc) return 0;
    // Until the building is built the whole plot counts as core, so a site has no yard.
    return IsBuilt() ? desc->CoreWidth : desc->PlotWidth;
}

int32_t CBuilding::GetCoreHeight() const {
    const CBuildingDesc* desc = GetDesc();
    if (!desc) return 0;
    return IsBuilt() ? desc->CoreHeight : desc->PlotHeight;
}

int32_t CBuilding::IsCellInCore(int32_t col, int32_t row) const {
    const Point2i d = FootprintDelta(*this, col, row);
    return d.x >= 0 && d.x < GetCoreWidth() && d.y >= 0 && d.y < GetCoreHeight() ? 1 : 0;
}

// The yard is the part of the plot outside the core plus the core's outermost ring of sub-cells.
// With a 3 x 3 plot, a 2 x 2 core and 4 sub-cells a side, cell (2, 0) is yard throughout, while in
// cell (1, 1) sub-cell (3, 1) is yard and (1, 1) is not.
int32_t CBuilding::IsYardSubCell(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const {
    const Point2i d = FootprintDelta(*this, col, row);
    if (d.x < 0 || d.y < 0 || d.x >= GetPlotWidth() || d.y >= GetPlotHeight()) return 0;
    const int32_t cw = GetCoreWidth(), ch = GetCoreHeight();
    if (d.x >= cw || d.y >= ch) return 1;
    return FootprintOnRing(d.x, d.y, subCol, subRow, cw, ch, FootprintInnerCount()) ? 1 : 0;
}

int32_t CBuilding::IsSubCellWalkable(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const {
    const Point2i d = FootprintDelta(*this, col, row);
    const int32_t pw = GetPlotWidth(), ph = GetPlotHeight(), cw = GetCoreWidth(), ch = GetCoreHeight();
    if ((cw < pw || ch < ph) && (d.x >= cw || d.y >= ch)) return 1;
    // The ring tested here is the plot's, not the core's as in IsYardSubCell. In the same example
    // cell (1, 1) with sub-cell (3, 1) is yard but gives 0 here.
    return FootprintOnRing(d.x, d.y, subCol, subRow, pw, ph, FootprintInnerCount()) ? 1 : 0;
}

int32_t CBuilding::IsDoorStep(int32_t col1, int32_t row1, int32_t a1, int32_t b1, int32_t col2, int32_t row2,
                              int32_t a2, int32_t b2) const {
    if (col1 != col2 || row1 != row2) return 0;
    const Point2i d = FootprintDelta(*this, col1, row1);
    const int32_t n = FootprintInnerCount();
    // The step leads from the outermost sub-cell on the plot's far edge straight inward: with 4
    // sub-cells a side, from 3 to 2 within the same cell and with the other coordinate unchanged.
    // The way back, from 2 to 3, is no door step.
    if (d.x == GetPlotWidth() - 1 && a1 == n - 1 && a2 == n - 2 && b2 == b1) return 1;
    if (d.y == GetPlotHeight() - 1 && b1 == n - 1 && b2 == n - 2 && a2 == a1) return 1;
    return 0;
}

int32_t CBuilding::CheckDoorStep(int32_t col1, int32_t row1, int32_t a1, int32_t b1, int32_t col2, int32_t row2,
                                 int32_t a2, int32_t b2) const {
    return IsDoorStep(col1, row1, a1, b1, col2, row2, a2, b2);
}

int32_t CBuilding::IsUnderPlacement() const {
    int32_t found = 0;
    FootprintForEachCell(Col, Row, GetPlotWidth(), GetPlotHeight(), [&found](CMapEllement& cell, int32_t, int32_t) {
        found = cell.GhostFlag ? 1 : 0;
        // Stops at the first marked cell; going on would let a later unmarked cell overwrite the
        // result.
        return found == 0;
    });
    return found;
}

int32_t CBuilding::IsOnBlockedCell() const {
    int32_t found = 0;
    FootprintForEachCell(Col, Row, GetPlotWidth(), GetPlotHeight(), [&found](CMapEllement& cell, int32_t, int32_t) {
        found = cell.Blocked ? 1 : 0;
        return found == 0;
    });
    return found;
}

void CBuilding::ClearBlockedFlags() {
    FootprintForEachCell(Col, Row, GetPlotWidth(), GetPlotHeight(), [](CMapEllement& cell, int32_t, int32_t) {
        cell.Blocked = 0;
        return true;
    });
}

void CBuilding::SpawnPlacementEffect() {
    if (!g_pMap) return;
    const int32_t pw = GetPlotWidth(), ph = GetPlotHeight();
    const Vector2f p0 = WorldGrid().CellToScreen(Col, Row);
    const Point2i far = WorldGrid().OffsetCell(Col, Row, pw - 1, ph - 1);
    const Vector2f p1 = WorldGrid().CellToScreen(far.x, far.y);
    // Half the way from the plot's far cell back to its origin cell; a 1 x 1 plot gives 0 for
    // both.
    const float dx = (p0.x - p1.x) / 2.0f, dy = (p0.y - p1.y) / 2.0f;
    // The longer side picks one of four consecutive effect slots: 1 x 1 gives 0, 2 x 3 gives 2,
    // and anything from 4 cells up gives 3.
    const int32_t size = std::clamp(std::max(pw, ph) - 1, 0, 3);
    const float emit = 3.0f + static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    DoneEffects.Add(new CParticleEffect(1, dx, dy - static_cast<float>(WorldGrid().CellHeight), emit,
                                        g_particleSlots[kPyroHandMagicMove1 + size]));
}

// A builders' house at level 0 whose construction is not finished does not count, so it can be
// torn down even when there is no other. From level 1 on it counts even while it is not built.
bool CBuilding::IsLastBuilderHouse() const {
    const CBuildingDesc* desc = GetDesc();
    return desc && g_pMap && desc->TypeCode == BuildingType::BuildersHouse && HasAtMostOneType0Building(*g_pMap) &&
           (Level > 0 || IsBuilt());
}

int32_t CBuilding::CanBeDestroyed() const {
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap) return 0;
    if (IsLastBuilderHouse()) return 0;
    const CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
    // The origin cell stands for the whole plot. With OpenZoneLevel 2 a building on a cell of zone
    // 2 passes and one on zone 3 is refused; after that the kind's own flag decides.
    if (!cell || cell->Blocked || cell->ZoneTag > WorldGrid().OpenZoneLevel) return 0;
    return desc->CanBeDestroyed;
}
