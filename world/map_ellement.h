#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CEffect;
class CTree;
struct CHitTestDesc;

// One of the N x N diamond sub-cells of a cell: it holds at most one tree, the effects running on
// it and the ids of the villagers standing on it.
class CMapInnerEllement {
public:
    CMapInnerEllement(int32_t subCol, int32_t subRow);
    // Deletes the tree and every effect.
    virtual ~CMapInnerEllement();
    CMapInnerEllement(const CMapInnerEllement&) = delete;
    CMapInnerEllement& operator=(const CMapInnerEllement&) = delete;

    // Whether a villager standing here is under the map position (the hit record is filled).
    virtual bool HitTestUnits(int32_t x, int32_t y, CHitTestDesc* hit);

    // A fully grown tree (120 s) that is not falling.
    bool HasGrownTree() const;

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
    virtual ~CMapEllement();
    CMapEllement(const CMapEllement&) = delete;
    CMapEllement& operator=(const CMapEllement&) = delete;

    // --- Hit tests and drawing (map_ellement_hit.cpp, map_ellement_draw.cpp) ---
    // A bare-terrain record for swamp, water and lava without ghost, road or building; the caller
    // owns it.
    virtual CHitTestDesc* CreateHitTest();
    virtual void DrawGround(float alpha);
    // The four edge strips of sub-cells, front first; the flags keep the strip's last and first.
    virtual bool HitTestFirstRow(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst);
    virtual bool HitTestFirstColumn(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast,
                                    int32_t includeFirst);
    virtual bool HitTestLastColumn(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast,
                                   int32_t includeFirst);
    virtual bool HitTestLastRow(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst);
    // Every sub-cell, front first.
    virtual bool HitTestInner(int32_t x, int32_t y, CHitTestDesc* hit);
    virtual bool HitTestTrees(int32_t x, int32_t y, CHitTestDesc* hit);
    // The cell record; nothing for a handle below 1.
    virtual void Save(int32_t handle);

    bool HitTestGoldSource(int32_t x, int32_t y, CHitTestDesc* hit);
    void DrawDebugNumber(float alpha);
    // Closed cells put the cloud layer back over themselves.
    void CoverWithCloud();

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
    int32_t GhostFlag = 0;  // placement value of the ghost footprint
    TArray<Point2i> EffectCells;
    TArray<Point2i> TreeCells;
    int32_t ZoneTag = 0;
    int32_t TerrainType = 1;
    TArray<CMapEllement*> DrawDependants;
    int32_t RoadWood = 0;
    int32_t RoadStone = 0;
    int32_t SavedByte = 0;
    int32_t Col = 0, Row = 0;
    float X = 0.0f, Y = 0.0f;
    int32_t OverlayPicture = -1;  // ground picture, a scene texture index
    int32_t MaxTrees = 1;
    float GrowthTimer = 0.0f;
    int32_t BuildingId = -1;
    TArray<CMapInnerEllement*> InnerCells;  // index SubCol x N + SubRow
    int32_t DebugNumber = 0;

private:
    // Visits the sub-cells (fixed, k) or (k, fixed) of one edge strip from the front.
    bool HitTestStrip(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst,
                      int32_t fixed, bool fixedIsI);
    // The villagers, then (without a ghost) the tree of one sub-cell.
    bool HitTestSub(CMapInnerEllement* sub, int32_t x, int32_t y, CHitTestDesc* hit, bool treesOnly);
};

// Cost values of the path finder's grids.
inline constexpr int32_t kCellCostPassable = 10;
inline constexpr int32_t kCellCostBlocked = 200;
// Age of a fully grown tree, seconds.
inline constexpr float kTreeGrownAge = 120.0f;
