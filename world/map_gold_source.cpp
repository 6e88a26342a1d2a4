// The gold source: the fixed cell (6, 16), stone while off and gold once the gold mine is found.
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
constexpr int32_t kGoldSourceCol = 6, kGoldSourceRow = 16;
}  // namespace

void CMap::SetGoldSource(int32_t on) {
    CMapEllement* cell = Grid.MapWidth > kGoldSourceCol && Grid.MapHeight > kGoldSourceRow
                             ? Grid.GetEllement(kGoldSourceCol, kGoldSourceRow)
                             : nullptr;
    if (cell) {
        cell->TerrainType = on ? Terrain::GoldSource : Terrain::Closed;
        cell->ChooseOverlay();
    }
    if (on) {
        if (!GoldSource.GoldSourceOn) GoldSource.GoldLightningTimer = 1.0f;
        GoldSource.GoldSourceOn = 1;
    } else {
        GoldSource.GoldSourceOn = 0;
        GoldSource.GoldLightningTimer = 0.0f;
    }
    PassGrids.PassabilityDirty = 1;
}
