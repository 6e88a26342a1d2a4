#include "interaction/hud_paint.h"

#include <cstdlib>

#include "engine/core/wide_text.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/map.h"

namespace hud_paint {

uint32_t Byte(float v) {
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}

TextureRecord* EntryPicture(int32_t entry) {
    if (!g_pScene || !g_pMap) return nullptr;
    const int32_t index = g_pMap->GetInterfaceSprite(entry);
    return index >= 0 ? g_pScene->GetTextureImage(index) : nullptr;
}

void DrawAtOwnSize(TextureRecord* picture, int32_t x, int32_t y, uint32_t colour, uint32_t word) {
    if (picture) grDrawSprite(word, x, y, picture->width, picture->height, picture, 0, 0, picture->width,
                              picture->height, colour, 0);
}

namespace {
// The conversions of a format: each "%" followed by flags and a width, then d or i;
// "%%" is a plain percent sign. -1 for any other conversion.
int32_t PaintCountIntegerConversions(const char16_t* format) {
    int32_t count = 0;
    for (const char16_t* p = format; *p; ++p) {
        if (*p != u'%') continue;
        ++p;
        if (*p == u'%') continue;
        while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'0' || *p == u'#') ++p;
        while (*p >= u'0' && *p <= u'9') ++p;
        if (*p != u'd' && *p != u'i') return -1;
        ++count;
    }
    return count;
}
}  // namespace

bool FormatTwoIntegers(char16_t* out, int32_t entry, int32_t first, int32_t second) {
    if (!g_pScene || !g_pMap) return false;
    const char16_t* format = g_pScene->GetText(g_pMap->GetInterfaceSprite(entry));
    if (!format) return false;
    const int32_t conversions = PaintCountIntegerConversions(format);
    if (conversions < 0 || conversions > 2) return false;
    FormatText(out, 1000, format, first, second);
    return true;
}

void DrawNumberCentred(int32_t font, int32_t value, float x, float y, float scale, uint32_t colour) {
    char16_t* text = IntToText(value);
    g_pScene->DrawText(font, text, x, y, scale, kWord, colour, 0, 0, 0);
    std::free(text);
}

}  // namespace hud_paint
