// The tutorial's placement step shows where the building on the pointer can stand: the footprint
// of every spot in view that the placement test accepts is tinted on the ground, so that a player
// new to the map need not search for one.
#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/map_controls.h"
#include "world/drawing/map_view.h"
#include "world/map.h"
#include "world/map_placement.h"

namespace {
constexpr const char* kPlacementStepTip = "BUILD_MENU_5";
constexpr uint32_t kSpotWord = 0x25010402;  // added to the screen

bool SpotsWanted(const CMap& map) {
    const CTipDesc* tip = g_pTips ? g_pTips->GetActiveTip() : nullptr;
    return tip && tip->active && tip->name == kPlacementStepTip && map.Placement.PlacementDesc >= 0 &&
           map.Placement.MovedBuildingId < 0;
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

void CMapControls::DrawPlacementSpots(float alpha) {
    ShownPlacementSpots.Clear();
    if (!g_pScene || !SpotsWanted(map_)) return;
    const ViewWindow window = ViewVisibleWindow(map_);
    const int32_t w = map_.Placement.PlacementWidth, h = map_.Placement.PlacementHeight;
    std::set<std::pair<int32_t, int32_t>> tinted;
    for (int32_t row = window.row0; row < window.row0 + window.rows; ++row)
        for (int32_t col = window.col0; col < window.col0 + window.cols; ++col) {
            if (CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, map_.Placement.PlacementDesc, col, row, w,
                                 h) != 1 ||
                !SpotInView(map_, hud_, col, row))
                continue;
            ShownPlacementSpots.Add(Point2i(col, row));
            for (int32_t i = 0; i < w; ++i)
                for (int32_t j = 0; j < h; ++j) {
                    const Point2i at = map_.Grid.OffsetCell(col, row, i, j);
                    tinted.insert({at.x, at.y});
                }
        }
    // A green light added to the ground, the colour the ghost takes where it can stand.
    const auto level = [alpha](float v) { return static_cast<uint32_t>(TruncToIntClamped(v * alpha)) & 0xFFu; };
    const uint32_t colour = 0xFF000000u | level(20.0f) << 16 | level(130.0f) << 8 | level(20.0f);
    for (const auto& [col, row] : tinted) DrawCellGroundTinted(map_, col, row, kSpotWord, colour);
}
