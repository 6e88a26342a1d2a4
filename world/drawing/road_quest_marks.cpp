// What a running road quest still lacks, on the ground: the cells where its missing road pieces
// go glow gold, and only those, so that the player sees from the map where to lay the road and can
// lay it from either end (a cell that carries the road already never glows).
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/drawing/map_view.h"
#include "world/drawing/view_colours.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"

namespace {
constexpr float kMarkPi = 3.14159265358979f;

constexpr const char* kMarkPicture = "data\\road_mark.png";

// The cell's ground tile in the colour, centred on the cell and added to the screen: the mark
// when its picture is missing.
void MarkCellByTile(const CMap& map, const CMapEllement& cell, uint32_t colour) {
    TextureRecord* tile = g_pScene->GetTextureImage(cell.FieldPicture);
    if (!tile) return;
    ViewDrawPicture(kViewWordAdditive, tile, static_cast<int32_t>(map.Camera.CameraX + cell.X - tile->width / 2.0f),
                    static_cast<int32_t>(map.Camera.CameraY + cell.Y - tile->height / 2.0f), colour, 0);
}
}  // namespace

void ViewDrawRoadQuestGap(CMap& map, float alpha) {
    int32_t col = 0, row = 0;
    bool stone = false;
    const CQuest* quest = RunningRoadQuest(map, &col, &row, &stone);
    if (!quest) return;
    // Gold on the ground, brightened by a slow pulse from the quest's own phase.
    const float fade = alpha * quest->StartedGlow;
    const float pulse = 0.5f + 0.5f * std::sin(2.0f * kMarkPi * quest->IconPhase * 2.0f);
    const RoadQuestGap gap = FindRoadQuestGap(map, stone, col, row);
    if (!g_pScene) return;
    const uint32_t laid = ViewArgb(230.0f * fade, 255.0f, 190.0f, 30.0f);
    const uint32_t added = ViewArgb(90.0f * fade * pulse, 255.0f, 220.0f, 120.0f);
    TextureRecord* mark = g_pScene->GetTextureImage(g_pScene->FindOrAddTexture(kMarkPicture, 1));
    if (!mark) {
        for (const Point2i p : gap.cells)
            if (const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y)) {
                MarkCellByTile(map, *cell, laid);
                MarkCellByTile(map, *cell, added);
            }
        return;
    }
    // The marks laid over the ground, then their pulse added over all of them: two batches.
    std::vector<GrSpot> spots;
    spots.reserve(gap.cells.size());
    for (const Point2i p : gap.cells)
        if (const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y))
            spots.push_back({static_cast<int32_t>(map.Camera.CameraX + cell->X - mark->width / 2.0f),
                             static_cast<int32_t>(map.Camera.CameraY + cell->Y - mark->height / 2.0f), laid});
    const auto count = static_cast<int32_t>(spots.size());
    grDrawSpriteRun(kViewWordNormal, mark, spots.data(), count);
    for (GrSpot& spot : spots) spot.colour = added;
    grDrawSpriteRun(kViewWordAdditive, mark, spots.data(), count);
}
