// Stand-ins until the world's hover and highlight records, its building accounts and its
// villager placement land: nothing is hovered or highlighted, a level with its record is
// affordable and costs nothing, a builder counts as idle while it has no site and no one is sent;
// the free cells are searched ring by ring around the spot.
#include <cstdint>

#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
constexpr int32_t kOpsFreeCellRadius = 12;

// A free sub-cell of an open, unblocked, walkable cell; 1 with the sub-cell filled.
int32_t OpsFreeSubCell(CMap& map, int32_t col, int32_t row, int32_t* subCol, int32_t* subRow) {
    const CMapEllement* cell = map.GetEllement(col, row);
    if (!cell || cell->ZoneTag > map.OpenZoneLevel || cell->Blocked || !cell->IsWalkableTerrain()) return 0;
    for (int32_t i = 0; i < map.InnerCount; ++i)
        for (int32_t j = 0; j < map.InnerCount; ++j)
            if (cell->IsInnerCellFree(i, j)) {
                *subCol = i;
                *subRow = j;
                return 1;
            }
    return 0;
}
}  // namespace

void CMap::HoverObject(CHitTestDesc*) {}
void CMap::HighlightObject(CHitTestDesc*) {}

int32_t CMap::CanAffordBuildingLevel(int32_t descIndex, int32_t level, float) {
    const CBuildingDesc* desc = GetBuildingDesc(descIndex);
    return desc && desc->GetLevelDesc(level) ? 1 : 0;
}

int32_t CMap::CountIdleWorkers(int32_t profession) {
    int32_t idle = 0;
    for (int32_t k = 0; k < Units.count; ++k) {
        const CUnitDesc* desc = Units[k] ? GetUnitDesc(Units[k]->DescIndex) : nullptr;
        if (desc && desc->Profession == profession && Units[k]->WorkBuildingId < 0) ++idle;
    }
    return idle;
}

void CMap::GetResourceShortfall(int32_t, int32_t, float, TArray<CResource*>*) {}
void CMap::AddResourceEffect(int32_t, int32_t, int32_t, int32_t, float) {}
void CMap::AssignIdleWorkers(int32_t) {}

int32_t CMap::FindFreeCellNear(int32_t* col, int32_t* row, int32_t* subCol, int32_t* subRow) {
    for (int32_t radius = 0; radius <= kOpsFreeCellRadius; ++radius)
        for (int32_t i = -radius; i <= radius; ++i)
            for (int32_t j = -radius; j <= radius; ++j) {
                if (i != -radius && i != radius && j != -radius && j != radius) continue;
                const Point2i at = OffsetCell(*col, *row, i, j);
                if (!OpsFreeSubCell(*this, at.x, at.y, subCol, subRow)) continue;
                *col = at.x;
                *row = at.y;
                return 1;
            }
    return 0;
}

int32_t CMap::FindFreeInnerCellNear(int32_t* col, int32_t* row, int32_t* subCol, int32_t* subRow, int32_t* outCol,
                                    int32_t* outRow, int32_t* outSubCol, int32_t* outSubRow) {
    const CMapEllement* cell = GetEllement(*col, *row);
    if (!cell || !IsCellOpen(*col, *row) || cell->Blocked) return 0;
    *outCol = *col;
    *outRow = *row;
    *outSubCol = *subCol;
    *outSubRow = *subRow;
    for (const Point2i step : {Point2i(1, 0), Point2i(0, 1)}) {
        const int32_t i = *subCol + step.x, j = *subRow + step.y;
        if (i < InnerCount && j < InnerCount && cell->IsInnerCellFree(i, j)) {
            *subCol = i;
            *subRow = j;
            return 1;
        }
    }
    return 1;
}
