/*
 * Finds the picture of an interface entry through the world's records and the scene's textures,
 * and draws a picture whole and unscaled.
 */
#include "world/drawing/view_colours.h"

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_records.h"

TextureRecord* ViewPicture(InterfaceEntry entry) {
    if (!g_pMap || !g_pScene) return nullptr;
    const int32_t id = WorldRecords().GetInterfaceSprite(entry);
    // A negative id gives null without asking the scene for a texture.
    return id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
}

int32_t ViewDrawPicture(uint32_t word, TextureRecord* picture, int32_t x, int32_t y, uint32_t colour, int32_t timeMs) {
    if (!picture) return 0;
    grDrawSprite(word, x, y, picture->width, picture->height, picture, 0, 0, picture->width, picture->height, colour,
                 timeMs);
    return 1;
}
