// The tutorial's placement step shows where the building on the pointer can stand: the footprint
// of every spot in view that the placement test accepts is tinted on the ground, so that a player
// new to the map need not search for one; the pointer over any tinted cell takes the building to a
// shown spot that covers the cell, not only over a spot's anchor. The building is a city hall, to which the workshops'
// road links are measured: where some spots in view keep every link the village has, only those
// are shown (and taken); where none does, every fitting spot is, and the tip tells the player to
// link the hall by a road.
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/map_controls.h"
#include "interaction/placement_snap.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/drawing/map_view.h"
#include "world/map.h"
#include "world/map_placement.h"
#include "world/paths/hall_links.h"

namespace {
constexpr const char* kPlacementStepTip = "BUILD_MENU_5";
// The step's text when no spot in view keeps the links.
constexpr const char* kLinkByRoadText = "BUILD_MENU_5_ROAD";
constexpr uint32_t kSpotWord = 0x25010402;  // added to the screen

CTipDesc* StepTip() {
    CTipDesc* tip = g_pTips ? g_pTips->GetActiveTip() : nullptr;
    return tip && tip->active && tip->name == kPlacementStepTip ? tip : nullptr;
}

bool SpotsWanted(const CMap& map) {
    return StepTip() && map.Placement.PlacementDesc >= 0 && map.Placement.MovedBuildingId < 0;
}

bool PlacingCityHall(CMap& map) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(map.Placement.PlacementDesc);
    return desc && desc->TypeCode == BuildingType::CityHall;
}

// The step's text: its own, or the one that asks for a road from the hall to the village's roads.
void SayWhetherSpotsKeepLinks(bool keep) {
    CTipDesc* tip = StepTip();
    if (!tip) return;
    const char* text = keep ? kPlacementStepTip : kLinkByRoadText;
    if (tip->textName == text) return;
    tip->textName = text;
    tip->PrepareText();
}

// Every cell of the footprint has its middle on the screen and clear of the HUD, where a click
// reaches the map.
bool SpotInView(CMap& map, CMapHud& hud, int32_t col, int32_t row) {
    const auto width = static_cast<float>(ScreenScaleWidth()), height = static_cast<float>(ScreenScaleHeight());
    for (int32_t i = 0; i < map.Placement.PlacementWidth; ++i)
        for (int32_t j = 0; j < map.Placement.PlacementHeight; ++j) {
            const Point2i at = map.Grid.OffsetCell(col, row, i, j);
            const Vector2f p = map.Grid.CellToScreen(at.x, at.y);
            const float x = p.x + map.Camera.CameraX, y = p.y + map.Camera.CameraY;
            if (x < 0.0f || y < 0.0f || x >= width || y >= height) return false;
            if (hud.HitTestInterface(static_cast<int32_t>(x), static_cast<int32_t>(y))) return false;
        }
    return true;
}
}  // namespace

bool CMapControls::TutorialSpotAllowed(int32_t col, int32_t row) const {
    if (!ShownSpotsKeepLinks || !SpotsWanted(map_)) return true;
    for (int32_t k = 0; k < ShownPlacementSpots.count; ++k)
        if (ShownPlacementSpots[k].x == col && ShownPlacementSpots[k].y == row) return true;
    return false;
}

std::optional<Point2i> CMapControls::TutorialSpotFor(int32_t col, int32_t row) {
    const Point2i cell(col, row);
    if (!SpotsWanted(map_)) {
        const bool same = TutorialSnapFrom.x == col && TutorialSnapFrom.y == row &&
                          TutorialSnapDesc == map_.Placement.PlacementDesc && map_.Placement.MovedBuildingId < 0;
        return same ? std::optional<Point2i>(TutorialSnapTo) : std::nullopt;
    }
    Point2i best = cell;
    for (const Point2i anchor :
         AnchorsNearCell(map_.Grid, cell, map_.Placement.PlacementWidth, map_.Placement.PlacementHeight, 0)) {
        bool shown = false;
        for (int32_t k = 0; k < ShownPlacementSpots.count && !shown; ++k)
            shown = ShownPlacementSpots[k].x == anchor.x && ShownPlacementSpots[k].y == anchor.y;
        if (!shown) continue;
        best = anchor;
        break;
    }
    // The spot stays remembered while the ghost is tested again where it stands.
    const bool moved = best.x != col || best.y != row;
    TutorialSnapFrom = moved ? cell : Point2i(-1, -1);
    TutorialSnapTo = best;
    TutorialSnapDesc = map_.Placement.PlacementDesc;
    return best;
}

void CMapControls::DrawPlacementSpots(float alpha) {
    ShownPlacementSpots.Clear();
    ShownSpotsKeepLinks = false;
    if (!g_pScene || !SpotsWanted(map_)) return;
    const ViewWindow window = ViewVisibleWindow(map_);
    const int32_t w = map_.Placement.PlacementWidth, h = map_.Placement.PlacementHeight;
    std::vector<Point2i> fitting, keeping;
    for (int32_t row = window.row0; row < window.row0 + window.rows; ++row)
        for (int32_t col = window.col0; col < window.col0 + window.cols; ++col)
            if (CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, map_.Placement.PlacementDesc, col, row, w,
                                 h) == 1 &&
                SpotInView(map_, hud_, col, row))
                fitting.emplace_back(col, row);
    const bool hall = PlacingCityHall(map_);
    if (hall) {
        const HallLinkTest links(map_.Grid, map_.BuildingReg);
        for (const Point2i spot : fitting)
            if (links.KeepsLinks(spot.x, spot.y, w, h)) keeping.push_back(spot);
    }
    ShownSpotsKeepLinks = !keeping.empty();
    SayWhetherSpotsKeepLinks(!hall || ShownSpotsKeepLinks || fitting.empty());
    std::set<std::pair<int32_t, int32_t>> tinted;
    for (const Point2i spot : ShownSpotsKeepLinks ? keeping : fitting) {
        ShownPlacementSpots.Add(spot);
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < h; ++j) {
                const Point2i at = map_.Grid.OffsetCell(spot.x, spot.y, i, j);
                tinted.insert({at.x, at.y});
            }
    }
    // A green light added to the ground, the colour the ghost takes where it can stand.
    const auto level = [alpha](float v) { return static_cast<uint32_t>(TruncToIntClamped(v * alpha)) & 0xFFu; };
    const uint32_t colour = 0xFF000000u | level(20.0f) << 16 | level(130.0f) << 8 | level(20.0f);
    for (const auto& [col, row] : tinted) DrawCellGroundTinted(map_, col, row, kSpotWord, colour);
}
