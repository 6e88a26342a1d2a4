// Where a villager may pray: a walkable sub-cell of a working altar.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/world_queries.h"

// Returns 1 if the villager may pray at this sub-cell, otherwise 0. The altar is reached through
// the building id its cell carries.
int32_t FindAltarPlace(const MapGrid& grid, MapBuildings& buildings, int32_t col, int32_t row, int32_t subCol,
                       int32_t subRow) {
    const CMapEllement* cell = grid.GetEllement(col, row);
    if (!cell) return 0;
    const CBuilding* altar = buildings.FindBuilding(cell->BuildingId);
    // One that is unfinished, unconnected, burning or damaged takes no prayers.
    if (!altar || !altar->IsBuilt() || !altar->IsConnected() || altar->IsOnFire() || altar->IsDamaged()) return 0;
    const CBuildingDesc* desc = altar->GetDesc();
    if (!desc || desc->TypeCode != BuildingType::Altar) return 0;
    // The altar itself decides which of its sub-cells can be walked on.
    return altar->IsSubCellWalkable(col, row, subCol, subRow) ? 1 : 0;
}
