// The gold source: the fixed cell (6, 16), stone while off and gold once the gold mine is found.
#include "world/map_gold_source.h"

#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/pass_grids.h"

namespace {
constexpr int32_t kGoldSourceCol = 6, kGoldSourceRow = 16;
}  // namespace

void SetGoldSource(MapGrid& grid, MapGoldSource& goldSource, MapPassGrids& passGrids, int32_t on) {
    CMapEllement* cell = grid.MapWidth > kGoldSourceCol && grid.MapHeight > kGoldSourceRow
                             ? grid.GetEllement(kGoldSourceCol, kGoldSourceRow)
                             : nullptr;
    if (cell) {
        cell->TerrainType = on ? Terrain::GoldSource : Terrain::Closed;
        cell->ChooseOverlay();
    }
    if (on) {
        if (!goldSource.GoldSourceOn) goldSource.GoldLightningTimer = 1.0f;
        goldSource.GoldSourceOn = 1;
    } else {
        goldSource.GoldSourceOn = 0;
        goldSource.GoldLightningTimer = 0.0f;
    }
    passGrids.PassabilityDirty = 1;
}
