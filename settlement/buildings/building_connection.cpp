// The road link a level may ask for: to the city hall by any road (access 1) or by stone road
// (access 2). No city hall, or no link needed, leaves it uncomputed (-1), which counts as linked.
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/paths/map_road_links.h"

namespace {
// -1 when the access needs no link or there is no city hall, else 0, or 1 by road, 2 by stone road.
int32_t ConnectionFor(CBuilding& b, int32_t accessType) {
    if (!g_pMap || (accessType != 1 && accessType != 2) || WorldBuildingReg().CityHallId < 0) return -1;
    CBuilding* hall = WorldBuildingReg().FindBuilding(WorldBuildingReg().CityHallId);
    if (accessType == 1) return AreLinkedByRoad(WorldGrid(), WorldPassGrids(), &b, hall) ? 1 : 0;
    return AreLinkedByFastRoad(WorldGrid(), WorldPassGrids(), &b, hall) ? 2 : 0;
}
}  // namespace

void CBuilding::UpdateConnection() {
    Connection = -1;
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (level) Connection = ConnectionFor(*this, level->AccessType);
}

int32_t CBuilding::IsNextLevelConnected() const {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* next = desc ? desc->GetLevelDesc(Level + 1) : nullptr;
    if (!next || (next->AccessType != 1 && next->AccessType != 2)) return -1;
    const int32_t link = ConnectionFor(const_cast<CBuilding&>(*this), next->AccessType);
    return link > 0 ? 1 : 0;
}
