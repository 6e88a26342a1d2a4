// World events and their counters, the meteor strike, unlocks by science and the population
// notice.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_events.h"
#include "world/records/quest.h"

// Reacts to happenings in the world: counts player deeds and passes them to the quests, drops a
// meteor near the view, and marks buildings as new after a science. The three functions share no
// state of their own; each works directly on the groups of the CMap it is given. DropMeteor only
// starts the effect, which then lives in the target cell's sub-cell and is run by that cell's
// Update.
void OnEvent(CMap& map, int32_t event) {
    switch (event) {
        case 0:
            ++map.Stats.RepairedCount;
            break;
        case 1:
            ++map.Stats.FiresPutOutCount;
            break;
        case 2:
            ++map.Stats.JunkClearedCount;
            break;
        case 3:
            ++map.Stats.ObjectsOpenedCount;
            break;
        default:
            break;
    }
    // Both quest lists hear every event, including those without a counter above, and the counter
    // has already risen by then.
    for (TArray<CQuest*>* list : {&map.QuestLog.Quests, &map.QuestLog.SpawnedQuests})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k]) (*list)[k]->OnEvent(event);
}

void DropMeteor(CMap& map) {
    const Point2i origin =
        map.Grid.ScreenToCell(static_cast<int32_t>(-map.Camera.CameraX), static_cast<int32_t>(-map.Camera.CameraY));
    const float w = static_cast<float>(map.Grid.CellWidth), h = static_cast<float>(map.Grid.CellHeight);
    // The number of columns that fill the screen, rounded up: 1024 over a cell width of 64 gives
    // 16. The divisor is kept at 1 or more, so an unset grid cannot divide by zero.
    const int32_t cw = static_cast<int32_t>(std::ceil(static_cast<float>(ScreenScaleWidth()) / (w > 1.0f ? w : 1.0f)));
    // Rows lie half a cell height apart, so a screen height of 768 with cells 32 high needs 768 /
    // 16 = 48 rows.
    const float hh = h * 0.5f;
    const int32_t ch =
        static_cast<int32_t>(std::ceil(static_cast<float>(ScreenScaleHeight()) / (hh > 1.0f ? hh : 1.0f)));
    // The first column is never below 1: an origin of -3 would give -2 and becomes 1.
    const int32_t firstCol = origin.x + 1 > 1 ? origin.x + 1 : 1;
    const int32_t lastCol = origin.x + cw + 1;
    const int32_t firstRow = origin.y + 1;
    // The last three rows of the map are never hit.
    const int32_t lastRow = origin.y + ch + 1 < map.Grid.MapHeight - 4 ? origin.y + ch + 1 : map.Grid.MapHeight - 4;
    TArray<CMapEllement*> candidates;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell || cell->BuildingId >= 0 || cell->RoadWood || cell->RoadStone) continue;
        if (!cell->IsWalkableTerrain() || cell->TerrainType == Terrain::Barren ||
            cell->ZoneTag > map.Grid.OpenZoneLevel)
            continue;
        if (cell->Col < firstCol || cell->Col > lastCol || cell->Row < firstRow || cell->Row > lastRow) continue;
        candidates.Add(cell);
    }
    // When no cell in view fits, no meteor falls and the random seed is not advanced.
    if (candidates.count == 0) return;
    CMapEllement* target = candidates[RandomValueToInt(RandomStep(g_randomSeed), candidates.count)];
    const int32_t half = map.Grid.InnerCount / 2;
    CMapInnerEllement* sub = target->GetInnerEllement(half, half);
    if (!sub) return;
    const Vector2f at = map.Grid.InnerCellToScreen(target->Col, target->Row, half, half);
    sub->Effects.Add(new CMeteorEffect(1, at.x, at.y, target->Col, target->Row));
    // The cell's Update only visits sub-cells named in EffectCells, so without this the meteor
    // would not be run.
    target->RebuildEffectList();
}

void UnlockBuildingGroup(CMap& map, int32_t scienceId) {
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k) {
        CBuildingDesc* d = map.BuildingReg.BuildingDescs[k];
        if (!d || d->ScienceId != scienceId) continue;
        // Roads are passed over even when their science matches. A building whose population
        // threshold is not met is skipped as well and is marked only by a later call.
        if (IsRoadType(d->TypeCode)) continue;
        if (map.Economy.Population < d->PopulationThreshold) continue;
        d->IsNew = 1;
        d->NewSeen = 0;
    }
}
