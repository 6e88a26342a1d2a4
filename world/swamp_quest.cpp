/*
 * Walks the swamp's 5 by 14 rectangle and counts the cells still of swamp terrain, at most 69
 * without the corner; absent cells are not counted.
 */
#include "world/swamp_quest.h"

#include "world/map_ellement.h"
#include "world/map_grid.h"

int32_t SwampQuestWetCells(const MapGrid& grid) {
    int32_t wet = 0;
    for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
        for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row) {
            if (!InSwampQuestArea(col, row)) continue;
            const CMapEllement* cell = grid.GetEllement(col, row);
            if (cell && cell->TerrainType == Terrain::Swamp) ++wet;
        }
    return wet;
}
