// Descriptions by index and type, the cheapest science, and the burning building and nearby
// villager among the positions the update gathers each frame.
#include <cstdint>
#include <cstdlib>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/records/science.h"

namespace {
template <typename T>
T* LookupAt(const TArray<T*>& list, int32_t index) {
    return index >= 0 && index < list.count ? list[index] : nullptr;
}

// One draw of the main generator among the gathered indexes; none when there are none.
int32_t LookupRandomOf(const TArray<int32_t>& matches) {
    if (matches.count < 1) return -1;
    const int32_t value = RandomStep(g_randomSeed);
    return matches[matches.count * value / 32768];
}
}  // namespace

CBuildingDesc* CMap::GetBuildingDesc(int32_t index) { return LookupAt(BuildingDescs, index); }
CUnitDesc* CMap::GetUnitDesc(int32_t index) { return LookupAt(UnitDescs, index); }
CTreeDesc* CMap::GetTreeDesc(int32_t index) { return LookupAt(TreeDescs, index); }

int32_t CMap::FindBuildingDescByType(int32_t typeCode) {
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] && BuildingDescs[k]->TypeCode == typeCode) return k;
    return -1;
}

int32_t CMap::FindBuildingDescIndex(const CBuildingDesc* desc) {
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] == desc) return k;
    return -1;
}

void CMap::ListBuildingDescsOfScience(int32_t scienceId, TArray<int32_t>* out) {
    if (!out) return;
    out->Clear();
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] && BuildingDescs[k]->ScienceId == scienceId) out->Add(k);
}

bool CMap::HasBuildingOfDesc(int32_t descIndex) {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k] && Buildings[k]->DescIndex == descIndex) return true;
    return false;
}

int32_t CMap::RandomBuildingDesc(int32_t typeCode) {
    TArray<int32_t> matches;
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] && BuildingDescs[k]->TypeCode == typeCode) matches.Add(k);
    return LookupRandomOf(matches);
}

int32_t CMap::RandomUnitDesc(int32_t profession) {
    TArray<int32_t> matches;
    for (int32_t k = 0; k < UnitDescs.count; ++k)
        if (UnitDescs[k] && UnitDescs[k]->Profession == profession) matches.Add(k);
    return LookupRandomOf(matches);
}

int32_t CMap::FindCheapestScience() {
    const CScience* best = nullptr;
    for (int32_t k = 0; k < Sciences.count; ++k) {
        const CScience* s = Sciences[k];
        if (!s) continue;
        if (s->Id == Research.ResearchScienceId && Research.ResearchTimer > 0.0f) continue;
        if (s->Id == Research.ResearchScienceId2 && Research.ResearchTimer2 > 0.0f) continue;
        if (s->Progress >= s->PointsCost) continue;
        if (!best || s->PointsCost < best->PointsCost) best = s;
    }
    return best ? best->Id : -1;
}

int32_t CMap::FindBurningBuilding(int32_t, int32_t) {
    for (int32_t k = 0; k < BurningBuildings.count; ++k) {
        const CBuilding* b = LookupAt(Buildings, BurningBuildings[k]);
        if (b && b->FireLevel > 0.0f) return b->Id;
    }
    return -1;
}

int32_t CMap::FindUnitNear(int32_t skipId, int32_t col, int32_t row, int32_t radius) {
    for (int32_t k = 0; k < MeetCandidates.count; ++k) {
        const CUnit* u = LookupAt(Units, MeetCandidates[k]);
        if (!u || u->Id == skipId || u->Removed) continue;
        if (radius <= 0) return u->Id;
        const Point2i d = Grid.GetCellDelta(col, row, u->Col, u->Row);
        if (std::abs(d.x) < radius && std::abs(d.y) < radius) return u->Id;
    }
    return -1;
}

int32_t CMap::GetUnitCount() { return Units.count; }

void CMap::ClearBuildingFlag() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->ClearBlockedAreaMark();
}
