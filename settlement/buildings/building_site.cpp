// A building's site on the map: the front tip its effects follow, the builders' dust along the
// plot's sides, a forest clearing's trees felled with the work, and the rings of cells a zone
// opening frees.
#include <cmath>

#include "engine/core/random.h"
#include "game/effects/particle_effect.h"
#include "game/scene/well_known_resources.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/scenery/tree.h"

namespace {
// The dust files by plot size 2, 3 and 4.
constexpr int32_t kSiteCentreDust[3] = {kPyroRepairDustCenter2, kPyroRepairDustCenter3, kPyroRepairDustCenter4};
// A plot's width picks the left dust and its height the right dust, each as size minus 2, so a
// side of 3 takes entry 1.
constexpr int32_t kSiteLeftDust[3] = {kPyroRepairDustLeft2, kPyroRepairDustLeft3, kPyroRepairDustLeft4};
constexpr int32_t kSiteRightDust[3] = {kPyroRepairDustRight2, kPyroRepairDustRight3, kPyroRepairDustRight4};
// A felled tree shakes this long before it falls; the last trees lie this long at most.
constexpr float kSiteFellShake = 2.0f;
constexpr float kSiteLastLieTime = 1.0f;

void SiteAddDust(TArray<CEffect*>& dust, float x, float y, int32_t slot) {
    dust.Add(new CParticleEffect(1, x, y, 1.0f, g_particleSlots[slot]));
}

// Visits one ring cell: a cell of the zone's tag is opened; 1 when it was.
int32_t SiteOpenRingCell(int32_t col, int32_t row, int32_t zoneTag) {
    // A cell off the map comes back null and counts as not opened, so a ring may run over the
    // map's edge.
    CMapEllement* cell = WorldGrid().GetEllement(col, row);
    if (!cell || cell->ZoneTag != zoneTag) return 0;
    // With a nonzero tag, clearing it also keeps the count right: a ring corner is visited twice,
    // and the second visit no longer matches.
    cell->ZoneTag = 0;
    cell->ClearCloudAbove();
    return 1;
}
}  // namespace

// Takes the screen point of the plot's far corner cell and moves down half a cell height. Without
// a map it answers the zero point.
Vector2f CBuilding::GetFrontTip() const {
    if (!g_pMap) return Vector2f(0.0f, 0.0f);
    // The offsets are size minus 1 because the anchor cell counts as the first: a 3 by 2 plot
    // reaches offset (2, 1), and a 1 by 1 plot stays on its own cell.
    const Point2i far = WorldGrid().OffsetCell(Col, Row, GetPlotWidth() - 1, GetPlotHeight() - 1);
    Vector2f tip = WorldGrid().CellToScreen(far.x, far.y);
    tip.y += static_cast<float>(WorldGrid().CellHeight) / 2.0f;
    return tip;
}

// Appends to SiteEffects without clearing it, so a second call would add a second set of dust. The
// positions are offsets from the front tip, not map points.
void CBuilding::CreateSiteEffects() {
    if (!g_pMap) return;
    const int32_t pw = GetPlotWidth(), ph = GetPlotHeight();
    const float W = static_cast<float>(WorldGrid().CellWidth), H = static_cast<float>(WorldGrid().CellHeight);
    const Point2i far = WorldGrid().OffsetCell(Col, Row, pw - 1, ph - 1);
    const Vector2f farCentre = WorldGrid().CellToScreen(far.x, far.y);
    const Vector2f origin = WorldGrid().CellToScreen(Col, Row);
    // Half the way from the far cell back to the origin cell is the plot's middle. The tip lies H
    // / 2 below the far cell, so the centre dust takes off another H / 2 to be measured from the
    // tip.
    const float dx = (origin.x - farCentre.x) / 2.0f, dy = (origin.y - farCentre.y) / 2.0f;
    const int32_t larger = pw > ph ? pw : ph;
    // The centre dust goes by the longer side and the side dusts by their own. A 2 by 3 plot gets
    // centre 3, left 2 and right 3; a 1 by 3 plot gets centre 3 and right 3 only. A side longer
    // than 4 has no file and adds nothing.
    if (pw == 1 && ph == 1)
        SiteAddDust(SiteEffects, dx, dy - H / 2.0f, kPyroRepairDustCenter1);
    else if (larger >= 2 && larger <= 4)
        SiteAddDust(SiteEffects, dx, dy - H / 2.0f, kSiteCentreDust[larger - 2]);
    if (pw >= 2 && pw <= 4)
        SiteAddDust(SiteEffects, -static_cast<float>(pw) * W / 4.0f, -static_cast<float>(pw + 1) * H / 4.0f,
                    kSiteLeftDust[pw - 2]);
    if (ph >= 2 && ph <= 4)
        SiteAddDust(SiteEffects, static_cast<float>(ph) * W / 4.0f, -static_cast<float>(ph + 1) * H / 4.0f,
                    kSiteRightDust[ph - 2]);
}

// Works out from Progress how many trees should be down by now and starts those not yet started.
// It keeps no count between calls, so it can be called again at any progress.
void CBuilding::FellTrees() {
    if (!g_pMap) return;
    const int32_t pw = GetPlotWidth(), ph = GetPlotHeight();
    int32_t trees = 0;
    for (int32_t i = 0; i < pw; ++i)
        for (int32_t j = 0; j < ph; ++j) {
            const Point2i p = WorldGrid().OffsetCell(Col, Row, i, j);
            if (const CMapEllement* cell = WorldGrid().GetEllement(p.x, p.y)) trees += cell->TreeCells.count;
        }
    if (trees == 0) return;
    const float work = GetLevelWork();
    // Dividing by trees + 1 starts the last tree one step before the work is nearly done. With
    // work 101 and 4 trees a step is 20, so progress 45 gives 2 trees and progress 80 gives all 4.
    const float step = (work - 1.0f) / static_cast<float>(trees + 1);
    const bool last = work - 1.0f <= Progress;
    // In the last unit of work all trees count, whatever the step. The lower bound on the step
    // keeps a tiny or negative one out of the division.
    const int32_t n = last || step <= 0.00001f ? trees : static_cast<int32_t>(std::floor(Progress / step));
    int32_t counted = 0;
    for (int32_t i = 0; i < pw && counted < n; ++i)
        for (int32_t j = 0; j < ph && counted < n; ++j) {
            const Point2i p = WorldGrid().OffsetCell(Col, Row, i, j);
            CMapEllement* cell = WorldGrid().GetEllement(p.x, p.y);
            // An entry without a tree still raises counted, because the total above came from the
            // same entries. Skipping it uncounted would shift which trees belong to a given
            // progress.
            for (int32_t k = 0; cell && k < cell->TreeCells.count && counted < n; ++k, ++counted) {
                CMapInnerEllement* sub = cell->GetInnerEllement(cell->TreeCells[k].x, cell->TreeCells[k].y);
                CTree* tree = sub ? sub->Tree : nullptr;
                if (!tree) continue;
                // A tree already shaking or falling is left alone; otherwise each call would
                // restart its shake and draw a new direction.
                if (!tree->Falling && tree->Shake <= 0.0f) {
                    tree->ShakeSign = RandomInt(2) != 0 ? -1 : 1;
                    tree->ChopsLeft = 0;
                    tree->Shake = kSiteFellShake;
                }
                // This only shortens the time, and it also reaches trees felled on earlier calls,
                // so none outlasts the finished work by its full lying time.
                if (last && tree->LieTime > kSiteLastLieTime) tree->LieTime = kSiteLastLieTime;
            }
        }
}

// Opens only the outline of the square around the building's cell, not the cells inside it, and
// returns how many it opened. Radius 2 walks the border of a 5 by 5 square, 16 cells; a negative
// radius walks none.
int32_t CBuilding::OpenZoneRing(int32_t radius) {
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap) return 0;
    const int32_t tag = desc->ZoneTag;
    int32_t opened = 0;
    for (int32_t col = Col - radius; col <= Col + radius; ++col) {
        opened += SiteOpenRingCell(col, Row - radius, tag);
        opened += SiteOpenRingCell(col, Row + radius, tag);
    }
    for (int32_t row = Row - radius; row <= Row + radius; ++row) {
        opened += SiteOpenRingCell(Col - radius, row, tag);
        opened += SiteOpenRingCell(Col + radius, row, tag);
    }
    return opened;
}
