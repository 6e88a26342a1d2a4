// The building kinds by index and type, the buildings of a kind, the burning building among the
// positions the update gathers each frame, the buildings following a change of the kinds' order, the
// village area and the production cycle's passes over every building.
#include "world/map_buildings.h"

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/registry_lookup.h"

CBuildingDesc* MapBuildings::GetBuildingDesc(int32_t index) { return LookupAt(BuildingDescs, index); }

int32_t MapBuildings::FindBuildingDescByType(int32_t typeCode) {
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] && BuildingDescs[k]->TypeCode == typeCode) return k;
    return -1;
}

int32_t MapBuildings::FindBuildingDescIndex(const CBuildingDesc* desc) {
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] == desc) return k;
    return -1;
}

void MapBuildings::ListBuildingDescsOfScience(int32_t scienceId, TArray<int32_t>* out) {
    if (!out) return;
    out->Clear();
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (BuildingDescs[k] && BuildingDescs[k]->ScienceId == scienceId) out->Add(k);
}

bool MapBuildings::HasBuildingOfDesc(int32_t descIndex) {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k] && Buildings[k]->DescIndex == descIndex && Buildings[k]->IsBuilt()) return true;
    return false;
}

int32_t MapBuildings::RandomBuildingDesc(int32_t typeCode) {
    // Counted, then walked to the chosen one: the world counts every road cell through here each
    // step, and a list of the matches made each time cost a heap block a cell.
    const auto matches = [this, typeCode](int32_t k) {
        return BuildingDescs[k] && BuildingDescs[k]->TypeCode == typeCode;
    };
    int32_t count = 0;
    for (int32_t k = 0; k < BuildingDescs.count; ++k) count += matches(k) ? 1 : 0;
    if (count < 1) return -1;
    int32_t pick = count * RandomStep(g_randomSeed) / 32768;
    for (int32_t k = 0; k < BuildingDescs.count; ++k)
        if (matches(k) && pick-- == 0) return k;
    return -1;
}

int32_t MapBuildings::FindBurningBuilding(int32_t, int32_t) {
    for (int32_t k = 0; k < BurningBuildings.count; ++k) {
        const CBuilding* b = LookupAt(Buildings, BurningBuildings[k]);
        if (b && b->FireLevel > 0.0f) return b->Id;
    }
    return -1;
}

void MapBuildings::ClearBuildingFlag() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->ClearBlockedAreaMark();
}

void MapBuildings::ShiftBuildingDescsFrom(int32_t index) {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k] && Buildings[k]->DescIndex >= index) ++Buildings[k]->DescIndex;
}

void MapBuildings::SwapBuildingDescs(int32_t a, int32_t b) {
    for (int32_t k = 0; k < Buildings.count; ++k) {
        CBuilding* building = Buildings[k];
        if (!building) continue;
        if (building->DescIndex == a)
            building->DescIndex = b;
        else if (building->DescIndex == b)
            building->DescIndex = a;
    }
}

Point2i MapBuildings::GetVillageAreaOrigin() { return Point2i(CityHallCol, CityHallRow); }

void MapBuildings::SetVillageAreaOrigin(int32_t col, int32_t row) {
    CityHallCol = col;
    CityHallRow = row;
}

int32_t MapBuildings::GetVillageAreaWidth() { return CityHallWidth; }
int32_t MapBuildings::GetVillageAreaHeight() { return CityHallHeight; }

void MapBuildings::CollectAllIncome() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->CollectIncome();
}

void MapBuildings::ProduceAll() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->Produce();
}
