/*
 * Turns interface-table entries into loaded pictures and formatted text for the HUD, giving null
 * or false while the scene or the map is missing, so that callers can draw nothing.
 */
#include "interaction/hud_paint.h"

#include "engine/core/format_args.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_records.h"

namespace hud_paint {

uint32_t Byte(float v) {
    // The negated test also sends NaN to 0, which a plain v <= 0 would let through to the cast.
    // 127.9 gives 127.
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}

TextureRecord* EntryPicture(InterfaceEntry entry) {
    if (!g_pScene || !g_pMap) return nullptr;
    const int32_t index = WorldRecords().GetInterfaceSprite(entry);
    return index >= 0 ? g_pScene->GetTextureImage(index) : nullptr;
}

void DrawAtOwnSize(TextureRecord* picture, int32_t x, int32_t y, uint32_t colour, uint32_t word) {
    if (picture)
        grDrawSprite(word, x, y, picture->width, picture->height, picture, 0, 0, picture->width, picture->height,
                     colour, 0);
}

bool FormatTwoIntegers(char16_t* out, InterfaceEntry entry, int32_t first, int32_t second) {
    if (!g_pScene || !g_pMap) return false;
    // The table number that EntryPicture uses to find a picture serves here to find a text.
    const char16_t* format = g_pScene->GetText(WorldRecords().GetInterfaceSprite(entry));
    if (!format) return false;
    const TextFormatArg args[2] = {TextFormatArg::Number(first), TextFormatArg::Number(second)};
    FormatTextArgs(out, 1000, format, args, 2);
    return true;
}

}  // namespace hud_paint
