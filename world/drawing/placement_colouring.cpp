#include "world/drawing/placement_colouring.h"

#include <cstdint>
#include <vector>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/drawing/cell_placement.h"
#include "world/drawing/view_colours.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/hall_links.h"
#include "world/paths/map_passability.h"

namespace {

// A cell the placed kind cannot stand on is shaded over its whole diamond, so that it reads as
// taken away from the ground around it whatever its own look (a bright special ground, sand, flags);
// the tile's rim in black outlines it.
constexpr float kUnusableShade = 0.5f;

// With a road tool in hand, a road piece whose network reaches the city hall: any road for the
// wood road tool, a stone road for the stone road tool.
bool JoinedToHallUnderRoadTool(CMap& map, const CMapEllement& cell, const CBuildingDesc* desc) {
    if (!desc || (desc->TypeCode != BuildingType::WoodRoad && desc->TypeCode != BuildingType::StoneRoad)) return false;
    const bool stone = desc->TypeCode == BuildingType::StoneRoad;
    if (stone ? !cell.RoadStone : !(cell.RoadWood || cell.RoadStone)) return false;
    return HallRoadsOf(map, stone).Joined(cell.Col, cell.Row);
}

// A stretch of tiles of one picture and word, from a first spot.
struct ColouringRun {
    TextureRecord* picture;
    uint32_t word;
    size_t first;
};

// What a frame's colouring draws, kept from frame to frame so that it allocates nothing.
struct ColouringLists {
    std::vector<float> shadeCorners;
    std::vector<uint32_t> shadeColours;
    std::vector<uint16_t> shadeIndices;
    std::vector<GrSpot> spots;
    std::vector<ColouringRun> runs;
};

ColouringLists& Lists() {
    static ColouringLists lists;
    return lists;
}

void AddShade(ColouringLists& lists, float hw, float hh, float x, float y, uint32_t shade) {
    // A quad as a strip's two triangles: left, top, bottom, right.
    const float corners[8] = {x - hw, y, x, y - hh, x, y + hh, x + hw, y};
    lists.shadeCorners.insert(lists.shadeCorners.end(), corners, corners + 8);
    lists.shadeColours.insert(lists.shadeColours.end(), 4, shade);
}

void AddTile(ColouringLists& lists, TextureRecord* tile, float x, float y, uint32_t word, uint32_t colour) {
    if (lists.runs.empty() || lists.runs.back().picture != tile || lists.runs.back().word != word)
        lists.runs.push_back({tile, word, lists.spots.size()});
    lists.spots.push_back({static_cast<int32_t>(x - static_cast<float>(tile->width) / 2.0f),
                           static_cast<int32_t>(y - static_cast<float>(tile->height) / 2.0f), colour});
}

// The shades as indexed triangles, as many to a call as its limits take.
void DrawShades(ColouringLists& lists) {
    constexpr int32_t kShadesPerCall = 1024;
    if (lists.shadeIndices.empty())
        for (int32_t k = 0; k < kShadesPerCall; ++k)
            for (const int32_t corner : {0, 1, 2, 2, 1, 3})
                lists.shadeIndices.push_back(static_cast<uint16_t>(4 * k + corner));
    const auto shades = static_cast<int32_t>(lists.shadeColours.size() / 4);
    for (int32_t from = 0; from < shades; from += kShadesPerCall) {
        const int32_t n = shades - from < kShadesPerCall ? shades - from : kShadesPerCall;
        grDrawPolygon(state_word::kColourBlended, 4 * n, &lists.shadeCorners[static_cast<size_t>(8 * from)],
                      &lists.shadeColours[static_cast<size_t>(4 * from)], 2 * n, lists.shadeIndices.data());
    }
}

// The tiles in the cells' order, a run for each stretch of one picture and word.
void DrawTiles(const ColouringLists& lists) {
    for (size_t k = 0; k < lists.runs.size(); ++k) {
        const ColouringRun& run = lists.runs[k];
        const size_t end = k + 1 < lists.runs.size() ? lists.runs[k + 1].first : lists.spots.size();
        grDrawSpriteRun(run.word, run.picture, &lists.spots[run.first], static_cast<int32_t>(end - run.first));
    }
}

}  // namespace

void ViewDrawPlacementColouring(CMap& map, const ViewWindow& window, float alpha) {
    if (map.Placement.PlacementDesc < 0 || !g_pScene) return;
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(map.Placement.PlacementDesc);
    const CellPlacementRules rules(desc ? desc->TypeCode : -1);
    const float c = alpha * 255.0f;
    const uint32_t shade = ViewByte(c * kUnusableShade) << 24, black = ViewByte(c) << 24;
    const uint32_t joined = ViewArgb(c, 40, 220, 40), refused = ViewArgb(c, 255, 30, 0);
    const uint32_t favoured = ViewArgb(255, 204 * alpha, 180 * alpha, 0);
    const float hw = static_cast<float>(map.Grid.CellWidth) / 2.0f, hh = static_cast<float>(map.Grid.CellHeight) / 2.0f;
    ColouringLists& lists = Lists();
    lists.shadeCorners.clear();
    lists.shadeColours.clear();
    lists.spots.clear();
    lists.runs.clear();
    int32_t shownPicture = -1;
    TextureRecord* tile = nullptr;
    for (int32_t row = window.row0; row < window.row0 + window.rows; ++row)
        for (int32_t col = window.col0; col < window.col0 + window.cols; ++col) {
            const CMapEllement* cell = map.Grid.GetEllement(col, row);
            if (!cell || cell->TerrainType == Terrain::Outside) continue;
            if (cell->FieldPicture != shownPicture || !tile) {
                shownPicture = cell->FieldPicture;
                tile = g_pScene->GetTextureImage(shownPicture);
                if (!tile) continue;
            }
            const float x = map.Camera.CameraX + cell->X, y = map.Camera.CameraY + cell->Y;
            const bool cutOff = cell->ZoneTag > map.Grid.OpenZoneLevel || cell->Blocked;
            const CellPlacementClass kind = cutOff ? CellPlacementClass::kUnusable : rules.Classify(*cell);
            if (kind == CellPlacementClass::kUnusable) {
                AddShade(lists, hw, hh, x, y, shade);
                AddTile(lists, tile, x, y, kViewWordNormal, black);
            } else if (JoinedToHallUnderRoadTool(map, *cell, desc)) {
                AddTile(lists, tile, x, y, kViewWordNormal, joined);
            } else if (kind == CellPlacementClass::kRefused) {
                AddTile(lists, tile, x, y, kViewWordNormal, refused);
            } else if (kind == CellPlacementClass::kFavoured) {
                AddTile(lists, tile, x, y, kViewWordAdditive, favoured);
            }
        }
    DrawShades(lists);
    DrawTiles(lists);
}
