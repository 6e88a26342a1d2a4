// The cell's record in the saved game.
#include <cstdint>

#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {
int32_t RecordReadByte(int32_t handle) {
    int8_t value = 0;
    g_pScene->ReadFile(handle, &value, 1);
    return value;
}
}  // namespace

void CMapEllement::Load(int32_t handle) {
    if (handle < 1 || !g_pScene) return;
    RoadWood = RecordReadByte(handle);
    RoadStone = RecordReadByte(handle);
    ZoneTag = RecordReadByte(handle);
    Blocked = RecordReadByte(handle);
    TerrainType = static_cast<Terrain>(RecordReadByte(handle));
    SavedByte = RecordReadByte(handle);
    Col = RecordReadByte(handle);
    Row = RecordReadByte(handle);
    MaxTrees = RecordReadByte(handle);
    uint8_t id[2] = {0, 0};
    g_pScene->ReadFile(handle, id, 2);
    BuildingId = static_cast<int16_t>(static_cast<uint16_t>(id[0] | id[1] << 8));
    const int32_t trees = RecordReadByte(handle);
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    for (int32_t k = 0; k < trees; ++k) {
        const int32_t subCol = RecordReadByte(handle);
        const int32_t subRow = RecordReadByte(handle);
        if (subCol < 0 || subRow < 0 || subCol >= n || subRow >= n || !g_pMap) continue;
        // A sub-cell that already holds a tree keeps it.
        if (CMapInnerEllement* sub = GetInnerEllement(subCol, subRow)) {
            const Vector2f at = WorldGrid().InnerCellToScreen(Col, Row, subCol, subRow);
            sub->PlantTree(at.x, at.y, kTreeGrownAge);
        }
    }
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        InnerCells[k]->CellCol = Col;
        InnerCells[k]->CellRow = Row;
    }
    if (g_pMap) {
        const Vector2f centre = WorldGrid().CellToScreen(Col, Row);
        X = centre.x;
        Y = centre.y;
    }
    RebuildTreeList();
    RebuildEffectList();
    ChooseOverlay();
}

void CMapEllement::Save(int32_t handle) {
    if (handle < 1 || !g_pScene) return;
    const uint16_t building = static_cast<uint16_t>(BuildingId);
    const uint8_t fixed[12] = {static_cast<uint8_t>(RoadWood),      static_cast<uint8_t>(RoadStone),
                               static_cast<uint8_t>(ZoneTag),       static_cast<uint8_t>(Blocked),
                               static_cast<uint8_t>(TerrainType),   static_cast<uint8_t>(SavedByte),
                               static_cast<uint8_t>(Col),           static_cast<uint8_t>(Row),
                               static_cast<uint8_t>(MaxTrees),      static_cast<uint8_t>(building & 0xFF),
                               static_cast<uint8_t>(building >> 8), static_cast<uint8_t>(TreeCells.count)};
    g_pScene->WriteFile(handle, fixed, 12);
    for (int32_t k = 0; k < TreeCells.count; ++k) {
        const uint8_t pair[2] = {static_cast<uint8_t>(TreeCells[k].x), static_cast<uint8_t>(TreeCells[k].y)};
        g_pScene->WriteFile(handle, pair, 2);
    }
}
