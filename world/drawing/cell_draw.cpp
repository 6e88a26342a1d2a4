// A cell's painter's draw: the edge strips of sub-cells, the cell's contents, the building whose
// plot it anchors with its core edges and yard, the placement ghost and the road-quest flags.
#include <cmath>
#include <cstdint>

#include "engine/graphics/texture_record.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "world/drawing/map_glow.h"
#include "world/drawing/view_colours.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/hit_test_desc.h"
#include "world/records/quest.h"
#include "world/scenery/tree.h"

namespace {
constexpr float kCellPi = 3.14159265358979f;

// The tree of a sub-cell with its click record; nothing under the placement ghost.
void CellDrawTree(CMapEllement& cell, CMapInnerEllement& sub, float alpha) {
    if (cell.GhostFlag || !sub.Tree) return;
    // The click record follows the draw directly, so a tree can be clicked exactly when it was
    // drawn in this pass. It carries the cell and sub-cell address as well as the tree pointer.
    sub.Tree->Draw(alpha, MapTreeGlows(cell.Col, cell.Row, sub.SubCol, sub.SubRow) ? 1 : 0);
    WorldHitTesting().AddHitTest(CHitTestDesc(6, cell.Col, cell.Row, sub.SubCol, sub.SubRow, sub.Tree));
}

// Everything standing on a sub-cell: its tree and effects (not under the ghost), then the
// villagers, always.
void CellDrawSub(CMapEllement& cell, CMapInnerEllement* sub, float alpha) {
    // A null sub-cell is accepted and draws nothing, because CellDrawStrip and DrawContents hand
    // over the result of their lookup untested.
    if (!sub) return;
    if (!cell.GhostFlag) {
        CellDrawTree(cell, *sub, alpha);
        // Slots of the effects array may be null, so each is tested before it draws.
        for (int32_t k = 0; k < sub->Effects.count; ++k)
            if (sub->Effects[k]) sub->Effects[k]->Draw(alpha);
    }
    sub->DrawUnits(alpha);
}

// One edge strip: the sub-cells (fixed, i) or (i, fixed), i from the first to the last kept.
void CellDrawStrip(CMapEllement& cell, float alpha, int32_t includeLast, int32_t includeFirst, int32_t fixed,
                   bool fixedIsCol) {
    if (!g_pMap) return;
    const int32_t n = WorldGrid().InnerCount;
    // With InnerCount 4, both ends kept gives i = 0..3, the first dropped 1..3, the last dropped
    // 0..2 and both dropped 1..2. Dropping an end lets two strips that meet in a corner sub-cell
    // draw it once between them.
    const int32_t last = includeLast ? n - 1 : n - 2;
    for (int32_t i = includeFirst ? 0 : 1; i <= last; ++i)
        CellDrawSub(cell, fixedIsCol ? cell.GetInnerEllement(fixed, i) : cell.GetInnerEllement(i, fixed), alpha);
}

// Turns a step (i, j) within a plot into a grid cell through OffsetCell. The result is null off
// the grid, so callers test it before drawing.
CMapEllement* CellDrawAt(const CMapEllement& anchor, int32_t i, int32_t j) {
    const Point2i at = WorldGrid().OffsetCell(anchor.Col, anchor.Row, i, j);
    return WorldGrid().GetEllement(at.x, at.y);
}

// Adds the cell to the map's running sight counters, which are not reset here. It reads g_pMap
// without a test, so Draw calls it only after its own check.
void CellCountVisible(const CMapEllement& cell) {
    CMap& map = *g_pMap;
    // A cell of a zone not yet open counts as closed and as nothing else: its trees and terrain
    // stay out of the other counters.
    if (cell.ZoneTag > map.Grid.OpenZoneLevel) {
        ++map.Sight.VisibleClosedCells;
        return;
    }
    map.Sight.VisibleTrees += cell.TreeCells.count;
    switch (cell.TerrainType) {
        case Terrain::Swamp:
            ++map.Sight.VisibleSwampCells;
            break;
        case Terrain::Sand:
            ++map.Sight.VisibleSandCells;
            break;
        case Terrain::DeepWater:
        case Terrain::Water:
        case Terrain::Shallows:
            ++map.Sight.VisibleWaterCells;
            break;
        case Terrain::Lava:
        case Terrain::TempleGround:
        case Terrain::IrrigatedLava:
            ++map.Sight.VisibleLavaCells;
            break;
        default:
            break;
    }
}

// The building anchored here: back core edges, the building, front core edges, its body, then
// the yard by diagonals from the back.
void CellDrawBuilding(CMapEllement& self, CBuilding& building, float alpha) {
    const int32_t pw = building.GetPlotWidth(), ph = building.GetPlotHeight();
    const int32_t cw = building.GetCoreWidth(), ch = building.GetCoreHeight();
    // Offsets are taken from the building's own column and row; the cell being drawn stands in
    // only when that position is off the grid.
    CMapEllement* a = WorldGrid().GetEllement(building.Col, building.Row);
    if (!a) a = &self;
    auto upperLeft = [&](int32_t i, int32_t j, int32_t last, int32_t first) {
        if (CMapEllement* c = CellDrawAt(*a, i, j)) c->DrawEdgeUpperLeft(alpha, last, first);
    };
    auto upperRight = [&](int32_t i, int32_t j, int32_t last, int32_t first) {
        if (CMapEllement* c = CellDrawAt(*a, i, j)) c->DrawEdgeUpperRight(alpha, last, first);
    };
    auto lowerLeft = [&](int32_t i, int32_t j, int32_t last, int32_t first) {
        if (CMapEllement* c = CellDrawAt(*a, i, j)) c->DrawEdgeLowerLeft(alpha, last, first);
    };
    auto lowerRight = [&](int32_t i, int32_t j, int32_t last, int32_t first) {
        if (CMapEllement* c = CellDrawAt(*a, i, j)) c->DrawEdgeLowerRight(alpha, last, first);
    };
    // The core's outline is drawn with each corner sub-cell given to one strip. The back corner
    // belongs to the upper-left strip, so the upper-right one drops its first. The left and right
    // corners are left to the front strips, so the last back cell on each side drops its last. A 1
    // x 1 core with InnerCount 4 draws 3 + 2 sub-cells at the back and 3 + 4 at the front, the 12
    // of its rim.
    upperLeft(0, 0, ch > 1, 1);
    upperRight(0, 0, cw > 1, 0);
    for (int32_t k = 1; k <= ch - 2; ++k) upperLeft(0, k, 1, 1);
    for (int32_t k = 1; k <= cw - 2; ++k) upperRight(k, 0, 1, 1);
    if (ch >= 2) upperLeft(0, ch - 1, 0, 1);
    if (cw >= 2) upperRight(cw - 1, 0, 0, 1);

    // A forest clearing replaces Draw with two site layers and puts the trees of its core cells
    // between them, so the overlay lands over the trees.
    if (building.GetType() == BuildingType::ForestClearing) {
        building.DrawSiteInCellPass(alpha);
        for (int32_t i = 0; i < cw; ++i)
            for (int32_t j = 0; j < ch; ++j)
                if (CMapEllement* c = CellDrawAt(*a, i, j)) c->DrawTrees(alpha);
        building.DrawSiteOverlay(alpha);
    } else {
        building.Draw(alpha);
    }

    // These two calls take the left and right corners when the core is more than one cell wide or
    // deep. For a side of one cell, the calls for the bottom cell below take that corner instead.
    if (cw > 1) lowerLeft(0, ch - 1, 1, 1);
    if (ch > 1) lowerRight(cw - 1, 0, 1, 1);
    for (int32_t k = 1; k <= cw - 2; ++k) lowerLeft(k, ch - 1, 1, 1);
    for (int32_t k = 1; k <= ch - 2; ++k) lowerRight(cw - 1, k, 1, 1);
    // Both front strips of the bottom cell end in the bottom corner; the lower-left one drops it
    // and the lower-right one draws it.
    lowerLeft(cw - 1, ch - 1, 1, 0);
    lowerRight(cw - 1, ch - 1, 1, 1);

    building.DrawBody(alpha);

    // A plot no larger than its core has no yard, so there is nothing left to draw.
    if (pw <= cw && ph <= ch) return;
    // Diagonal d holds the cells with i + j = d. For a 3 x 3 plot with a 2 x 2 core, d = 0 and 1
    // draw nothing, d = 2 draws (0,2) and (2,0), d = 3 draws (1,2) and (2,1), d = 4 draws (2,2),
    // and d = 5 finds no cell and ends the loop.
    for (int32_t d = 0;; ++d) {
        bool any = false;
        for (int32_t i = 0; i <= d; ++i) {
            const int32_t j = d - i;
            if (i >= pw || j >= ph) continue;
            // Set for core cells too, although they are skipped below; otherwise the first
            // diagonal, which lies wholly in the core, would end the loop before the yard.
            any = true;
            if (i >= cw || j >= ch)
                if (CMapEllement* c = CellDrawAt(*a, i, j)) c->DrawContents(alpha);
        }
        if (!any) break;
    }
}

// The flag of a road quest standing on its cell while the quest runs.
void CellDrawQuestFlag(const CMapEllement& cell, float alpha) {
    struct Flag {
        int32_t col, row, quest;
        InterfaceEntry entry;
    };
    static constexpr Flag kFlags[] = {{20, 11, 104, InterfaceEntry::WoodRoadFlag},
                                      {21, 38, 108, InterfaceEntry::StoneRoadFlag}};
    for (const Flag& f : kFlags) {
        if (cell.Col != f.col || cell.Row != f.row) continue;
        const CQuest* quest = WorldQuestLog().FindQuestById(f.quest);
        // The picture is looked up only for a quest that exists and is active, so the test below
        // also guards the later reads of quest.
        TextureRecord* picture = quest && quest->IsActive ? ViewPicture(f.entry) : nullptr;
        if (!picture) continue;
        const float x = WorldCamera().CameraX + cell.X - static_cast<float>(picture->width) / 2.0f;
        // The sine lifts the flag along an arc: phase 0 and 1 leave its foot at the cell's Y, and
        // phase 0.5 raises it by a full cell height.
        const float bottom = WorldCamera().CameraY + cell.Y -
                             static_cast<float>(WorldGrid().CellHeight) * std::sin(kCellPi * quest->IconPhase);
        ViewDrawPicture(kViewWordNormal, picture, static_cast<int32_t>(x),
                        static_cast<int32_t>(bottom - static_cast<float>(picture->height)),
                        ViewWhite(quest->StartedGlow * alpha * 255.0f), 0);
    }
}
}  // namespace

// Sub-cells (0, i): the first end is the back corner, shared with the upper-right strip, and the
// last is the left corner.
int32_t CMapEllement::DrawEdgeUpperLeft(float alpha, int32_t includeLast, int32_t includeFirst) {
    CellDrawStrip(*this, alpha, includeLast, includeFirst, 0, true);
    return 1;
}

// Sub-cells (i, 0): the first end is the back corner and the last is the right corner, shared with
// the lower-right strip.
int32_t CMapEllement::DrawEdgeUpperRight(float alpha, int32_t includeLast, int32_t includeFirst) {
    CellDrawStrip(*this, alpha, includeLast, includeFirst, 0, false);
    return 1;
}

// The lower-left strip runs from the left corner to the bottom corner, but its first end is the
// bottom corner, which it shares with the lower-right strip: the bottom cell of a core draws it
// once, through its lower-right strip, and its left corner here.
int32_t CMapEllement::DrawEdgeLowerLeft(float alpha, int32_t includeLast, int32_t includeFirst) {
    // The two flags are swapped on purpose, since i grows from the left corner to the bottom one.
    // With InnerCount 4, includeLast 1 and includeFirst 0 draw (0,3) to (2,3) and leave out (3,3).
    CellDrawStrip(*this, alpha, includeFirst, includeLast, g_pMap ? WorldGrid().InnerCount - 1 : 0, false);
    return 1;
}

// Sub-cells (n - 1, i), from the right corner to the bottom one. The map is tested here as well as
// in CellDrawStrip because the fixed index is worked out before that call.
int32_t CMapEllement::DrawEdgeLowerRight(float alpha, int32_t includeLast, int32_t includeFirst) {
    CellDrawStrip(*this, alpha, includeLast, includeFirst, g_pMap ? WorldGrid().InnerCount - 1 : 0, true);
    return 1;
}

int32_t CMapEllement::DrawContents(float alpha) {
    if (!g_pMap) return 1;
    CMap& map = *g_pMap;
    if (OverlayPicture >= 0 && TerrainType == Terrain::GoldSource && map.GoldSource.GoldSourceOn) {
        // The stone dims while the lightning timer is above zero: a timer of 0.25 gives 0.75 of
        // full strength, and a timer that has run out gives 1.
        const float d = map.GoldSource.GoldLightningTimer > 0.0f ? 1.0f - map.GoldSource.GoldLightningTimer : 1.0f;
        const float c = alpha * 255.0f;
        TextureRecord* stone = g_pScene ? g_pScene->GetTextureImage(OverlayPicture) : nullptr;
        if (stone) {
            const int32_t x = static_cast<int32_t>(map.Camera.CameraX + X - static_cast<float>(stone->width) / 2.0f);
            const int32_t y =
                static_cast<int32_t>(map.Camera.CameraY + Y + static_cast<float>(map.Grid.CellHeight) / 2.0f -
                                     static_cast<float>(stone->height));
            ViewDrawPicture(kViewWordNormal, stone, x, y, ViewWhite(d * c), 0);
            if (MapCellGlows(Col, Row)) ViewDrawPicture(kViewWordAdditive, stone, x, y, ViewGrey(0.2f * d * c), 0);
        }
        // Added whether or not the stone's picture was found, so the source stays clickable
        // without it.
        map.HitTesting.AddHitTest(CHitTestDesc(7, Col, Row, 0, 0, nullptr));
    }
    // InnerOrder fixes the painting sequence of the sub-cells by their index in InnerCells. An
    // index outside that array becomes null and is passed over.
    const TArray<int32_t>& order = map.Grid.InnerOrder;
    for (int32_t k = 0; k < order.count; ++k) {
        const int32_t index = order[k];
        CellDrawSub(*this, index >= 0 && index < InnerCells.count ? InnerCells[index] : nullptr, alpha);
    }
    return 1;
}

// The trees alone, in the same order as DrawContents but without effects or villagers;
// CellDrawBuilding uses it for a clearing's core.
int32_t CMapEllement::DrawTrees(float alpha) {
    if (!g_pMap || GhostFlag) return 1;
    const TArray<int32_t>& order = WorldGrid().InnerOrder;
    for (int32_t k = 0; k < order.count; ++k) {
        const int32_t index = order[k];
        if (CMapInnerEllement* sub = index >= 0 && index < InnerCells.count ? InnerCells[index] : nullptr)
            CellDrawTree(*this, *sub, alpha);
    }
    return 1;
}

// Counts the cell, then takes one of four ways: ghost, no building, building under placement, or
// standing building. Drawing a cell that holds a standing building's id draws the whole building,
// so the caller should reach one cell per building.
int32_t CMapEllement::Draw(float alpha) {
    if (!g_pMap) return 1;
    CMap& map = *g_pMap;
    CellCountVisible(*this);
    CBuilding* building = map.BuildingReg.FindBuilding(BuildingId);
    if (GhostFlag) {
        // A ghost cell draws the contents of the whole placement rectangle, then the preview over
        // them. Cells off the grid are skipped.
        for (int32_t i = 0; i < map.Placement.PlacementWidth; ++i)
            for (int32_t j = 0; j < map.Placement.PlacementHeight; ++j) {
                const Point2i at = map.Grid.OffsetCell(map.Placement.PlacementCol, map.Placement.PlacementRow, i, j);
                if (CMapEllement* c = map.Grid.GetEllement(at.x, at.y)) c->DrawContents(alpha);
            }
        if (CMapControlsHooks* controls = map.Controls()) controls->DrawPlacementPreview(alpha);
    } else if (!building) {
        DrawContents(alpha);
    } else if (building->IsUnderPlacement()) {
        DrawContents(alpha);
        // Leaves before the quest flag, which the other branches go on to draw.
        return 1;
    } else {
        CellDrawBuilding(*this, *building, alpha);
    }
    CellDrawQuestFlag(*this, alpha);
    return 1;
}
