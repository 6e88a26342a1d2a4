// World events and their counters, the meteor strike, unlocks by science and the population
// notice.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/quest.h"

void CMap::OnEvent(int32_t event) {
    switch (event) {
        case 0:
            ++Stats.RepairedCount;
            break;
        case 1:
            ++Stats.FiresPutOutCount;
            break;
        case 2:
            ++Stats.JunkClearedCount;
            break;
        case 3:
            ++Stats.ObjectsOpenedCount;
            break;
        default:
            break;
    }
    for (TArray<CQuest*>* list : {&QuestLog.Quests, &QuestLog.SpawnedQuests})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k]) (*list)[k]->OnEvent(event);
}

void CMap::DropMeteor() {
    const Point2i origin =
        Grid.ScreenToCell(static_cast<int32_t>(-Camera.CameraX), static_cast<int32_t>(-Camera.CameraY));
    const float w = static_cast<float>(Grid.CellWidth), h = static_cast<float>(Grid.CellHeight);
    const int32_t cw = static_cast<int32_t>(std::ceil(static_cast<float>(ScreenScaleWidth()) / (w > 1.0f ? w : 1.0f)));
    const float hh = h * 0.5f;
    const int32_t ch =
        static_cast<int32_t>(std::ceil(static_cast<float>(ScreenScaleHeight()) / (hh > 1.0f ? hh : 1.0f)));
    const int32_t firstCol = origin.x + 1 > 1 ? origin.x + 1 : 1;
    const int32_t lastCol = origin.x + cw + 1;
    const int32_t firstRow = origin.y + 1;
    // The last three rows of the map are never hit.
    const int32_t lastRow = origin.y + ch + 1 < Grid.MapHeight - 4 ? origin.y + ch + 1 : Grid.MapHeight - 4;
    TArray<CMapEllement*> candidates;
    for (int32_t k = 0; k < Grid.Cells.count; ++k) {
        CMapEllement* cell = Grid.Cells[k];
        if (!cell || cell->BuildingId >= 0 || cell->RoadWood || cell->RoadStone) continue;
        if (!cell->IsWalkableTerrain() || cell->TerrainType == Terrain::Barren || cell->ZoneTag > Grid.OpenZoneLevel)
            continue;
        if (cell->Col < firstCol || cell->Col > lastCol || cell->Row < firstRow || cell->Row > lastRow) continue;
        candidates.Add(cell);
    }
    if (candidates.count == 0) return;
    CMapEllement* target = candidates[RandomValueToInt(RandomStep(g_randomSeed), candidates.count)];
    const int32_t half = Grid.InnerCount / 2;
    CMapInnerEllement* sub = target->GetInnerEllement(half, half);
    if (!sub) return;
    const Vector2f at = Grid.InnerCellToScreen(target->Col, target->Row, half, half);
    sub->Effects.Add(new CMeteorEffect(1, at.x, at.y, target->Col, target->Row));
    target->RebuildEffectList();
}

void CMap::UnlockBuildingGroup(int32_t scienceId) {
    for (int32_t k = 0; k < BuildingReg.BuildingDescs.count; ++k) {
        CBuildingDesc* d = BuildingReg.BuildingDescs[k];
        if (!d || d->ScienceId != scienceId) continue;
        if (IsRoadType(d->TypeCode)) continue;
        if (Economy.Population < d->PopulationThreshold) continue;
        d->IsNew = 1;
        d->NewSeen = 0;
    }
}

void CMap::AddPopulation(int32_t amount, int32_t kind, int32_t index) {
    if (amount <= 0 || !g_pScene) return;
    g_pScene->AddProgressScreen(Economy.Population, Economy.Population + amount, kind, index);
}

int32_t CMap::GetInterfaceSprite(InterfaceEntry entry) {
    const auto index = static_cast<int32_t>(entry);
    return index >= 0 && index < Records.MapIdTable.count ? Records.MapIdTable[index] : -1;
}
