// Stand-ins until the world's registries, grid, resources and tutorial hooks land: an unknown tip
// name gets no click and a step that is done, buildings are found in the plain list by id.
#include "settlement/building.h"
#include "world/map.h"

int32_t CMap::IsTutorialClick(const char*, int32_t, int32_t, int32_t, CBuilding*) { return 0; }
int32_t CMap::IsTutorialStepDone(const char*, CBuilding*) { return 1; }

CBuilding* CMap::FindBuilding(int32_t id) {
    for (int32_t i = 0; i < buildings.count; ++i)
        if (buildings[i] && buildings[i]->id == id) return buildings[i];
    return nullptr;
}

CMapEllement* CMap::GetEllement(int32_t, int32_t) { return nullptr; }
CBuildingDesc* CMap::GetBuildingDesc(int32_t) { return nullptr; }
int32_t CMap::RandomBuildingDesc(int32_t) { return -1; }

void CMap::ScreenToCell(int32_t, int32_t, int32_t* column, int32_t* row) {
    if (column) *column = -1;
    if (row) *row = -1;
}

int32_t CMap::CanPlaceBuilding(int32_t, int32_t, int32_t) { return 0; }
void CMap::SetAreaValue(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void CMap::ResetMouseAction() {}
void CMap::UpdateCameraScroll(float) {}
float CMap::GetResourceFree(int32_t) { return 0.0f; }
void CMap::AddResource(int32_t, float) {}
void CMap::ShowFoundObject(const char*, int32_t) {}
