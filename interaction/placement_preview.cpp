// The ghost of the building or road being placed or carried: its footprint tiles and pictures at
// the pointer, tinted by whether the spot can be used and a new building can be paid.
#include <algorithm>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "interaction/map_controls.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/fire_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_text_tables.h"
#include "world/paths/world_queries.h"

// Paints the ghost in layers: tinted ground, site picture, body, then flames, so that later ones
// lie over earlier ones. DrawPlacementPreview picks the building level, finds an anchor in map
// coordinates, derives the foot point on the screen from it and turns the placement result into
// colours for the helpers. Adding the camera offset is what turns map positions into screen
// positions throughout. DrawCellGroundTinted repaints a cell's own ground picture around the
// cell's centre and skips cells the grid does not return; it reads g_pScene unchecked, so callers
// test that first.
void DrawCellGroundTinted(const CMap& map, int32_t col, int32_t row, uint32_t word, uint32_t colour) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    TextureRecord* tile = cell ? g_pScene->GetTextureImage(cell->FieldPicture) : nullptr;
    if (!tile) return;
    grDrawSprite(word, TruncToIntClamped(cell->X + map.Camera.CameraX - static_cast<float>(tile->width) / 2.0f),
                 TruncToIntClamped(cell->Y + map.Camera.CameraY - static_cast<float>(tile->height) / 2.0f), tile->width,
                 tile->height, tile, 0, 0, tile->width, tile->height, colour, 0);
}

namespace {
constexpr uint32_t kPreviewWord = 0x65010404;
constexpr float kPreviewFireFull = 50.0f;
constexpr int32_t kPreviewFireShade = 80;

// The channels are not masked, so each must be within 0 to 255 or it spills into its neighbour;
// (255, 150, 0, 0) gives 0xFF960000.
uint32_t PreviewArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The tile colour and the two picture colours of one situation.
struct PreviewTint {
    uint32_t tile, multiply, additive;
};

// A refused spot (0) wins over a missing price. The map's alpha goes into the tile and multiply
// colours, while the additive one keeps 255.
PreviewTint PreviewTintOf(int32_t result, bool unaffordable, uint32_t a) {
    if (result == 0) return {PreviewArgb(a, 255, 30, 0), PreviewArgb(a, 255, 150, 150), PreviewArgb(255, 150, 0, 0)};
    if (unaffordable)
        return {PreviewArgb(a, 255, 140, 50), PreviewArgb(a, 255, 140, 50), PreviewArgb(255, 100, 75, 20)};
    return {PreviewArgb(a, 0, 200, 0), PreviewArgb(a, 150, 255, 150), PreviewArgb(255, 50, 130, 50)};
}

// One of the ghost's pictures standing on the foot point: tinted on a tested spot, plain (and
// shaded by fire) off the map.
void PreviewDrawPicture(int32_t id, float x, float y, bool tinted, const PreviewTint& tint, uint32_t plain) {
    TextureRecord* picture = g_pScene->GetTextureImage(id);
    if (!picture) return;
    // The picture's bottom centre rests on (x, y): one of 100 by 80 at (400, 300) starts at (350,
    // 220).
    const float left = x - static_cast<float>(picture->width) / 2.0f;
    const float top = y - static_cast<float>(picture->height);
    if (!tinted) {
        grDrawSprite(kPreviewWord, TruncToIntClamped(left), TruncToIntClamped(top), picture->width, picture->height,
                     picture, 0, 0, picture->width, picture->height, plain, 0);
        return;
    }
    const uint32_t colours[4] = {tint.multiply, tint.multiply, tint.multiply, tint.multiply};
    const uint32_t additive[4] = {tint.additive, tint.additive, tint.additive, tint.additive};
    grDrawSpriteEx(kPreviewWord, left, top, static_cast<float>(picture->width), static_cast<float>(picture->height),
                   picture, 0, 0, picture->width, picture->height, colours, additive, 0);
}

// Reads the placement cell, so it is called only for results 0 and 1, where the spot was tested.
void PreviewDrawTiles(CMap& map, uint32_t colour) {
    for (int32_t i = 0; i < map.Placement.PlacementWidth; ++i)
        for (int32_t j = 0; j < map.Placement.PlacementHeight; ++j) {
            const Point2i at = map.Grid.OffsetCell(map.Placement.PlacementCol, map.Placement.PlacementRow, i, j);
            DrawCellGroundTinted(map, at.x, at.y, kPreviewWord, colour);
        }
}

// The carried building's flames over its body picture, whose top-left corner is (x, y).
void PreviewDrawFlames(const CBuilding& building, float x, float y, float alpha) {
    TextureRecord* fire = g_pScene->GetTextureImage(FirePicture);
    if (!fire) return;
    for (int32_t k = 0; k < building.GetFireSprites().count; ++k) {
        const CFireDesc* flame = building.GetFireSprites()[k];
        if (!flame) continue;
        const float s = flame->Scale;
        // The shift grows with the flame's scale, so the same point of the fire picture stays on
        // the flame's position at any size; at scale 0.5 a shift of 20 becomes 10.
        const auto fx = TruncToIntClamped(x + flame->X - static_cast<float>(ScaleXInt(20)) * s);
        const auto fy = TruncToIntClamped(y + flame->Y - static_cast<float>(ScaleYInt(54)) * s);
        // The mask keeps the low byte and does not saturate, so the product of both alphas must
        // stay within 0 to 1: 0.5 and 0.5 give 63.
        const uint32_t a = static_cast<uint32_t>(TruncToIntClamped(flame->Alpha * alpha * 255.0f)) & 0xFFu;
        grDrawSprite(kPreviewWord, fx, fy, TruncToIntClamped(static_cast<float>(fire->width) * s),
                     TruncToIntClamped(static_cast<float>(fire->height) * s), fire, 0, 0, fire->width, fire->height,
                     a << 24 | 0xFFFFFFu, TruncToIntClamped(flame->Phase * 1000.0f));
    }
}
}  // namespace

void CMapControls::DrawPlacementPreview(float alpha) {
    if (map_.Placement.PreviewDrawn) return;
    // Set before the remaining checks, so a call that then draws nothing still uses up the turn
    // until the flag is cleared.
    map_.Placement.PreviewDrawn = 1;
    if (map_.Placement.PlacementDesc < 0 || !g_pScene) return;
    // A negative id means a new building, and an id that finds nothing is drawn like one: level 0,
    // undamaged and without flames.
    const CBuilding* moved =
        map_.Placement.MovedBuildingId >= 0 ? map_.BuildingReg.FindBuilding(map_.Placement.MovedBuildingId) : nullptr;
    const int32_t levelIndex = moved ? moved->Level : 0;
    const bool damaged = moved && moved->IsDamaged();
    if (map_.Placement.PlacementDesc >= map_.BuildingReg.BuildingDescs.count) return;
    const CBuildingDesc* desc = map_.BuildingReg.GetBuildingDesc(map_.Placement.PlacementDesc);
    const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(levelIndex) : nullptr;
    if (!level) return;
    const uint32_t a = static_cast<uint32_t>(TruncToIntClamped(alpha * 255.0f)) & 0xFFu;
    const int32_t w = map_.Placement.PlacementWidth, h = map_.Placement.PlacementHeight;
    const auto cellW = static_cast<float>(map_.Grid.CellWidth), cellH = static_cast<float>(map_.Grid.CellHeight);

    // The anchor: the placement cell's centre, or the pointer off the map.
    Vector2f anchor;
    if (map_.Placement.PlacementResult >= 0) {
        anchor = map_.Grid.CellToScreen(map_.Placement.PlacementCol, map_.Placement.PlacementRow);
    } else {
        // The camera is taken off here because the foot point adds it back for both kinds of
        // anchor.
        anchor = Vector2f(static_cast<float>(g_pScene->mouseX) - map_.Camera.CameraX,
                          static_cast<float>(g_pScene->mouseY) - map_.Camera.CameraY);
        // Moves the anchor back by half the span from the first cell to the far one, so the
        // pointer holds the middle of the clearing. With 3 by 3 cells of height 32 it goes up 32
        // and not sideways.
        if (desc->TypeCode == BuildingType::ForestClearing) {
            anchor.x -= (static_cast<float>(w - 1) * cellW / 2.0f - static_cast<float>(h - 1) * cellW / 2.0f) / 2.0f;
            anchor.y -= (static_cast<float>(w - 1) * cellH / 2.0f + static_cast<float>(h - 1) * cellH / 2.0f) / 2.0f;
        }
    }
    // The foot point: the lowest corner of the footprint diamond, under its centre.
    const Point2i far = map_.Grid.OffsetCell(0, 0, w - 1, h - 1);
    // Half the sideways distance between the first and far cells: 3 by 1 cells of width 64 put the
    // foot 32 right of the anchor.
    const float footX = anchor.x + static_cast<float>(w - h) * cellW / 4.0f + map_.Camera.CameraX;
    // Subtracting cell (0, 0) leaves only the footprint's vertical span; half a cell more leads
    // from the far cell's centre to its lowest corner.
    const float footY = anchor.y + (map_.Grid.CellToScreen(far.x, far.y).y - map_.Grid.CellToScreen(0, 0).y) +
                        cellH / 2.0f + map_.Camera.CameraY;

    // Only a new building is tested for its price; a carried one, or a road whose start is already
    // set, keeps the green tint on a usable spot.
    const bool newPlacement =
        map_.Placement.MovedBuildingId < 0 && !(map_.Placement.RoadStartCol >= 0 && map_.Placement.RoadStartRow >= 0);
    const bool tinted = map_.Placement.PlacementResult == 0 || map_.Placement.PlacementResult == 1;
    const bool unaffordable = map_.Placement.PlacementResult == 1 && newPlacement &&
                              !CanAffordBuildingLevel(map_, map_.Placement.PlacementDesc, 0, 1.0f);
    const PreviewTint tint = PreviewTintOf(map_.Placement.PlacementResult, unaffordable, a);
    if (tinted) PreviewDrawTiles(map_, tint.tile);

    int32_t shade = 0;
    // The shade grows up to a fire level of 50 and then stays: level 25 gives 40 and a grey of
    // 215, level 50 or more gives 175. It shows only in the untinted drawing.
    if (moved && moved->FireLevel > 0.0f)
        shade = static_cast<int32_t>(std::clamp(moved->FireLevel / kPreviewFireFull, 0.0f, 1.0f) * kPreviewFireShade);
    const auto grey = static_cast<uint32_t>(255 - shade);
    const uint32_t plain = PreviewArgb(a, grey, grey, grey);

    const float x = footX + static_cast<float>(level->SpriteOffsetX);
    const float y = footY + static_cast<float>(level->SpriteOffsetY);
    PreviewDrawPicture(level->SiteSpriteId, x, y, tinted, tint, plain);
    // A clearing has its two stage pictures in place of a body, and leaves before the damage and
    // fire steps.
    if (desc->TypeCode == BuildingType::ForestClearing) {
        PreviewDrawPicture(level->Stage1SpriteId, x, y, tinted, tint, plain);
        PreviewDrawPicture(level->Stage2SpriteId, x, y, tinted, tint, plain);
        return;
    }
    const int32_t bodyId = damaged ? level->DamagedSpriteId : level->SpriteId;
    // Looked up here as well because the flames need the body's size; without a body picture
    // neither is drawn.
    TextureRecord* body = g_pScene->GetTextureImage(bodyId);
    if (!body) return;
    PreviewDrawPicture(bodyId, x, y, tinted, tint, plain);
    // The same top-left corner that PreviewDrawPicture works out for the body; the two must change
    // together or the flames drift off it.
    if (moved)
        PreviewDrawFlames(*moved, x - static_cast<float>(body->width) / 2.0f, y - static_cast<float>(body->height),
                          alpha);
}
