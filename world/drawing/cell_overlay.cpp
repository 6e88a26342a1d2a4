// A cell's ground colouring, drawn before any cell's painter's draw: the building base and the red
// of the blocked area; the developer labels; and the hand's target sign.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "world/drawing/cell_placement.h"
#include "world/drawing/view_colours.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_ellement.h"

// Only the last two digits are kept, so column 7 and row 112 give "07;12". The result is
// snprintf's: the length of the full text, even where size cut it short.
int32_t CellLabelText(int32_t col, int32_t row, char* out, int32_t size) {
    return std::snprintf(out, static_cast<size_t>(size), "%02d;%02d", col % 100, row % 100);
}

namespace {
constexpr int32_t kOverlayLabelFont = 1;
constexpr float kOverlayLabelScale = 0.6f;

// Centres the tile on (x, y). The tile's size is read at once, so it must not be null.
void OverlayTile(TextureRecord* tile, float x, float y, uint32_t word, uint32_t colour) {
    ViewDrawPicture(word, tile, static_cast<int32_t>(x - static_cast<float>(tile->width) / 2.0f),
                    static_cast<int32_t>(y - static_cast<float>(tile->height) / 2.0f), colour, 0);
}

// The caller must have tested the tile; the scene is tested here, after the tints and before the
// text.
void OverlayLabels(const CMapEllement& cell, TextureRecord* tile, float x, float y, float c) {
    // Odd rows get a faint white tile, so neighbouring rows can be told apart.
    if (cell.Row % 2 != 0) OverlayTile(tile, x, y, kViewWordNormal, ViewWhite(0.3f * c));
    // Only the alpha byte is set, so the tile is drawn black over ground that cannot be walked on.
    if (!cell.IsWalkableTerrain()) OverlayTile(tile, x, y, kViewWordNormal, ViewByte(c) << 24);
    if (!g_pScene) return;
    char narrow[32];
    CellLabelText(cell.Col, cell.Row, narrow, sizeof narrow);
    // The label holds only ASCII characters, so widening it char by char gives valid UTF-16.
    std::u16string label(narrow, narrow + std::char_traits<char>::length(narrow));
    const uint32_t white = ViewWhite(c);
    g_pScene->DrawText(kOverlayLabelFont, label.c_str(), x, y, kOverlayLabelScale, kViewWordNormal, white, 0, 0, 0);
    // A tag of 1 or more is shown as it is, tag 0 on a blocked cell is shown as 100, and anything
    // else gives -1 and no second line.
    const int32_t zone = cell.ZoneTag >= 1 ? cell.ZoneTag : cell.ZoneTag == 0 && cell.Blocked ? 100 : -1;
    if (zone < 0) return;
    std::snprintf(narrow, sizeof narrow, "Zone %i", zone);
    label.assign(narrow, narrow + std::char_traits<char>::length(narrow));
    const float below = y + g_pScene->GetFontHeight(kOverlayLabelFont) * kOverlayLabelScale;
    g_pScene->DrawText(kOverlayLabelFont, label.c_str(), x, below, kOverlayLabelScale, kViewWordNormal, white, 0, 0, 0);
}
}  // namespace

int32_t CMapEllement::DrawOverlay(float alpha) {
    if (TerrainType == Terrain::Outside || !g_pMap || !g_pScene) return 1;
    CMap& map = *g_pMap;
    CBuilding* building = map.BuildingReg.FindBuilding(BuildingId);
    // The base comes before the field picture is looked up, so a cell without that picture still
    // shows it. A building under placement gets no base here.
    if (building && !building->IsUnderPlacement()) building->DrawBase(alpha);
    TextureRecord* tile = g_pScene->GetTextureImage(FieldPicture);
    if (!tile) return 1;
    const float c = alpha * 255.0f;
    const float x = map.Camera.CameraX + X, y = map.Camera.CameraY + Y;
    // While a building is in hand its colouring of the cells is drawn over all of them at once
    // (ViewDrawPlacementColouring).
    if (map.Placement.PlacementDesc < 0 && BlockedAreaFlag)
        OverlayTile(tile, x, y, kViewWordNormal, ViewArgb(c, 255, 30, 0));
    return 1;
}

int32_t CMapEllement::DrawSelection(float alpha, int32_t refused) {
    if (TerrainType == Terrain::Outside || !g_pMap) return 1;
    TextureRecord* sign = ViewPicture(InterfaceEntry::CellSelectionFrame);
    if (!sign) return 1;
    const float x = WorldCamera().CameraX + X - static_cast<float>(sign->width) / 2.0f;
    const float y = WorldCamera().CameraY + Y - static_cast<float>(WorldGrid().CellHeight) / 2.0f;
    // The colour channels are scaled by alpha along with the alpha byte, so the additive sign
    // fades evenly. At alpha 0.5 the accepted green is (51, 127.5, 38.25) with alpha 127.5.
    const uint32_t colour = refused ? ViewArgb(255 * alpha, 255 * alpha, 0, 0)
                                    : ViewArgb(255 * alpha, 102 * alpha, 255 * alpha, 76.5f * alpha);
    ViewDrawPicture(kViewWordAdditive, sign, static_cast<int32_t>(x), static_cast<int32_t>(y), colour, 0);
    return 1;
}

// Cells outside the map and cells without a field picture get no label, the latter because
// OverlayLabels reads the tile's size.
void DrawCellLabels(const CMapEllement& cell, float alpha) {
    if (cell.TerrainType == Terrain::Outside || !g_pMap || !g_pScene) return;
    TextureRecord* tile = g_pScene->GetTextureImage(cell.FieldPicture);
    if (!tile) return;
    OverlayLabels(cell, tile, WorldCamera().CameraX + cell.X, WorldCamera().CameraY + cell.Y, alpha * 255.0f);
}
