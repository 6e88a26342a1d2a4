/*
 * Builds a map cell with its sub-cells and keeps what stands on them: trees, effects and villager
 * ids. The sub-cells hold the real contents, while EffectCells and TreeCells are short lists
 * derived from them, so code that changes a sub-cell's effects or tree has to run the matching
 * rebuild afterwards. The cell also answers the path finder's and walkers' questions from its
 * zone, terrain and road flags, and clears or restores the clouds above it depending on whether
 * its zone is open. Grid size and zone level come from the global map; without one a cell is made
 * with a single sub-cell.
 */
#include "world/map_ellement.h"

#include <functional>

#include "engine/core/random.h"
#include "game/effects/effect.h"
#include "game/scene/well_known_resources.h"
#include "world/map_access.h"
#include "world/map_grid.h"
#include "world/map_scenery.h"
#include "world/scenery/cloud.h"
#include "world/scenery/tree.h"

// Most sub-cells never hold an effect or a villager: their lists take room on their first entry.
CMapInnerEllement::CMapInnerEllement(int32_t subCol, int32_t subRow) : SubCol(subCol), SubRow(subRow) {}

// Tree and effects are owned here, so no one else may delete them while they are listed. The
// villagers are known only by id and are left alone.
CMapInnerEllement::~CMapInnerEllement() {
    delete Tree;
    for (int32_t k = 0; k < Effects.count; ++k) delete Effects[k];
}

bool CMapInnerEllement::HasGrownTree() const { return Tree && Tree->Age >= kTreeGrownAge && !Tree->Falling; }

CMapEllement::CMapEllement(int32_t col, int32_t row) : Col(col), Row(row) {
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    // With a MapWidth of 40 this marks column 39 of rows 1, 3, 5 and so on.
    if (g_pMap && (row & 1) && col == WorldGrid().MapWidth - 1) TerrainType = Terrain::Outside;
    // The 15-bit draw is scaled to 0, 1 or 2 and 0 is raised to 1, so about two cells in three
    // allow one tree and the rest two. A draw of 10000 gives 0, hence 1; 25000 gives 2.
    MaxTrees = (RandomStep(g_randomSeed) * 3) >> 15;
    if (MaxTrees == 0) MaxTrees = 1;
    if (g_pMap) {
        const Vector2f centre = WorldGrid().CellToScreen(col, row);
        X = centre.x;
        Y = centre.y;
    }
    FieldPicture = g_tilePicture;
    // Each cell starts at a random point of the growth step, or all cells would come due together.
    // A draw of 16384 starts it at 750 of 1500.
    GrowthTimer = static_cast<float>(RandomStep(g_randomSeed)) * kCellGrowthStep / 32768.0f;
    InnerCells.Reserve(n * n);
    // All sub-cells come from one allocation, and InnerCells keeps plain pointers into it, so the
    // block must stay in place as long as the cell lives.
    innerBlock_ = std::make_unique<CMapInnerEllement[]>(static_cast<size_t>(n * n));
    innerBlockCount_ = n * n;
    // The column is the outer loop, so sub-cells are added in the order i * n + j that
    // GetInnerEllement counts on.
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            CMapInnerEllement* sub = &innerBlock_[static_cast<size_t>(i * n + j)];
            sub->SubCol = i;
            sub->SubRow = j;
            sub->CellCol = col;
            sub->CellRow = row;
            InnerCells.Add(sub);
        }
    }
    RebuildTreeList();
    RebuildEffectList();
}

// Only sub-cells put in by ReplaceInner are deleted one by one. Those of the block go with
// innerBlock_ afterwards, and deleting one here would free it twice.
CMapEllement::~CMapEllement() {
    for (int32_t k = 0; k < InnerCells.count; ++k)
        if (OwnsApart(InnerCells[k])) delete InnerCells[k];
}

// std::less gives a total order even for pointers from different allocations, which the plain <
// operator does not promise. A cell without a block owns each sub-cell apart.
bool CMapEllement::OwnsApart(const CMapInnerEllement* sub) const {
    const CMapInnerEllement* first = innerBlock_.get();
    return !first || std::less<>()(sub, first) || !std::less<>()(sub, first + innerBlockCount_);
}

// The cell takes ownership in every case: for an index out of range the new sub-cell is deleted at
// once, so the caller must not use it afterwards.
void CMapEllement::ReplaceInner(int32_t k, CMapInnerEllement* sub) {
    if (k < 0 || k >= InnerCells.count) {
        delete sub;
        return;
    }
    // One of the block stays there until the cell goes.
    if (OwnsApart(InnerCells[k])) delete InnerCells[k];
    // The tree and effect lists still describe the old sub-cell until they are rebuilt.
    InnerCells[k] = sub;
}

// With n = 4, sub-cell (2, 3) is index 11. Both i and j are checked, since (1, 4) would otherwise
// land on index 8, which is (2, 0). The last check covers a cell made without a world, which has
// fewer than n * n sub-cells.
CMapInnerEllement* CMapEllement::GetInnerEllement(int32_t i, int32_t j) const {
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    if (i < 0 || j < 0 || i >= n || j >= n) return nullptr;
    const int32_t index = i * n + j;
    return index < InnerCells.count ? InnerCells[index] : nullptr;
}

// Duplicates are not looked for: an id added twice is listed twice, and RemoveUnitFromInner takes
// out only the first of them.
void CMapEllement::AddUnitToInner(int32_t unitId, int32_t i, int32_t j) {
    if (CMapInnerEllement* sub = GetInnerEllement(i, j)) sub->UnitIds.Add(unitId);
}

void CMapEllement::RemoveUnitFromInner(int32_t unitId, int32_t i, int32_t j) {
    CMapInnerEllement* sub = GetInnerEllement(i, j);
    if (!sub) return;
    for (int32_t k = 0; k < sub->UnitIds.count; ++k) {
        if (sub->UnitIds[k] == unitId) {
            sub->UnitIds.RemoveAt(k);
            return;
        }
    }
}

// For a sub-cell outside the cell, out keeps its former content; otherwise it is emptied before
// the ids are copied.
void CMapEllement::CopyInnerUnits(TArray<int32_t>* out, int32_t i, int32_t j) const {
    CMapInnerEllement* sub = GetInnerEllement(i, j);
    if (!out || !sub) return;
    out->Clear();
    for (int32_t k = 0; k < sub->UnitIds.count; ++k) out->Add(sub->UnitIds[k]);
}

void CMapEllement::ClearInnerUnits() {
    for (int32_t k = 0; k < InnerCells.count; ++k) InnerCells[k]->UnitIds.Clear();
}

void CMapEllement::RebuildEffectList() {
    EffectCells.Clear();
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        const CMapInnerEllement* sub = InnerCells[k];
        if (sub->Effects.count > 0) EffectCells.Add(Point2i(sub->SubCol, sub->SubRow));
    }
}

void CMapEllement::RebuildTreeList() {
    TreeCells.Clear();
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        CMapInnerEllement* sub = InnerCells[k];
        // A dead tree is freed here, so a pointer to one must not be kept across this call.
        if (sub->Tree && sub->Tree->Dead) {
            delete sub->Tree;
            sub->Tree = nullptr;
        }
        if (sub->Tree) TreeCells.Add(Point2i(sub->SubCol, sub->SubRow));
    }
}

void CMapEllement::RemoveAllTrees() {
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        delete InnerCells[k]->Tree;
        InnerCells[k]->Tree = nullptr;
    }
    TreeCells.Clear();
}

// The tree is found but not claimed: until its ChopperId is set, the next call returns the same
// one. Pass null for sub to ask only whether there is one.
bool CMapEllement::FindFreeGrownTree(Point2i* sub) const {
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        const CMapInnerEllement* inner = InnerCells[k];
        if (inner->HasGrownTree() && inner->Tree->ChopperId < 0) {
            if (sub) *sub = Point2i(inner->SubCol, inner->SubRow);
            return true;
        }
    }
    return false;
}

void CMapEllement::AddListedCell(CMapEllement* cell) {
    if (cell) DrawDependants.Add(cell);
}

bool CMapEllement::IsWalkableTerrain() const { return IsWalkableGround(TerrainType); }

// A closed zone or a block outranks the ground. With OpenZoneLevel 2, a Land cell tagged 3 costs
// 200 and one tagged 2 costs 10.
int32_t CMapEllement::GetWalkCost() const {
    const int32_t open = g_pMap ? WorldGrid().OpenZoneLevel : 0;
    if (ZoneTag > open || Blocked) return kCellCostBlocked;
    return IsWalkableTerrain() ? kCellCostPassable : kCellCostBlocked;
}

// The two road costs look at the road flags alone; zone and Blocked count only in GetWalkCost.
int32_t CMapEllement::GetAnyRoadCost() const { return RoadWood || RoadStone ? kCellCostPassable : kCellCostBlocked; }

int32_t CMapEllement::GetFastRoadCost() const { return RoadStone ? kCellCostPassable : kCellCostBlocked; }

float CMapEllement::GetSpeedFactor() const {
    // A road replaces the ground's factor, so wood over swamp gives 1.5 and not 0.5. Wood is
    // tested first and decides when both flags are set.
    if (RoadWood) return 1.5f;
    if (RoadStone) return 2.0f;
    if (TerrainType == Terrain::Swamp || TerrainType == Terrain::Lava) return 0.5f;
    if (TerrainType == Terrain::Stone) return 0.75f;
    return 1.0f;
}

void CMapEllement::ClearCloudAbove() {
    // This test and the one in CoverWithCloud are opposites, so for a given zone level only one of
    // the two methods acts on a cell.
    if (!g_pMap || ZoneTag > WorldGrid().OpenZoneLevel) return;
    if (WorldScenery().CloudLayer)
        WorldScenery().CloudLayer->ApplyCover(0, X, Y, static_cast<float>(WorldGrid().CellWidth) / 2.0f,
                                              static_cast<float>(WorldGrid().CellHeight) / 2.0f);
    // The layer is marked for rebuilding even when there is no CloudLayer to clear; CoverWithCloud
    // leaves this mark as it is.
    WorldGrid().CloudLayerDirty = 1;
}

void CMapEllement::CoverWithCloud() {
    if (!g_pMap || ZoneTag <= WorldGrid().OpenZoneLevel || !WorldScenery().CloudLayer) return;
    WorldScenery().CloudLayer->ApplyCover(1, X, Y, static_cast<float>(WorldGrid().CellWidth) / 2.0f,
                                          static_cast<float>(WorldGrid().CellHeight) / 2.0f);
}
