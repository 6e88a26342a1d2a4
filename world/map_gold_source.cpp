// The gold source: the fixed cell (6, 16), stone while off and gold once the gold mine is found.
#include "world/map_gold_source.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
constexpr int32_t kGoldSourceCol = 6, kGoldSourceRow = 16;
}  // namespace

void SetGoldSource(CMap& map, int32_t on) {
    CMapEllement* cell = map.Grid.MapWidth > kGoldSourceCol && map.Grid.MapHeight > kGoldSourceRow
                             ? map.Grid.GetEllement(kGoldSourceCol, kGoldSourceRow)
                             : nullptr;
    if (cell) {
        cell->TerrainType = on ? Terrain::GoldSource : Terrain::Closed;
        cell->ChooseOverlay();
    }
    if (on) {
        if (!map.GoldSource.GoldSourceOn) map.GoldSource.GoldLightningTimer = 1.0f;
        map.GoldSource.GoldSourceOn = 1;
    } else {
        map.GoldSource.GoldSourceOn = 0;
        map.GoldSource.GoldLightningTimer = 0.0f;
    }
    map.PassGrids.PassabilityDirty = 1;
}
