/*
 * Answers clicks on a picture placed on the map, draws its hover glow, and keeps its record in a
 * file. Load brings in only the position and the two names and sets both ids to -1; ResolveTexts
 * has to follow, with the scene present, because HitTest and DrawHighlight work from PictureId.
 */
#include "world/records/map_hit_test_desc.h"

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/records/desc_io.h"
#include "world/records/hit_test_desc.h"

int32_t CMapHitTestDesc::HitTest(int32_t px, int32_t py, CHitTestDesc* out) {
    if (!out || !g_pScene) return 0;
    TextureRecord* picture = g_pScene->GetTextureImage(PictureId);
    if (!picture) return 0;
    const float dx = static_cast<float>(px) - X, dy = static_cast<float>(py) - Y;
    // Negative offsets are refused before the casts below, which would turn -0.5 into pixel 0. The
    // far edges are exclusive: a width of 64 accepts columns 0 to 63.
    if (dx < 0.0f || dy < 0.0f || dx >= static_cast<float>(picture->width) || dy >= static_cast<float>(picture->height))
        return 0;
    if (!g_pScene->HitTestTexture(PictureId, static_cast<int32_t>(dx), static_cast<int32_t>(dy), 0)) return 0;
    // The entry is written only on a hit, so a miss leaves the caller's values alone.
    out->kind = 7;
    out->object = this;
    return 1;
}

int32_t CMapHitTestDesc::DrawHighlight(float strength) {
    TextureRecord* picture = g_pScene ? g_pScene->GetTextureImage(PictureId) : nullptr;
    if (!picture) return 1;
    const float sx = g_pMap ? WorldCamera().CameraX : 0.0f, sy = g_pMap ? WorldCamera().CameraY : 0.0f;
    // The strength becomes an equal amount of red, green and blue: 1.0 gives 45, and 0.5 gives
    // 22.5, cut to 22.
    const uint32_t grey = static_cast<uint32_t>(static_cast<int32_t>(strength * 225.0f * 0.2f)) & 0xFF;
    const uint32_t colour = 0xFF000000u | grey << 16 | grey << 8 | grey;
    grDrawSprite(0x25010402u, static_cast<int32_t>(sx + X), static_cast<int32_t>(sy + Y), picture->width,
                 picture->height, picture, 0, 0, picture->width, picture->height, colour, 0);
    return 1;
}

void CMapHitTestDesc::Load(int32_t handle) {
    if (handle < 1) return;
    PictureName.clear();
    TextKey.clear();
    PictureId = -1;
    TextId = -1;
    X = DescReadFloat(handle);
    Y = DescReadFloat(handle);
    PictureName = DescReadString(handle);
    TextKey = DescReadString(handle);
}

// The order must match Load field by field, as nothing in the record marks where a field begins.
// The ids stay out, since ResolveTexts finds them from the names.
void CMapHitTestDesc::Save(int32_t handle) {
    if (handle < 1) return;
    DescWriteFloat(handle, X);
    DescWriteFloat(handle, Y);
    DescWriteString(handle, PictureName);
    DescWriteString(handle, TextKey);
}

void CMapHitTestDesc::ResolveTexts() {
    // Cleared first, so an empty name or an absent scene leaves -1 and not the id of an earlier
    // name.
    TextId = -1;
    PictureId = -1;
    if (!g_pScene) return;
    if (!TextKey.empty()) TextId = g_pScene->FindText(TextKey.c_str(), "MapObject", 1);
    if (!PictureName.empty()) PictureId = g_pScene->FindOrAddTexture(PictureName.c_str(), 1);
}
