// The HUD over its controls: the red blinking of short resources, the badge for new building
// kinds, the day bar's fill and the villager count; and the hint drawers of the two top
// indicators.
#include <cmath>
#include <utility>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/hint_boxes.h"
#include "interaction/hud_paint.h"
#include "interaction/map_hud.h"
#include "world/map.h"
#include "world/map_build_tabs.h"
#include "world/records/resource.h"

namespace {
using hud_paint::Byte;

// Positions in the HUD list, which must agree with hud_tabs.cpp: there too the resource tab is 7
// and the slots start at 12, while 29 opens the statistics page.
constexpr int32_t kBarResourceTab = 7;
constexpr int32_t kBarFirstSlot = 12;
constexpr int32_t kBarFoodIndicator = 29;
constexpr float kBarCycleLength = 35.0f;
constexpr int32_t kBarBlinkingFoodKinds[5] = {0, 1, 3, 6, 14};

bool BarBlinks(const CMap& map, int32_t kind) {
    for (int32_t k = 0; k < map.Economy.ConsumptionKinds.count; ++k)
        if (map.Economy.ConsumptionKinds[k] == kind) return true;
    return false;
}

// The control's normal picture over its rectangle, tinted and then shining additively.
void BarBlink(const CControl* control, uint32_t tint, uint32_t shine) {
    if (!control || !g_pScene) return;
    TextureRecord* picture = g_pScene->GetTextureImage(control->sprites[0]);
    if (!picture) return;
    // The order matters: the tinted picture goes down first and the additive pass brightens what
    // is then on the screen.
    for (const auto& [word, colour] : {std::pair{hud_paint::kWord, tint}, std::pair{hud_paint::kAdditiveWord, shine}})
        grDrawSprite(word, control->x, control->y, control->width, control->height, picture, 0, 0, picture->width,
                     picture->height, colour, 0);
}

void BarBlinking(const CMapHud& hud, CMap& map, uint32_t E) {
    // Over a phase from 0 to 1 the strength climbs to full at 0.5 and falls back to 0. Phase 0.25
    // with E = 255 gives tri 0.5 and k 127.5, so a tint alpha of 51 and a shine red of 89.
    const float g = 2.0f * map.Economy.ConsumptionPhase;
    const float tri = g <= 1.0f ? g : 2.0f - g;
    const float k = static_cast<float>(E) * tri;
    const uint32_t tint = Byte(0.4f * k) << 24 | hud_paint::kRed;
    // The shine keeps full alpha and carries its strength in the red byte. Byte holds the value
    // within 8 bits, so the shift cannot spill into the neighbouring channel.
    const uint32_t shine = 0xFF000000u | Byte(0.7f * k) << 16;
    const CControl* tab = hud.GetControl(kBarResourceTab);
    // While the resource page is up, each short kind blinks in its own slot. OnHudTabButton hides
    // the slots with the other page, and the one indicator then stands for the listed kinds.
    if (tab && tab->highlighted) {
        for (int32_t slot = kBarFirstSlot; slot < kBarFirstSlot + 13; ++slot) {
            const CControl* c = hud.GetControl(slot);
            const CResource* resource = c ? map.Economy.GetResource(c->tag) : nullptr;
            if (resource && resource->ShownOnHud && BarBlinks(map, c->tag)) BarBlink(c, tint, shine);
        }
        return;
    }
    for (int32_t kind : kBarBlinkingFoodKinds)
        if (BarBlinks(map, kind)) {
            BarBlink(hud.GetControl(kBarFoodIndicator), tint, shine);
            // One match is enough: a second kind would add the shine to the same indicator twice.
            return;
        }
}

// The indicator's text box under it (or over it), text size 300 x 130.
int32_t BarIndicatorHint(CControl* control, float alpha, InterfaceEntry textEntry) {
    if (!control || !g_pMap || !g_pScene) return 1;
    const float H = control->alpha * alpha * control->hintAlpha;
    if (!(H > 0.0f)) return 1;
    const int32_t x = control->x + control->width / 2;
    // A negative hintSide anchors the box above: with y 100, height 40 and gap 5 the anchor is 95,
    // otherwise 145.
    const int32_t y =
        control->hintSide < 0 ? control->y - control->hintGap : control->y + control->height + control->hintGap;
    DrawTextBox(H, x, y, control->hintSide, g_pScene->GetText(WorldRecords().GetInterfaceSprite(textEntry)),
                ScaleXInt(300), ScaleYInt(130));
    return 1;
}
}  // namespace

void CMapHud::DrawResourceBar(float alpha) {
    if (!g_pScene) return;
    const uint32_t E = Byte(alpha * 255.0f);
    const float W = static_cast<float>(g_pScene->GetScreenWidth()), H = static_cast<float>(g_pScene->GetScreenHeight());
    BarBlinking(*this, map_, E);
    // Placed in units of a 1024 x 768 layout, so on a screen 2048 wide x is -12 and the badge
    // starts left of the edge.
    if (HasNewBuildings(map_))
        hud_paint::DrawAtOwnSize(hud_paint::EntryPicture(InterfaceEntry::NewBadgeMedium),
                                 static_cast<int32_t>(-6.0f * W / 1024.0f), static_cast<int32_t>(640.0f * H / 768.0f),
                                 E << 24 | hud_paint::kWhite);
    if (TextureRecord* fill = hud_paint::EntryPicture(InterfaceEntry::DayBarFull)) {
        // A clock outside its cycle (a damaged save) fills at most the whole picture.
        float part = map_.Economy.CycleTimer / kBarCycleLength;
        part = part < 0.0f ? 0.0f : (part > 1.0f ? 1.0f : part);
        // The same width goes to the source and the target, so the picture is cropped rather than
        // squeezed: a timer of 17.5 shows 100 of 200 pixels.
        const int32_t width = static_cast<int32_t>(part * static_cast<float>(fill->width));
        grDrawSprite(hud_paint::kWord, static_cast<int32_t>(694.0f * W / 1024.0f), ScaleYInt(6), width, fill->height,
                     fill, 0, 0, width, fill->height, E << 24 | hud_paint::kWhite, 0);
    }
    const int32_t villagers = map_.UnitReg.GetUnitCount();
    char16_t line[1000];
    if (!hud_paint::FormatTwoIntegers(line, InterfaceEntry::UnitCapacityText, villagers, map_.Economy.UnitCapacity))
        return;
    float s = 1.0f;
    const float h = g_pScene->GetFontHeight(hud_paint::kFont1);
    const float w = g_pScene->GetTextWidth(hud_paint::kFont1, line);
    // The scale can only shrink. With limits of 27 and 72, a text 54 high and 200 wide first gets
    // 0.5, is then still 100 wide, and ends at 0.36.
    if (h * s > static_cast<float>(ScaleYInt(27))) s = static_cast<float>(ScaleYInt(27)) / h;
    if (w * s > static_cast<float>(ScaleXInt(72))) s = static_cast<float>(ScaleXInt(72)) / w;
    // A village exactly at capacity already shows red.
    const uint32_t colour = villagers < map_.Economy.UnitCapacity ? hud_paint::kGreen : hud_paint::kRed;
    g_pScene->DrawText(hud_paint::kFont1, line, std::trunc(963.0f * W / 1024.0f), std::trunc(62.5f * H / 768.0f), s,
                       hud_paint::kWord, E << 24 | colour, 0, 0, 0);
}

int32_t DrawDayBarHint(CControl* control, float alpha) {
    return BarIndicatorHint(control, alpha, InterfaceEntry::DayBarHint);
}

int32_t DrawPopulationBarHint(CControl* control, float alpha) {
    return BarIndicatorHint(control, alpha, InterfaceEntry::MaxUnitHint);
}
