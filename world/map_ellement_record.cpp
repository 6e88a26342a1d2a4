// The cell's record in the saved game.
#include <cstdint>

#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {
// The record's fixed part: nine signed bytes, the building id (16 bits) and the tree count.
constexpr int32_t kRecordFixedBytes = 12;
// Writes a cell to the saved game and reads it back as twelve fixed bytes followed by one pair of
// bytes per tree. Save and Load share this layout only by position, so a change to one needs the
// same change in the other. Load fills the plain fields first, then replants the trees, and last
// renews what is derived from them: coordinates, lists and overlay.
int32_t RecordByte(const uint8_t* bytes, int32_t k) { return static_cast<int8_t>(bytes[k]); }
}  // namespace

void CMapEllement::Load(int32_t handle) {
    if (handle < 1 || !g_pScene) return;
    // Read as one block: what the file lacks reads as zeros, as it would byte by byte.
    uint8_t fixed[kRecordFixedBytes] = {};
    g_pScene->ReadFile(handle, fixed, kRecordFixedBytes);
    RoadWood = RecordByte(fixed, 0);
    RoadStone = RecordByte(fixed, 1);
    ZoneTag = RecordByte(fixed, 2);
    Blocked = RecordByte(fixed, 3);
    TerrainType = static_cast<Terrain>(RecordByte(fixed, 4));
    SavedByte = RecordByte(fixed, 5);
    // One signed byte holds each coordinate, so only values from -128 to 127 survive a save and a
    // load.
    Col = RecordByte(fixed, 6);
    Row = RecordByte(fixed, 7);
    MaxTrees = RecordByte(fixed, 8);
    // The low byte comes first: 300 is stored as 44 and 1, and 44 + 256 gives 300 again. The
    // signed cast turns 65535 back into -1, the id of a cell without a building.
    BuildingId = static_cast<int16_t>(static_cast<uint16_t>(fixed[9] | fixed[10] << 8));
    const int32_t trees = RecordByte(fixed, 11);
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    for (int32_t k = 0; k < trees; ++k) {
        uint8_t pair[2] = {};
        // The pair is read before it is checked, so a rejected tree does not shift the reading of
        // what follows.
        g_pScene->ReadFile(handle, pair, 2);
        const int32_t subCol = RecordByte(pair, 0);
        const int32_t subRow = RecordByte(pair, 1);
        if (subCol < 0 || subRow < 0 || subCol >= n || subRow >= n || !g_pMap) continue;
        // A sub-cell that already holds a tree keeps it.
        if (CMapInnerEllement* sub = GetInnerEllement(subCol, subRow)) {
            const Vector2f at = WorldGrid().InnerCellToScreen(Col, Row, subCol, subRow);
            // Ages are not in the record, so a seedling comes back from a saved game as a grown
            // tree.
            sub->PlantTree(at.x, at.y, kTreeGrownAge);
        }
    }
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        // Sub-cells keep their own copy of the cell's position. CMapInnerEllement::DrawUnits
        // compares villagers with it and would move them out of the list if it were stale.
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
    // Comes after the terrain and road fields, from which the picture is chosen.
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
    // The last byte tells Load how many pairs follow, so it must match the loop below. It is read
    // back as signed, which limits the count to 127.
    g_pScene->WriteFile(handle, fixed, 12);
    for (int32_t k = 0; k < TreeCells.count; ++k) {
        const uint8_t pair[2] = {static_cast<uint8_t>(TreeCells[k].x), static_cast<uint8_t>(TreeCells[k].y)};
        g_pScene->WriteFile(handle, pair, 2);
    }
}
