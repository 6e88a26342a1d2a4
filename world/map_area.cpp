// Operations over areas of cells: pushing villagers off a footprint, felling and gathering, and
// keeping buildings' description indexes right when the list is edited.
#include "world/map_area.h"

#include <cstdint>

#include "engine/core/random.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"

namespace {
// The hand of god acts on 2 x 2 cells; every deposit there yields 5.
constexpr int32_t kAreaHandSide = 2;
constexpr int32_t kAreaDepositYield = 5;
constexpr int32_t kAreaKindWater = 0;
constexpr int32_t kAreaKindWood = 9;
constexpr int32_t kAreaKindMine = 11;
constexpr int32_t kAreaKindGold = 13;

CResource* AreaFindKind(TArray<CResource*>& list, int32_t kind) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k] && list[k]->Kind == kind) return list[k];
    return nullptr;
}

// Counted once per call, whatever the number of such cells.
void AreaAddOnce(TArray<CResource*>* list, int32_t kind) {
    // A null list is allowed, for a caller of CollectDeposits that only wants to know whether
    // there is anything.
    if (list && !AreaFindKind(*list, kind)) list->Add(new CResource(kind, kAreaDepositYield));
}
}  // namespace

// Moves each villager standing in the w by h rectangle to the outermost sub-cell of its nearest
// corner cell.
void PushUnitsOut(CMap& map, int32_t col, int32_t row, int32_t w, int32_t h) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* u = map.UnitReg.Units[k];
        if (!u) continue;
        const Point2i d = map.Grid.GetCellDelta(col, row, u->Col, u->Row);
        // The offset is counted from the rectangle's first cell, so inside means 0 to w - 1 and 0
        // to h - 1.
        if (d.x < 0 || d.x >= w || d.y < 0 || d.y >= h) continue;
        // Must come before the villager's position changes, since its old cell and sub-cell are
        // looked up from it.
        if (CMapEllement* cell = map.Grid.GetEllement(u->Col, u->Row))
            cell->RemoveUnitFromInner(u->Id, u->SubCol, u->SubRow);
        // Compares the distances to the two edges; a tie goes to the near one. With w = 3, offset
        // 2 is far (0 < 2) and offset 1 is near (1 < 1 fails).
        const bool farI = w - d.x - 1 < d.x, farJ = h - d.y - 1 < d.y;
        const int32_t stepI = farI ? w - 1 : 0, subI = farI ? map.Grid.InnerCount - 1 : 0;
        const int32_t stepJ = farJ ? h - 1 : 0, subJ = farJ ? map.Grid.InnerCount - 1 : 0;
        const Point2i p = map.Grid.OffsetCell(col, row, stepI, stepJ);
        u->Col = p.x;
        u->Row = p.y;
        u->SubCol = subI;
        u->SubRow = subJ;
        // The drawn position is recomputed from the new sub-cell, so it agrees with the grid.
        const Vector2f centre = map.Grid.InnerCellToScreen(p.x, p.y, subI, subJ);
        u->X = centre.x;
        u->Y = centre.y;
        if (CMapEllement* cell = map.Grid.GetEllement(p.x, p.y)) cell->AddUnitToInner(u->Id, subI, subJ);
        u->RandomizeAnimPhase();
        u->Update();
    }
}

// Starts the fall of every standing tree on the 2 x 2 cells from the given one.
void FellTrees(CMap& map, int32_t col, int32_t row) {
    for (int32_t i = 0; i < kAreaHandSide; ++i) {
        for (int32_t j = 0; j < kAreaHandSide; ++j) {
            const Point2i p = map.Grid.OffsetCell(col, row, i, j);
            CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
            if (!cell) continue;
            for (int32_t k = 0; k < cell->TreeCells.count; ++k) {
                CMapInnerEllement* sub = cell->GetInnerEllement(cell->TreeCells[k].x, cell->TreeCells[k].y);
                CTree* tree = sub ? sub->Tree : nullptr;
                // A tree already falling is left alone, so its sound and direction aren't started
                // again.
                if (!tree || tree->Falling) continue;
                tree->Falling = 1;
                if (g_pMusicManager)
                    g_pMusicManager->PlaySoundAtPoint("tree_fall_down",
                                                      static_cast<int32_t>(map.Camera.CameraX + tree->X),
                                                      static_cast<int32_t>(map.Camera.CameraY + tree->Y));
                tree->ShakeSign = 1;
                // Picks the side at random: a step of 10000 doubles to 20000, shifts to 0 and
                // gives -1, while 20000 gives 1 and leaves the sign.
                if (((RandomStep(g_randomSeed) * 2) >> 15) == 0) tree->ShakeSign = -1;
                tree->Age = kTreeGrownAge;
            }
            // Rebuilt only after the loop, which walks this very list by index.
            cell->RebuildTreeList();
        }
    }
}

// Empties the list first, deleting the resources in it, so it must hold only ones it owns. With a
// null list it just answers whether there is any deposit.
bool MapGrid::CollectDeposits(int32_t col, int32_t row, TArray<CResource*>* found) {
    if (found) {
        for (int32_t k = 0; k < found->count; ++k) delete (*found)[k];
        found->Clear();
    }
    bool any = false;
    for (int32_t i = 0; i < kAreaHandSide; ++i) {
        for (int32_t j = 0; j < kAreaHandSide; ++j) {
            const Point2i p = OffsetCell(col, row, i, j);
            const CMapEllement* cell = GetEllement(p.x, p.y);
            if (!cell) continue;
            const Terrain t = cell->TerrainType;
            const int32_t kind = t == Terrain::GoldSource ? kAreaKindGold
                                 : t == Terrain::Stone    ? kAreaKindMine
                                 : IsWaterTerrain(t)      ? kAreaKindWater
                                                          : -1;
            if (kind >= 0) {
                any = true;
                AreaAddOnce(found, kind);
            }
            for (int32_t k = 0; k < cell->TreeCells.count; ++k) {
                const CMapInnerEllement* sub = cell->GetInnerEllement(cell->TreeCells[k].x, cell->TreeCells[k].y);
                // Falling trees don't count, so an area just felled offers no wood.
                if (!sub || !sub->Tree || sub->Tree->Falling) continue;
                any = true;
                if (!found) continue;
                // Wood grows with each tree, unlike the terrain kinds: three standing trees make a
                // stock of 15, while four gold cells make 5.
                if (CResource* wood = AreaFindKind(*found, kAreaKindWood))
                    wood->Stock += kAreaDepositYield;
                else
                    found->Add(new CResource(kAreaKindWood, kAreaDepositYield));
            }
        }
    }
    return any;
}

// Removes the kind's buildings, then closes the gap its index leaves in the others.
void RemoveBuildingsOfDesc(CMap& map, int32_t index) {
    // The ids are gathered first, so the walk over the buildings is finished before any is
    // removed.
    TArray<int32_t> ids;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->DescIndex == index)
            ids.Add(map.BuildingReg.Buildings[k]->Id);
    for (int32_t k = 0; k < ids.count; ++k) map.BuildingReg.RemoveBuilding(ids[k]);
    map.PassGrids.PassabilityDirty = 1;
    // Must follow the removal: for index 5, a building of kind 6 becomes 5 and would otherwise be
    // taken for one to remove.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->DescIndex > index)
            --map.BuildingReg.Buildings[k]->DescIndex;
}
