// A cell's life through the frames: its effects and trees, tree growth and the growth rate spread
// from grown trees nearby, and the picture over its ground.
#include <cstdint>

#include "engine/core/random.h"
#include "game/effects/effect.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_records.h"
#include "world/records/tree_desc.h"
#include "world/scenery/tree.h"

namespace {
// The road and reed overlays come in this many variants.
constexpr int32_t kOverlayVariants = 6;

// Moves a cell forward by one frame and decides where its trees stand. Update runs the effects and
// the trees through EffectCells and TreeCells, rebuilds those lists when something ended, and then
// lets GrowthTimer fill at GrowthRate until GrowTrees plants a seedling. SpreadValue feeds the
// GrowthRate of this cell and its neighbours from the grown trees here. Code that adds or removes
// a tree must call RebuildTreeList afterwards, because growth and counting read TreeCells and not
// the sub-cells.
int32_t LifeInnerCount() { return g_pMap ? WorldGrid().InnerCount : 1; }

// Whether a tree stands on one of the eight sub-cells around (a, b) inside the cell.
bool LifeTreeBeside(const CMapEllement& cell, int32_t a, int32_t b) {
    for (int32_t da = -1; da <= 1; ++da)
        for (int32_t db = -1; db <= 1; ++db) {
            if (da == 0 && db == 0) continue;
            const CMapInnerEllement* next = cell.GetInnerEllement(a + da, b + db);
            if (next && next->Tree) return true;
        }
    return false;
}

// Adds to the rate and does not replace it, so the shares of several neighbours sum up. Positions
// without a cell are skipped, which lets SpreadValue ignore the map's borders.
void LifeAddGrowth(int32_t col, int32_t row, float value) {
    if (CMapEllement* cell = g_pMap ? WorldGrid().GetEllement(col, row) : nullptr) cell->GrowthRate += value;
}
}  // namespace

// Gives null when a tree already stands here and leaves that tree as it is; to replace one, delete
// it and clear Tree first, as ReplantTrees does.
CTree* CMapInnerEllement::PlantTree(float x, float y, float age) {
    if (Tree) return nullptr;
    Tree = new CTree(x, y, -1);
    Tree->Age = age;
    return Tree;
}

int32_t CMapEllement::Update(float dt) {
    bool changed = false;
    for (int32_t k = 0; k < EffectCells.count; ++k) {
        CMapInnerEllement* sub = GetInnerEllement(EffectCells[k].x, EffectCells[k].y);
        if (!sub) {
            // The list is only marked as stale here and rebuilt after the loop, because the loop
            // is still walking it.
            changed = true;
            continue;
        }
        for (int32_t e = 0; e < sub->Effects.count;) {
            CEffect* effect = sub->Effects[e];
            if (effect) effect->Update(dt);
            if (effect && !effect->finished) {
                ++e;
                continue;
            }
            delete effect;
            // The index stays where it is, since the next effect moves into this slot. Null
            // entries are removed the same way.
            sub->Effects.RemoveAt(e);
            changed = true;
        }
    }
    if (changed) RebuildEffectList();
    changed = false;
    for (int32_t k = 0; k < TreeCells.count; ++k) {
        CMapInnerEllement* sub = GetInnerEllement(TreeCells[k].x, TreeCells[k].y);
        if (!sub || !sub->Tree) {
            changed = true;
            continue;
        }
        sub->Tree->Update(dt);
        if (sub->Tree->Dead) changed = true;
    }
    if (changed) RebuildTreeList();
    // The rate scales the time: at a rate of 0.5 a step takes twice as many seconds as at 1. Only
    // one step is taken per call, and what is left over stays in the timer.
    GrowthTimer += dt * GrowthRate;
    if (GrowthTimer >= kCellGrowthStep) {
        GrowthTimer -= kCellGrowthStep;
        GrowTrees(0.0f);
    }
    return 1;
}

void CMapEllement::GrowTrees(float age) {
    if (!g_pMap || (TerrainType != Terrain::Land && TerrainType != Terrain::WonderGround)) return;
    // The building is looked up and not judged by its id, so an id without a building does not
    // stop growth.
    if (WorldBuildingReg().FindBuilding(BuildingId) || RoadWood || RoadStone || TreeCells.count >= MaxTrees) return;
    const int32_t n = LifeInnerCount();
    TArray<CMapInnerEllement*> candidates;
    for (int32_t k = 0; k < InnerCells.count; ++k) {
        CMapInnerEllement* sub = InnerCells[k];
        const bool edgeA = sub->SubCol == 0 || sub->SubCol == n - 1;
        const bool edgeB = sub->SubRow == 0 || sub->SubRow == n - 1;
        // Both edges at once means a corner. With n = 4, (0, 0) and (3, 0) are left out, while (1,
        // 0) stays a candidate.
        if (sub->Tree || sub->UnitIds.count > 0 || (edgeA && edgeB)) continue;
        if (LifeTreeBeside(*this, sub->SubCol, sub->SubRow)) continue;
        candidates.Add(sub);
    }
    // Small cells (N of 2 or less) are all corners: nothing is planted and nothing drawn.
    if (candidates.count == 0) return;
    CMapInnerEllement* chosen = candidates[RandomInt(candidates.count)];
    const Vector2f at = WorldGrid().InnerCellToScreen(Col, Row, chosen->SubCol, chosen->SubRow);
    chosen->PlantTree(at.x, at.y, age);
    // The MaxTrees test counts TreeCells, so the list is renewed after each planting; otherwise
    // repeated calls, as in SpawnInnerObjects, would go past the limit.
    RebuildTreeList();
}

int32_t CMapEllement::CountGrownTrees() const {
    int32_t grown = 0;
    for (int32_t k = 0; k < TreeCells.count; ++k) {
        const CMapInnerEllement* sub = GetInnerEllement(TreeCells[k].x, TreeCells[k].y);
        if (sub && sub->HasGrownTree()) ++grown;
    }
    return grown;
}

void CMapEllement::SpreadValue() {
    // Three grown trees give 0.31 to this cell and its four nearest neighbours, and 0.217 to the
    // four further ones. A cell without trees still gives 0.01.
    const float v = static_cast<float>(CountGrownTrees()) * 0.1f + 0.01f;
    const float corner = 0.7f * v;
    // Every other row is shifted by half a cell, so the second neighbour above and below depends
    // on the row's parity. Cell (5, 4) touches columns 5 and 4 in rows 3 and 5; cell (5, 3)
    // touches columns 5 and 6 in rows 2 and 4.
    const int32_t side = (Row & 1) ? Col + 1 : Col - 1;
    LifeAddGrowth(Col, Row, v);
    LifeAddGrowth(Col, Row - 1, v);
    LifeAddGrowth(side, Row - 1, v);
    LifeAddGrowth(Col, Row + 1, v);
    LifeAddGrowth(side, Row + 1, v);
    LifeAddGrowth(Col - 1, Row, corner);
    LifeAddGrowth(Col + 1, Row, corner);
    LifeAddGrowth(Col, Row - 2, corner);
    LifeAddGrowth(Col, Row + 2, corner);
}

void CMapEllement::ChooseOverlay() {
    OverlayPicture = -1;
    if (!g_pMap) return;
    InterfaceEntry entry = InterfaceEntry::None;
    if (TerrainType == Terrain::GoldSource) entry = InterfaceEntry::GoldStoneOverlay;
    if (TerrainType == Terrain::IrrigatedSwamp || TerrainType == Terrain::IrrigatedLava)
        entry = InterfaceEntryAt(InterfaceEntry::IrrigationTileFirst, RandomInt(kOverlayVariants));
    // Later choices replace earlier ones: a road covers the gold or irrigation picture, and wood
    // goes before stone. The variant is drawn anew on each call, so calling again can change the
    // look of an unchanged cell.
    if (RoadWood)
        entry = InterfaceEntryAt(InterfaceEntry::WoodRoadTileFirst, RandomInt(kOverlayVariants));
    else if (RoadStone)
        entry = InterfaceEntryAt(InterfaceEntry::StoneRoadTileFirst, RandomInt(kOverlayVariants));
    if (entry != InterfaceEntry::None) OverlayPicture = WorldRecords().GetInterfaceSprite(entry);
}

bool CMapEllement::HasSpecialBuilding() const {
    const CBuilding* building = g_pMap ? WorldBuildingReg().FindBuilding(BuildingId) : nullptr;
    const CBuildingDesc* desc = building ? WorldBuildingReg().GetBuildingDesc(building->DescIndex) : nullptr;
    return desc && IsFoundThingType(desc->TypeCode);
}

void CMapEllement::ReplantTrees() {
    if (!g_pMap) return;
    for (int32_t k = 0; k < TreeCells.count; ++k) {
        CMapInnerEllement* sub = GetInnerEllement(TreeCells[k].x, TreeCells[k].y);
        if (!sub) continue;
        // The old tree has to go first, because PlantTree refuses an occupied sub-cell. The new
        // one starts at the grown age whatever the old one's age was.
        delete sub->Tree;
        sub->Tree = nullptr;
        const Vector2f at = WorldGrid().InnerCellToScreen(Col, Row, sub->SubCol, sub->SubRow);
        sub->PlantTree(at.x, at.y, kTreeGrownAge);
    }
    RebuildTreeList();
}

void CMapEllement::SpawnInnerObjects() {
    int32_t k = RandomInt(MaxTrees);
    // A first draw of 0 gives one tree; any other result is thrown away for a second draw, which
    // may itself be 0. The number is an upper bound, since GrowTrees plants nothing once no
    // sub-cell fits.
    k = k >= 1 ? RandomInt(MaxTrees) : 1;
    for (int32_t i = 0; i < k; ++i) GrowTrees(kTreeGrownAge);
    RebuildTreeList();
}
