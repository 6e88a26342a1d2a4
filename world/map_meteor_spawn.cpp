// Objects the world places by itself, finished at once: the meteor stone where a meteor lands on a
// free open cell, and the special objects a quest scatters over free open land, out of the
// player's view where it can; both only where the builders can reach them.
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/effects/demolition_dust.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_events.h"

namespace {
constexpr int32_t kMeteorStoneDesc = 138;
constexpr int32_t kSpawnObjectDesc = 136;

bool SpawnCellIsFree(const CMapEllement* cell) {
    return cell && cell->BuildingId < 0 && !cell->RoadWood && !cell->RoadStone;
}

// Every cell of the kind's plot at the origin exists and is free. Without the kind nothing fits.
bool SpawnPlotIsFree(CMap& map, int32_t descIndex, int32_t col, int32_t row) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(descIndex);
    if (!desc) return false;
    for (int32_t i = 0; i < desc->PlotWidth; ++i)
        for (int32_t j = 0; j < desc->PlotHeight; ++j) {
            const Point2i p = map.Grid.OffsetCell(col, row, i, j);
            if (!SpawnCellIsFree(map.Grid.GetEllement(p.x, p.y))) return false;
        }
    return SpawnCellIsFree(map.Grid.GetEllement(col, row));
}

// A finished building of the kind on the cell, its trees gone.
void SpawnFinishedBuilding(CMap& map, CMapEllement& cell, int32_t descIndex) {
    cell.RemoveAllTrees();
    auto* building = new CBuilding(descIndex, cell.Col, cell.Row);
    map.BuildingReg.AddBuilding(building);
    building->Progress = building->GetLevelWork();
    building->OnConstructionDone();
}

struct SpawnView {
    int32_t col0 = 0, col1 = 0, row0 = 0, row1 = 0;
    bool Holds(int32_t col, int32_t row) const { return col >= col0 && col <= col1 && row >= row0 && row <= row1; }
};

// The cells the screen shows, with a margin of one cell before and two after.
SpawnView SpawnViewRect(CMap& map) {
    const float sw = static_cast<float>(g_pScene ? g_pScene->GetScreenWidth() : ScreenScaleWidth());
    const float sh = static_cast<float>(g_pScene ? g_pScene->GetScreenHeight() : ScreenScaleHeight());
    const Point2i v =
        map.Grid.ScreenToCell(TruncToIntClamped(-map.Camera.CameraX), TruncToIntClamped(-map.Camera.CameraY));
    const float w = std::fmax(static_cast<float>(map.Grid.CellWidth), 1.0f);
    const float h = std::fmax(static_cast<float>(map.Grid.CellHeight) / 2.0f, 1.0f);
    SpawnView r;
    r.col0 = v.x - 1;
    r.col1 = r.col0 + TruncToIntClamped(std::ceil(sw / w)) + 2;
    r.row0 = v.y - 1;
    r.row1 = r.row0 + TruncToIntClamped(std::ceil(sh / h)) + 2;
    return r;
}

// A blocked cell (a swamp or lava without footing, or land shut in) holds nothing that can be
// opened: no builder reaches it and its panel's button stays grey. What the world drops for a
// quest must not land there, or the quest could not be done.
bool SpawnCellCanBeReached(const CMapEllement& cell) { return cell.IsWalkableTerrain() && !cell.Blocked; }

// Free land within reach two cells in from the sides and top, with the three cells straight below
// on the map and unbuilt.
bool SpawnPassesSharedTest(CMap& map, const CMapEllement& cell) {
    const int32_t col = cell.Col, row = cell.Row;
    if (!SpawnPlotIsFree(map, kSpawnObjectDesc, col, row) || !SpawnCellCanBeReached(cell)) return false;
    if (!(col > 1 && col < map.Grid.MapWidth - 2 && row > 1 && row <= map.Grid.MapHeight - 3)) return false;
    for (int32_t below = 2; below <= 6; below += 2) {
        const CMapEllement* under = map.Grid.GetEllement(col, row + below);
        if (!under || under->BuildingId >= 0) return false;
    }
    return true;
}

// Open, and no closed cell within two steps along either axis.
bool SpawnIsDeepInOpenLand(const CMap& map, const CMapEllement& cell) {
    if (cell.ZoneTag > map.Grid.OpenZoneLevel) return false;
    for (int32_t i = -2; i <= 2; ++i)
        for (int32_t j = -2; j <= 2; ++j) {
            const Point2i p = map.Grid.OffsetCell(cell.Col, cell.Row, i, j);
            const CMapEllement* near = map.Grid.GetEllement(p.x, p.y);
            if (near && near->ZoneTag > map.Grid.OpenZoneLevel) return false;
        }
    return true;
}

// Pass 1 off the screen, 2 on it, 3 anywhere (closed land included).
void SpawnCollect(CMap& map, int32_t pass, const SpawnView& view, TArray<CMapEllement*>* out) {
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell || !SpawnPassesSharedTest(map, *cell)) continue;
        if (pass < 3) {
            if (view.Holds(cell->Col, cell->Row) != (pass == 2)) continue;
            if (!SpawnIsDeepInOpenLand(map, *cell)) continue;
        }
        out->Add(cell);
    }
}
}  // namespace

void CMap::MeteorImpact(int32_t col, int32_t row) {
    CMapEllement* cell = Grid.GetEllement(col, row);
    if (!cell) return;
    AddDemolitionDust(Grid, col, row);
    if (!SpawnCellCanBeReached(*cell) || cell->ZoneTag > Grid.OpenZoneLevel || cell->TerrainType == Terrain::Barren)
        return;
    // The stone's whole plot must be free land, not only the cell it fell on.
    if (!SpawnPlotIsFree(*this, kMeteorStoneDesc, col, row)) return;
    SpawnFinishedBuilding(*this, *cell, kMeteorStoneDesc);
}

void SpawnObjectsAwayFromView(CMap& map, int32_t count) {
    const SpawnView view = SpawnViewRect(map);
    int32_t placed = 0;
    TArray<CMapEllement*> candidates;
    for (int32_t pass = 1; pass <= 3 && placed < count; ++pass) {
        candidates.Clear();
        SpawnCollect(map, pass, view, &candidates);
        while (placed < count && candidates.count > 0) {
            const int64_t r = RandomStep(g_randomSeed);
            const int32_t index = static_cast<int32_t>(r * candidates.count / 32768);
            CMapEllement* cell = candidates[index];
            candidates.RemoveAt(index);
            // A larger object placed before may have covered this plot.
            if (!SpawnPlotIsFree(map, kSpawnObjectDesc, cell->Col, cell->Row)) continue;
            SpawnFinishedBuilding(map, *cell, kSpawnObjectDesc);
            ++placed;
        }
    }
}
