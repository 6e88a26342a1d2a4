#include "world/swamp_quest.h"

#include "world/map_ellement.h"
#include "world/map_grid.h"

int32_t SwampQuestWetCells(const MapGrid& grid) {
    int32_t wet = 0;
    for (int32_t col = 2; col <= 6; ++col)
        for (int32_t row = 37; row <= 50; ++row) {
            if (col == 6 && row == 37) continue;
            const CMapEllement* cell = grid.GetEllement(col, row);
            if (cell && cell->TerrainType == Terrain::Swamp) ++wet;
        }
    return wet;
}
