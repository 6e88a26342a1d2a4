/*
 * Reads, flips and draws a per-player on/off setting shown as a check box. The setting functions
 * look up the current player's name in the main settings at each call, so a change of player takes
 * effect without any cached state here. The hit test and the drawing share the same panel sprite
 * and position, and the drawing uses the hit test to decide on the glow. Without a scene or a map
 * there is nothing to hit or draw.
 */
#include "menus/ingame/anim_check_box.h"

#include "engine/core/screen_scale.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "game/windows/menu_parts.h"
#include "world/map_access.h"
#include "world/map_records.h"

namespace {
constexpr uint32_t kAnimBoxAddWord = 0x25010402;

void AnimBoxPlayer(char* player, size_t size) {
    cfgGetString("main", "cur_player", player, size);
    profSetPlayer(player);
}

void AnimBoxAt(int32_t texture, int32_t left, int32_t top, uint32_t colour, uint32_t word) {
    TextureRecord* p = g_pScene && texture >= 0 ? g_pScene->GetTextureImage(texture) : nullptr;
    // A negative id, a missing scene or a missing picture draws nothing.
    if (!p) return;
    grDrawSprite(word, left, top, p->width, p->height, p, 0, 0, p->width, p->height, colour, 0);
}
}  // namespace

int32_t ReadPlayerAnimSetting(const char* key) {
    char player[256] = {};
    AnimBoxPlayer(player, sizeof player);
    int32_t value = 1;
    profGetInt(player, key, &value, 0, 1, 1);
    return value;
}

int32_t FlipPlayerAnimSetting(const char* key) {
    const int32_t next = ReadPlayerAnimSetting(key) ? 0 : 1;
    char player[256] = {};
    AnimBoxPlayer(player, sizeof player);
    profSetInt(player, key, next);
    // The value is read back instead of returning next, so the caller shows what the profile
    // really holds.
    return ReadPlayerAnimSetting(key);
}

bool PointOnAnimCheckBox(int32_t px, int32_t py) {
    if (!g_pScene || !g_pMap) return false;
    const int32_t box = WorldRecords().GetInterfaceSprite(InterfaceEntry::AnimationBoxPanel);
    TextureRecord* picture = box >= 0 ? g_pScene->GetTextureImage(box) : nullptr;
    if (!picture) return false;
    // ScaleXInt is used for the top as well, as in DrawAnimCheckBox. Both places must change
    // together or the clickable area leaves the picture.
    const int32_t left = ScaleXInt(262), top = ScaleXInt(681);
    // The rectangle test, with right and bottom edges excluded, keeps the pixel test below within
    // the picture's own coordinates.
    if (px < left || py < top || px >= left + picture->width || py >= top + picture->height) return false;
    return g_pScene->HitTestTexture(box, px - left, py - top, 0) != 0;
}

void DrawAnimCheckBox(int32_t font, bool ticked, float aa, uint32_t glow) {
    if (!g_pMap || !g_pScene) return;
    const int32_t box = WorldRecords().GetInterfaceSprite(InterfaceEntry::AnimationBoxPanel);
    const int32_t tick = WorldRecords().GetInterfaceSprite(InterfaceEntry::AnimationBoxTick);
    const uint32_t white = MenuColour(255, 255, 255, aa * 255.0f);
    const bool on = PointOnAnimCheckBox(g_pScene->mouseX, g_pScene->mouseY);
    AnimBoxAt(box, ScaleXInt(262), ScaleXInt(681), white, CMenu::kDrawWord);
    if (on) AnimBoxAt(box, ScaleXInt(262), ScaleXInt(681), glow, kAnimBoxAddWord);
    if (ticked) {
        AnimBoxAt(tick, ScaleXInt(322), ScaleXInt(707), white, CMenu::kDrawWord);
        // The tick glows whenever the pointer is on the panel, even if it is not on the tick
        // itself.
        if (on) AnimBoxAt(tick, ScaleXInt(322), ScaleXInt(707), glow, kAnimBoxAddWord);
    }
    // This entry holds a text id, although it is read through the sprite lookup.
    const char16_t* label = g_pScene->GetText(WorldRecords().GetInterfaceSprite(InterfaceEntry::AnimationBoxLabel));
    if (!label) return;
    float s = 1.0f;
    const float lineHeight = g_pScene->GetFontHeight(font), width = g_pScene->GetTextWidth(font, label);
    const float maxHeight = static_cast<float>(ScaleXInt(40)), maxWidth = static_cast<float>(ScaleXInt(350));
    if (lineHeight * s > maxHeight) s = maxHeight / lineHeight;
    if (width * s > maxWidth) s = maxWidth / width;
    g_pScene->DrawText(font, label, static_cast<float>(ScaleXInt(365)), static_cast<float>(ScaleXInt(727)), s,
                       CMenu::kDrawWord, MenuColour(51, 36, 20, aa * 255.0f), 0, -1, 0);
}
