// A cell's ground colouring, drawn before any cell's painter's draw: the building base, the red
// of the blocked area, the placement colouring of the kind being placed (with a road tool, the
// green of the road pieces that reach the city hall) and the developer labels; and the hand's
// target sign.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/drawing/cell_placement.h"
#include "world/drawing/view_colours.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_ellement.h"
#include "world/paths/hall_links.h"
#include "world/paths/map_passability.h"

int32_t CellLabelText(int32_t col, int32_t row, char* out, int32_t size) {
    return std::snprintf(out, static_cast<size_t>(size), "%02d;%02d", col % 100, row % 100);
}

namespace {
constexpr int32_t kOverlayLabelFont = 1;
constexpr float kOverlayLabelScale = 0.6f;

void OverlayTile(TextureRecord* tile, float x, float y, uint32_t word, uint32_t colour) {
    ViewDrawPicture(word, tile, static_cast<int32_t>(x - static_cast<float>(tile->width) / 2.0f),
                    static_cast<int32_t>(y - static_cast<float>(tile->height) / 2.0f), colour, 0);
}

void OverlayLabels(const CMapEllement& cell, TextureRecord* tile, float x, float y, float c) {
    if (cell.Row % 2 != 0) OverlayTile(tile, x, y, kViewWordNormal, ViewWhite(0.3f * c));
    if (!cell.IsWalkableTerrain()) OverlayTile(tile, x, y, kViewWordNormal, ViewByte(c) << 24);
    if (!g_pScene) return;
    char narrow[32];
    CellLabelText(cell.Col, cell.Row, narrow, sizeof narrow);
    std::u16string label(narrow, narrow + std::char_traits<char>::length(narrow));
    const uint32_t white = ViewWhite(c);
    g_pScene->DrawText(kOverlayLabelFont, label.c_str(), x, y, kOverlayLabelScale, kViewWordNormal, white, 0, 0, 0);
    const int32_t zone = cell.ZoneTag >= 1 ? cell.ZoneTag : cell.ZoneTag == 0 && cell.Blocked ? 100 : -1;
    if (zone < 0) return;
    std::snprintf(narrow, sizeof narrow, "Zone %i", zone);
    label.assign(narrow, narrow + std::char_traits<char>::length(narrow));
    const float below = y + g_pScene->GetFontHeight(kOverlayLabelFont) * kOverlayLabelScale;
    g_pScene->DrawText(kOverlayLabelFont, label.c_str(), x, below, kOverlayLabelScale, kViewWordNormal, white, 0, 0, 0);
}
// A cell the placed kind cannot stand on is shaded over its whole diamond, so that it reads as
// taken away from the ground around it whatever its own look (a bright special ground, sand, flags);
// the tile's rim in black outlines it.
constexpr float kUnusableShade = 0.5f;
void ShadeUnusableCell(const CMap& map, float x, float y, float c) {
    const float hw = static_cast<float>(map.Grid.CellWidth) / 2.0f, hh = static_cast<float>(map.Grid.CellHeight) / 2.0f;
    const float corners[8] = {x - hw, y, x, y - hh, x, y + hh, x + hw, y};  // a strip: left, top, bottom, right
    const uint32_t shade = ViewByte(c * kUnusableShade) << 24;
    const uint32_t colours[4] = {shade, shade, shade, shade};
    grDrawPolygon(state_word::kColourBlended, 4, corners, colours, 0, nullptr);
}
// With a road tool in hand, a road piece whose network reaches the city hall: any road for the
// wood road tool, a stone road for the stone road tool.
bool JoinedToHallUnderRoadTool(CMap& map, const CMapEllement& cell, const CBuildingDesc* desc) {
    if (!desc || (desc->TypeCode != BuildingType::WoodRoad && desc->TypeCode != BuildingType::StoneRoad)) return false;
    const bool stone = desc->TypeCode == BuildingType::StoneRoad;
    if (stone ? !cell.RoadStone : !(cell.RoadWood || cell.RoadStone)) return false;
    return HallRoadsOf(map, stone).Joined(cell.Col, cell.Row);
}
}  // namespace

int32_t CMapEllement::DrawOverlay(float alpha) {
    if (TerrainType == Terrain::Outside || !g_pMap || !g_pScene) return 1;
    CMap& map = *g_pMap;
    CBuilding* building = map.BuildingReg.FindBuilding(BuildingId);
    if (building && !building->IsUnderPlacement()) building->DrawBase(alpha);
    TextureRecord* tile = g_pScene->GetTextureImage(FieldPicture);
    if (!tile) return 1;
    const float c = alpha * 255.0f;
    const float x = map.Camera.CameraX + X, y = map.Camera.CameraY + Y;
    if (map.Placement.PlacementDesc < 0) {
        if (BlockedAreaFlag) OverlayTile(tile, x, y, kViewWordNormal, ViewArgb(c, 255, 30, 0));
    } else {
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(map.Placement.PlacementDesc);
        const CellPlacementClass kind = ClassifyCellForPlacement(*this, desc ? desc->TypeCode : -1);
        if (ZoneTag > map.Grid.OpenZoneLevel || Blocked || kind == CellPlacementClass::kUnusable) {
            ShadeUnusableCell(map, x, y, c);
            OverlayTile(tile, x, y, kViewWordNormal, ViewByte(c) << 24);
        } else if (JoinedToHallUnderRoadTool(map, *this, desc)) {
            OverlayTile(tile, x, y, kViewWordNormal, ViewArgb(c, 40, 220, 40));
        } else if (kind == CellPlacementClass::kRefused) {
            OverlayTile(tile, x, y, kViewWordNormal, ViewArgb(c, 255, 30, 0));
        } else if (kind == CellPlacementClass::kFavoured) {
            OverlayTile(tile, x, y, kViewWordAdditive, ViewArgb(255, 204 * alpha, 180 * alpha, 0));
        }
    }
    if (DebugZoneOverlay) OverlayLabels(*this, tile, x, y, c);
    return 1;
}

int32_t CMapEllement::DrawSelection(float alpha, int32_t refused) {
    if (TerrainType == Terrain::Outside || !g_pMap) return 1;
    TextureRecord* sign = ViewPicture(InterfaceEntry::CellSelectionFrame);
    if (!sign) return 1;
    const float x = WorldCamera().CameraX + X - static_cast<float>(sign->width) / 2.0f;
    const float y = WorldCamera().CameraY + Y - static_cast<float>(WorldGrid().CellHeight) / 2.0f;
    const uint32_t colour = refused ? ViewArgb(255 * alpha, 255 * alpha, 0, 0)
                                    : ViewArgb(255 * alpha, 102 * alpha, 255 * alpha, 76.5f * alpha);
    ViewDrawPicture(kViewWordAdditive, sign, static_cast<int32_t>(x), static_cast<int32_t>(y), colour, 0);
    return 1;
}
