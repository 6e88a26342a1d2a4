// Hit tests of a cell and its sub-cells.
#include <cstdint>

#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_gold_source.h"
#include "world/map_grid.h"
#include "world/records/hit_test_desc.h"
#include "world/scenery/tree.h"

// Decides what a screen point touches in a cell: the gold source picture, the villagers on its
// sub-cells or its trees. The strip tests and the inner tests choose sub-cells and their order,
// and HitTestSub does the work for each, asking the villagers before the tree. Walks run from the
// last sub-cell to the first and stop at the first hit. CreateHitTest takes no point: it makes a
// descriptor for the bare cell, which then belongs to the caller.
CHitTestDesc* CMapEllement::CreateHitTest() {
    const bool terrain = TerrainType >= Terrain::Swamp && TerrainType <= Terrain::Shallows;
    // The range test relies on the order of the Terrain values from Swamp to Shallows; Lava lies
    // outside it and is named on its own. The id itself is tested here, so any id other than -1
    // rules the cell out, even if no such building is found.
    if (!(terrain || TerrainType == Terrain::Lava) || GhostFlag != 0 || RoadWood || RoadStone || BuildingId != -1)
        return nullptr;
    auto* hit = new CHitTestDesc;
    hit->kind = 7;
    hit->col = Col;
    hit->row = Row;
    hit->subI = 0;
    hit->subJ = 0;
    return hit;
}

bool CMapEllement::HitTestGoldSource(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (TerrainType != Terrain::GoldSource || !g_pMap || !WorldGoldSource().GoldSourceOn || OverlayPicture < 0 ||
        !g_pScene)
        return false;
    TextureRecord* picture = g_pScene->GetTextureImage(OverlayPicture);
    if (!picture) return false;
    const float w = picture->width, h = picture->height;
    // The picture is centred on X, and its bottom edge lies half a cell height below Y. With X
    // 100, Y 50, a cell height of 32 and a picture of 64 by 48, left is 68 and top is 50 + 16 - 48
    // = 18.
    const float left = X - w / 2.0f;
    const float top = Y + static_cast<float>(WorldGrid().CellHeight) / 2.0f - h;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (fx < left || fy < top || fx >= left + w || fy >= top + h) return false;
    // The rectangle is only the first sieve; the texture test then decides at the point measured
    // from the picture's upper left corner.
    if (!g_pScene->HitTestTexture(OverlayPicture, static_cast<int32_t>(fx - left), static_cast<int32_t>(fy - top), 0))
        return false;
    if (hit) {
        hit->kind = 7;
        hit->col = Col;
        hit->row = Row;
        hit->object = nullptr;
    }
    return true;
}

bool CMapEllement::HitTestSub(CMapInnerEllement* sub, int32_t x, int32_t y, CHitTestDesc* hit, bool treesOnly) {
    if (!sub) return false;
    if (!treesOnly && sub->HitTestUnits(x, y, hit)) return true;
    // Stands in when the caller passes no descriptor, so the tree's test gets one in either case.
    CHitTestDesc treeHit;
    // A ghost cell hides its tree from the test, but its villagers were already asked above.
    if (GhostFlag == 0 && sub->Tree && sub->Tree->HitTest(x, y, hit ? hit : &treeHit)) {
        if (hit) {
            hit->col = Col;
            hit->row = Row;
            hit->subI = sub->SubCol;
            hit->subJ = sub->SubRow;
        }
        return true;
    }
    return false;
}

bool CMapEllement::HitTestStrip(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst,
                                int32_t fixed, bool fixedIsI) {
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    // With n = 4 the walk starts at 3, or at 2 without the last, and ends at 0, or at 1 without
    // the first. With n = 1 and both ends left out, it starts at -1 and tests nothing.
    const int32_t from = includeLast ? n - 1 : n - 2;
    const int32_t to = includeFirst ? 0 : 1;
    for (int32_t k = from; k >= to; --k) {
        CMapInnerEllement* sub = fixedIsI ? GetInnerEllement(fixed, k) : GetInnerEllement(k, fixed);
        if (HitTestSub(sub, x, y, hit, false)) return true;
    }
    return false;
}

bool CMapEllement::HitTestFirstRow(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst) {
    return HitTestStrip(x, y, hit, includeLast, includeFirst, 0, true);
}

bool CMapEllement::HitTestFirstColumn(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast,
                                      int32_t includeFirst) {
    return HitTestStrip(x, y, hit, includeLast, includeFirst, 0, false);
}

bool CMapEllement::HitTestLastColumn(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast,
                                     int32_t includeFirst) {
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    return HitTestStrip(x, y, hit, includeLast, includeFirst, n - 1, false);
}

bool CMapEllement::HitTestLastRow(int32_t x, int32_t y, CHitTestDesc* hit, int32_t includeLast, int32_t includeFirst) {
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 1;
    return HitTestStrip(x, y, hit, includeLast, includeFirst, n - 1, true);
}

bool CMapEllement::HitTestInner(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!g_pMap) return false;
    const TArray<int32_t>& order = WorldGrid().InnerOrder;
    for (int32_t k = order.count - 1; k >= 0; --k) {
        const int32_t index = order[k];
        // The order is shared by the whole grid, so an index is checked against this cell's own
        // sub-cells before use.
        if (index >= 0 && index < InnerCells.count && HitTestSub(InnerCells[index], x, y, hit, false)) return true;
    }
    return false;
}

bool CMapEllement::HitTestTrees(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!g_pMap || GhostFlag != 0) return false;
    const TArray<int32_t>& order = WorldGrid().InnerOrder;
    for (int32_t k = order.count - 1; k >= 0; --k) {
        const int32_t index = order[k];
        if (index >= 0 && index < InnerCells.count && HitTestSub(InnerCells[index], x, y, hit, true)) return true;
    }
    return false;
}
