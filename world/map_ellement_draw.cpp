// The cell's ground picture and its debug number.
#include <algorithm>
#include <cstdint>

#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_acts.h"
#include "world/map_camera.h"
#include "world/map_ellement.h"

namespace {
constexpr uint32_t kCellGroundWord = 0x65010404;
constexpr uint32_t kCellRoadHoverWord = 0x25010402;

// The clamp comes before the cast because a negative float has no defined value as an unsigned
// number, and anything above 255 would lose its upper bits when shifted into the top byte. An
// alpha of 0.5 gives 127, and 2.0 gives 255.
uint32_t CellAlphaByte(float alpha) { return static_cast<uint32_t>(std::min(255.0f, std::max(0.0f, alpha * 255.0f))); }
}  // namespace

void CMapEllement::DrawGround(float alpha) {
    if (TerrainType == Terrain::Outside || TerrainType == Terrain::GoldSource || OverlayPicture < 0 || !g_pScene ||
        !g_pMap)
        return;
    TextureRecord* picture = g_pScene->GetTextureImage(OverlayPicture);
    if (!picture) return;
    const float w = picture->width, h = picture->height;
    // X and Y are the cell's centre on the map, so half the picture's size is taken off to centre
    // it there.
    const float x = WorldCamera().CameraX + X - w / 2.0f;
    const float y = WorldCamera().CameraY + Y - h / 2.0f;
    // Alpha fills the top byte over full red, green and blue: 0.5 gives 0x7FFFFFFF.
    const uint32_t white = CellAlphaByte(alpha) << 24 | 0xFFFFFF;
    const uint32_t whites[4] = {white, white, white, white};
    const uint32_t none[4] = {0, 0, 0, 0};
    grDrawSpriteEx(kCellGroundWord, x, y, w, h, picture, 0, 0, picture->width, picture->height, whites, none, 0);
    // The cell the move or destroy tool would act on (a road), as the last frame decided.
    const bool pointed = WorldActs().ActionCellCol == Col && WorldActs().ActionCellRow == Row;
    // Only a road cell gets the second pass, drawn with the same picture at the same place over
    // the first.
    if ((WorldActs().Mode == MouseMode::Move || WorldActs().Mode == MouseMode::Destroy) && pointed &&
        (RoadWood || RoadStone)) {
        // Here the strength sits in the colour while the alpha byte stays full. An alpha of 1
        // gives level 38, so the colour is 0xFF262626.
        const uint32_t level = CellAlphaByte(0.15f * alpha);
        const uint32_t grey = 0xFF000000u | level << 16 | level << 8 | level;
        const uint32_t greys[4] = {grey, grey, grey, grey};
        grDrawSpriteEx(kCellRoadHoverWord, x, y, w, h, picture, 0, 0, picture->width, picture->height, greys, none, 0);
    }
}

void CMapEllement::DrawDebugNumber(float alpha) {
    if (!g_pScene || !g_pMap) return;
    FontRecord* font = g_pScene->GetFontImage(1);
    if (!font) return;
    // The text has room for exactly three digits and the closing zero, hence the limits: 7 is
    // shown as 007, 1234 as 999 and a negative number as 000.
    const int32_t n = std::clamp(DebugNumber, 0, 999);
    const char text[4] = {static_cast<char>('0' + (n / 100) % 10), static_cast<char>('0' + (n / 10) % 10),
                          static_cast<char>('0' + n % 10), 0};
    const uint32_t colour = CellAlphaByte(alpha) << 24 | 0xFFFFFF;
    // The text is placed from the cell's centre, cut to whole pixels.
    fontDrawTextScaledA(kCellGroundWord, font, static_cast<int32_t>(WorldCamera().CameraX + X),
                        static_cast<int32_t>(WorldCamera().CameraY + Y), 0.6f, 0.6f, text, colour, 0, 0, 0);
}
