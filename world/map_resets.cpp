// The description reset and the level clear.
#include <cstdint>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/achivment_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"

namespace {
template <typename T>
void ResetDeleteAll(TArray<T*>& list) {
    for (int32_t k = 0; k < list.count; ++k) delete list[k];
    list.Clear();
}

float ResetDrawTimer(float base, float range) {
    return base + range * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
}

// The view, the mouse action and the placement back to idle.
void ResetViewFields(CMap& m) {
    m.CameraX = 0.0f;
    m.CameraY = 0.0f;
    m.CameraTargetX = 1.0f;
    m.CameraTargetY = 1.0f;
    m.QuakeShakeStep = 0.0f;
    m.QuakeDirX = 0.0f;
    m.QuakeDirY = 0.0f;
    m.HoverCol = -1;
    m.HoverRow = -1;
    m.UnitPressX = -1;
    m.UnitPressY = -1;
    m.PressedUnitId = -1;
    m.DraggedUnitId = -1;
    m.RoadTool = -1;
    m.MouseMode = -1;
    m.HandOfGodAction = 0;
    m.ActionTargetId = -1;
    m.ActionCellCol = 0;
    m.ActionCellRow = 0;
    m.PreviewDrawn = 0;
    m.MovedBuildingId = -1;
    m.RoadStartCol = -1;
    m.RoadStartRow = -1;
    m.PlacementDesc = -1;
    m.PlacementCol = -1;
    m.PlacementRow = -1;
    m.PlacementWidth = 0;
    m.PlacementHeight = 0;
    m.PlacementResult = 0;
}

// The counters the achievements watch.
void ResetStatistics(CMap& m) {
    m.TreesGrownCount = 0;
    m.SpareStatCount = 0;
    m.JunkClearedCount = 0;
    m.ObjectsOpenedCount = 0;
    m.HandGatherCount = 0;
    m.RepairedCount = 0;
    m.FiresPutOutCount = 0;
    m.QuestsCompletedCount = 0;
    m.BuiltBuildingCount = 0;
    m.RoadCellCount = 0;
    m.QuestsMetOnOfferCount = 0;
    m.RevoltActive = 0;
    m.SwampCellCount = 1;
    m.Terrain14CellCount = 1;
    m.UnresearchedCount = 1;
}

void ResetQuestClock(CMap& m) {
    m.QuestDelay = 1.0f;
    m.QuestCountdown = 14;
    m.SideQuestTimer = ResetDrawTimer(240.0f, 360.0f);
}
}  // namespace

void CMap::Reset() {
    ResetViewFields(*this);
    SetResetCameraMinimum();
    delete CloudLayer;
    CloudLayer = nullptr;
    ResetStatistics(*this);
    ResetDeleteAll(Highlights);
    ResetDeleteAll(Achievements);
    ResetDeleteAll(Sciences);
    ScienceIndex.Clear();
    ResetDeleteAll(Birds);
    ResetDeleteAll(ObjectDescs);
    ResetDeleteAll(FoundObjects);
    ResetDeleteAll(Quests);
    ResetDeleteAll(SpawnedQuests);
    Journal.Clear();
    ResetDeleteAll(Resources);
    ResetDeleteAll(BuildingDescs);
    ResetDeleteAll(TreeDescs);
    ResetDeleteAll(UnitDescs);
    ResetQuestClock(*this);
}

void CMap::Clear() {
    Population = 0;
    ShownPopulation = 0.0f;
    SwampCellCount = 0;
    Terrain14CellCount = 0;
    AutosaveTimer = 0.0f;
    CleanupTimer = 5.0f;
    FireDisasterTimer = ResetDrawTimer(300.0f, 300.0f);
    DamageDisasterTimer = ResetDrawTimer(300.0f, 300.0f);
    delete CloudLayer;
    CloudLayer = nullptr;
    ResetViewFields(*this);
    SetClearCameraMinimum();
    ResetDeleteAll(Highlights);
    ResetQuestClock(*this);
    for (int32_t k = 0; k < ObjectDescs.count; ++k)
        if (ObjectDescs[k]) ObjectDescs[k]->count = 0;
    ResetDeleteAll(FoundObjects);
    for (int32_t k = 0; k < Quests.count; ++k)
        if (Quests[k]) Quests[k]->Reset();
    ResetDeleteAll(SpawnedQuests);
    Journal.Clear();
    ResetDeleteAll(Birds);
    UnitIndex.Clear();
    ResetDeleteAll(Units);
    MeetCandidates.Clear();
    ResetStatistics(*this);
    for (int32_t k = 0; k < Achievements.count; ++k) {
        if (!Achievements[k]) continue;
        Achievements[k]->IsMet = 0;
        Achievements[k]->IsActive = Achievements[k]->InitiallyActive;
    }
    for (int32_t k = 0; k < Sciences.count; ++k)
        if (Sciences[k]) Sciences[k]->Progress = 0;
    ResetDeleteAll(Buildings);
    BuildingIndex.Clear();
    BurningBuildings.Clear();
    DeleteCells();
}
