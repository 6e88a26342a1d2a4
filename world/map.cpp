#include "world/map.h"

#include "engine/core/random.h"

CMap* g_pMap = nullptr;

namespace {
CMap g_map;
}

CMap::CMap() {
    Birds.Reserve(100);
    Achievements.Reserve(100);
    Highlights.Reserve(10);
    ObjectDescs.Reserve(20);
    FoundObjects.Reserve(20);
    Quests.Reserve(100);
    SpawnedQuests.Reserve(20);
    Journal.Reserve(20);
    Resources.Reserve(17);
    InnerOrder.Reserve(100);
    VisibleCells.Reserve(1000);
    Cells.Reserve(1000);
    BuildingDescs.Reserve(100);
    BuildingIndex.Reserve(100);
    Buildings.Reserve(100);
    BurningBuildings.Reserve(10);
    Sciences.Reserve(100);
    ScienceIndex.Reserve(100);
    TreeDescs.Reserve(20);
    UnitDescs.Reserve(20);
    UnitIndex.Reserve(100);
    Units.Reserve(100);
    MeetCandidates.Reserve(100);
    BuildInnerOrder();
    SideQuestTimer = 240.0f + 360.0f * static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    if (!g_pMap) g_pMap = this;
}

CMap::~CMap() {
    Reset();
    CMap::Clear();
    if (g_pMap == this) g_pMap = nullptr;
}
