#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

// The ground of a cell, saved as one byte of its record. Walkable are 1, 2, 4, 8, 9 and 11 to 19
// (CMapEllement::IsWalkableTerrain).
enum class Terrain : int32_t {
    Outside = 0,  // the last column of every odd row, not drawn
    Land = 1,     // where trees grow
    BareLand = 2,
    Closed = 3,  // also the gold source while it is off
    Swamp = 4,
    DeepWater = 5,
    Water = 6,
    Shallows = 7,
    Clay = 8,  // takes only type code 11
    Stone = 9,
    GoldSource = 10,
    OpenerSite = 11,  // takes the zone opener
    Barren = 12,      // takes nothing but junk, special objects and obelisks
    IrrigatedSwamp = 13,
    Lava = 14,
    TempleGround = 15,
    Sand = 16,
    IrrigatedLava = 17,
    PortSite = 18,
    WonderGround = 19,
};
inline constexpr int32_t kTerrainCount = 20;

// The grounds villagers walk on (CMapEllement::IsWalkableTerrain).
constexpr bool IsWalkableGround(Terrain t) {
    switch (t) {
        case Terrain::Land:
        case Terrain::BareLand:
        case Terrain::Swamp:
        case Terrain::Clay:
        case Terrain::Stone:
            return true;
        default:
            return t >= Terrain::OpenerSite && t <= Terrain::WonderGround;
    }
}

// The three waters: no one walks or builds there; the hand gathers fish.
constexpr bool IsWaterTerrain(Terrain t) { return t >= Terrain::DeepWater && t <= Terrain::Shallows; }

class CEffect;
class CTree;
struct CHitTestDesc;

// One of the N x N diamond sub-cells of a cell: it holds at most one tree, the effects running on
// it and the ids of the villagers standing on it.
class CMapInnerEllement {
public:
    CMapInnerEllement(int32_t subCol, int32_t subRow);
    CMapInnerEllement() = default;
    CMapInnerEllement(const CMapInnerEllement&) = delete;
    CMapInnerEllement& operator=(const CMapInnerEllement&) = delete;

    // Draws the villagers standing here from the back (smallest Y) to the front, first moving any
    // listed villager that stands elsewhere to its own sub-cell's list; 1.
    virtual int32_t DrawUnits(float alpha);
    // Whether a villager standing here is under the map position, front first (the hit record is
    // filled).
    virtual bool HitTestUnits(int32_t x, int32_t y, CHitTestDesc* hit);
    // Deletes the tree and every effect.
    virtual ~CMapInnerEllement();

    // A fully grown tree (120 s) that is not falling.
    bool HasGrownTree() const;
    // A new tree of a random kind at the map point with that age; null when one stands here.
    CTree* PlantTree(float x, float y, float age);

    int32_t CellCol = -1, CellRow = -1;
    int32_t SubCol = 0, SubRow = 0;
    TArray<CEffect*> Effects;
    CTree* Tree = nullptr;
    TArray<int32_t> UnitIds;
};

// A diamond cell of the world's grid: terrain, zone, roads, the building covering it and its
// sub-cells.
class CMapEllement {
public:
    CMapEllement(int32_t col, int32_t row);
    CMapEllement(const CMapEllement&) = delete;
    CMapEllement& operator=(const CMapEllement&) = delete;

    // --- The cell's operations in their fixed order (map_ellement_life.cpp, map_ellement_draw.cpp,
    // map_ellement_hit.cpp, map_ellement_record.cpp; the painter's draws world/drawing/cell_draw.cpp
    // and cell_overlay.cpp) ---
    // A bare-terrain record for swamp, water and lava without ghost, road or building; the caller
    // owns it.
    virtual CHitTestDesc* CreateHitTest();
    // Effects, trees and tree growth; 1.
    virtual int32_t Update(float dt);
    virtual int32_t Draw(float alpha);
    // The strips of sub-cells along the diamond's four edges, with or without the strip's last and
    // first sub-cell.
    virtual int32_t DrawEdgeUpperLeft(float alpha, int32_t includeLast, int32_t includeFirst);
    virtual int32_t DrawEdgeUpperRight(float alpha, int32_t includeLast, int32_t includeFirst);
    virtual int32_t DrawEdgeLowerLeft(float alpha, int32_t includeLast, int32_t includeFirst);
    virtual int32_t DrawEdgeLowerRight(float alpha, int32_t includeLast, int32_t includeFirst);
    virtual int32_t DrawContents(float alpha);
    virtual int32_t DrawOverlay(float alpha);
    virtual void DrawGround(float alpha);
    virtual int32_t DrawSelection(float alpha, int32_t refused);
    // The trees of the sub-cells back to front, each registering its hit-test record; nothing under
    // the placement ghost.
    virtual int32_t DrawTrees(float alpha);
    // The four edge strips of sub-cells, front first; the flags keep the strip's last and first.
    virtual bool HitTestFirstRow(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst);
    virtual bool HitTestFirstColumn(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst);
    virtual bool HitTestLastColumn(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst);
    virtual bool HitTestLastRow(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst);
    // Every sub-cell, front first.
    virtual bool HitTestInner(int32_t x, int32_t y, CHitTestDesc* hit);
    virtual bool HitTestTrees(int32_t x, int32_t y, CHitTestDesc* hit);
    // The cell record; nothing for a handle below 1. A loaded tree is a grown one of a random kind.
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    // Deletes the sub-cells.
    virtual ~CMapEllement();

    bool HitTestGoldSource(int32_t x, int32_t y, CHitTestDesc* hit);
    void DrawDebugNumber(float alpha);
    // Closed cells put the cloud layer back over themselves.
    void CoverWithCloud();
    // An open cell clears the cloud cover over itself and has the layer rebuilt.
    void ClearCloudAbove();

    // --- Growth, overlays and the painter's order (map_ellement_life.cpp, map_ellement_order.cpp) ---
    // Adds this cell's share of tree growth to itself and its eight neighbours.
    void SpreadValue();
    // Plants at most one tree of that age on a free inner sub-cell away from other trees.
    void GrowTrees(float age);
    int32_t CountGrownTrees() const;
    // The road, reed or gold-stone picture of the cell.
    void ChooseOverlay();
    // A junk pile, special object or obelisk stands on the cell.
    bool HasSpecialBuilding() const;
    // Flags the connected blocked area from this cell for the map view's red tint.
    void SpreadFlag();
    // Places the footprint this cell belongs to in the frame's draw order once every visible cell
    // behind it is placed.
    void PlaceInDrawOrder();
    bool IsInnerCellFree(int32_t subCol, int32_t subRow) const;
    // The world's sub-cell cost grid for this cell (10 free, 200 taken), or null without one.
    uint8_t* FillPassGrid() const;
    void ReplantTrees();
    void SpawnInnerObjects();
    bool HitTestFootprint(int32_t x, int32_t y, CHitTestDesc* hit);

    // --- Sub-cells (map_ellement.cpp) ---
    CMapInnerEllement* GetInnerEllement(int32_t i, int32_t j) const;
    void AddUnitToInner(int32_t unitId, int32_t i, int32_t j);
    void RemoveUnitFromInner(int32_t unitId, int32_t i, int32_t j);
    void CopyInnerUnits(TArray<int32_t>* out, int32_t i, int32_t j) const;
    void ClearInnerUnits();
    void RebuildEffectList();
    // Deletes dead trees first.
    void RebuildTreeList();
    void RemoveAllTrees();
    // The first grown, standing tree no villager has taken.
    bool FindFreeGrownTree(Point2i* sub) const;
    void AddListedCell(CMapEllement* cell);

    // --- Queries ---
    bool IsWalkableTerrain() const;
    int32_t GetWalkCost() const;
    int32_t GetAnyRoadCost() const;
    int32_t GetFastRoadCost() const;
    float GetSpeedFactor() const;

    int32_t Blocked = 0;
    int32_t BlockedAreaFlag = 0;  // part of the blocked area under the pointer this frame
    int32_t GhostFlag = 0;        // placement value of the ghost footprint
    TArray<Point2i> EffectCells;
    TArray<Point2i> TreeCells;
    int32_t ZoneTag = 0;
    Terrain TerrainType = Terrain::Land;
    int32_t DrawEmitted = 0;  // placed in this frame's draw order
    int32_t DrawPending = 0;  // visible cells behind it not yet placed
    TArray<CMapEllement*> DrawDependants;
    int32_t RoadWood = 0;
    int32_t RoadStone = 0;
    int32_t SavedByte = 0;
    int32_t Col = 0, Row = 0;
    float X = 0.0f, Y = 0.0f;
    int32_t OverlayPicture = -1;  // ground picture, a scene texture index
    int32_t FieldPicture = -1;    // the shared diamond tile
    int32_t MaxTrees = 1;
    float GrowthTimer = 0.0f;  // a tree grows at 1500
    float GrowthRate = 0.0f;
    int32_t BuildingId = -1;
    TArray<CMapInnerEllement*> InnerCells;  // index SubCol x N + SubRow
    int32_t DebugNumber = 0;

    // Puts another sub-cell, now owned by the cell, in place of sub-cell k.
    void ReplaceInner(int32_t k, CMapInnerEllement* sub);

private:
    // The sub-cells the cell is made with, in one block; InnerCells points into it, except at the
    // places ReplaceInner filled.
    std::unique_ptr<CMapInnerEllement[]> innerBlock_;
    int32_t innerBlockCount_ = 0;
    bool OwnsApart(const CMapInnerEllement* sub) const;

    // Visits the sub-cells (fixed, k) or (k, fixed) of one edge strip from the front.
    bool HitTestStrip(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst, int32_t fixed,
                      bool fixedIsI);
    // The villagers, then (without a ghost) the tree of one sub-cell.
    bool HitTestSub(CMapInnerEllement* sub, int32_t x, int32_t y, CHitTestDesc* hit, bool treesOnly);
};

// Cost values of the path finder's grids.
inline constexpr int32_t kCellCostPassable = 10;
inline constexpr int32_t kCellCostBlocked = 200;
// Age of a fully grown tree, seconds.
inline constexpr float kTreeGrownAge = 120.0f;
// Growth a cell gathers before it plants a tree.
inline constexpr float kCellGrowthStep = 1500.0f;
