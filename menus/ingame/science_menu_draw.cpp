// The science tree's page: background, header, relation frames, title, the eight plates with
// their icons, costs and names, the buttons, the hover panels, the hints and the effects.
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "interaction/hint_boxes.h"
#include "menus/ingame/science_menu.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// Passed only for the green and red overlays in DrawPlate; the other pictures on this page go out
// with kDrawWord.
constexpr uint32_t kScienceAddWord = 0x25010402;

// A plain search through the ids; an empty list holds nothing and gives false.
bool ScienceListHas(const TArray<int32_t>& list, int32_t id) {
    for (int32_t i = 0; i < list.count; ++i)
        if (list[i] == id) return true;
    return false;
}

// Ids index the per-science arrays such as plateHint, so this must hold before a science's id is
// used as an index.
bool ScienceIdInRange(const CScience& s) { return s.Id >= 0 && s.Id < CScienceMenu::kIdCount; }

// A picture at its own size centred on a point, the halves in integers.
void ScienceDrawCentred(int32_t texture, float cx, float cy, uint32_t word, uint32_t colour) {
    // A missing scene or picture draws nothing, so callers can pass a texture id without testing
    // it first.
    TextureRecord* picture = g_pScene ? g_pScene->GetTextureImage(texture) : nullptr;
    if (!picture) return;
    // The half is cut to a whole number before it is subtracted: a picture 75 wide centred on 100
    // starts at 100 - 37 = 63.
    grDrawSprite(word, static_cast<int32_t>(cx - static_cast<float>(picture->width / 2)),
                 static_cast<int32_t>(cy - static_cast<float>(picture->height / 2)), picture->width, picture->height,
                 picture, 0, 0, picture->width, picture->height, colour, 0);
}
}  // namespace

// plateHover is indexed by science id, not by slot, so the result can be compared with Id and
// searched for in the relation lists. If several flags are set, the lowest id wins.
int32_t CScienceMenu::HoveredId() const {
    for (int32_t i = 0; i < plateHover.count; ++i)
        if (plateHover[i]) return i;
    return -1;
}

// Draw calls this before the plates, so the frames lie beneath them. The blue frame has a loop of
// its own, after the green and red ones, so that it stays on top where neighbouring frames
// overlap.
void CScienceMenu::DrawRelationFrames(int32_t hovered) {
    const uint32_t white = MenuColour(255, 255, 255, drawAlpha * drawAlpha * 255.0f);
    for (int32_t i = 0; i < kPerPage; ++i) {
        const CScience* s = ScienceInSlot(i);
        if (!s || !ScienceIdInRange(*s)) continue;
        // Green marks a science that needs the hovered one. Red, below, marks a science that the
        // hovered one follows from, since the hovered id is among its dependents.
        if (ScienceListHas(s->Prerequisites, hovered))
            ScienceDrawCentred(pictures[kStrokeGreen], SlotCentreX(i), SlotCentreY(i), kDrawWord, white);
        if (ScienceListHas(s->Dependents, hovered))
            ScienceDrawCentred(pictures[kStrokeRed], SlotCentreX(i), SlotCentreY(i), kDrawWord, white);
    }
    for (int32_t i = 0; i < kPerPage; ++i) {
        const CScience* s = ScienceInSlot(i);
        if (s && s->Id == hovered)
            ScienceDrawCentred(pictures[kStrokeBlue], SlotCentreX(i), SlotCentreY(i), kDrawWord, white);
    }
}

void CScienceMenu::DrawPlate(int32_t slot, const CScience& s, int32_t hovered, float a) {
    const float cx = SlotCentreX(slot), cy = SlotCentreY(slot);
    // The plate is chosen in two steps: first by the science's own state, then by its relation to
    // the hovered science, which replaces the first choice. -1 means that no overlay or closed
    // picture is drawn.
    int32_t plate = pictures[kPlate], overlay = -1, closed = -1;
    uint32_t colour = MenuColour(255, 255, 255, a * 255.0f);
    const bool researched = s.IsResearched();
    if (researched) {
        plate = pictures[kPlateResearched];
    } else if (!s.CanResearch()) {
        plate = pictures[kPlateDisabled];
        // Only the plate and icon are dimmed to 0.6; the closed picture is drawn over them later
        // at the full strength of a.
        colour = MenuColour(255, 255, 255, a * 255.0f * 0.6f);
        closed = pictures[kPlateClosed];
    }
    // The hovered science and its relations take full white at full opacity, whatever a is.
    if (hovered >= 0 && ScienceIdInRange(s)) {
        if (s.Id == hovered) colour = 0xFFFFFFFFu;
        if (ScienceListHas(s.Prerequisites, hovered)) {
            plate = pictures[kPlateGreen];
            colour = 0xFFFFFFFFu;
            overlay = pictures[kPlateGreenAdd];
        }
        // Red is tested after green, so it wins if the hovered id stands in both lists.
        if (ScienceListHas(s.Dependents, hovered)) {
            plate = pictures[kPlateRed];
            colour = 0xFFFFFFFFu;
            overlay = pictures[kPlateRedAdd];
        }
    }
    ScienceDrawCentred(plate, cx, cy, kDrawWord, colour);
    // Until a science is researched its icon sits 10 units higher, which leaves room for the cost
    // row that DrawCosts puts below it.
    ScienceDrawCentred(s.IconId, cx, researched ? cy : cy - ScaleY(10.0f), kDrawWord, colour);
    if (overlay >= 0) {
        // The overlay fades by brightness, not by opacity. The alpha byte that MenuColour works
        // out is copied into all three channels, so 0x80 gives 0xFF808080.
        const uint32_t grey = MenuColour(0, 0, 0, a * 255.0f) >> 24;
        ScienceDrawCentred(overlay, cx, cy, kScienceAddWord, 0xFF000000u | grey << 16 | grey << 8 | grey);
    }
    if (closed >= 0) ScienceDrawCentred(closed, cx, cy, kDrawWord, MenuColour(255, 255, 255, a * 255.0f));
    if (!researched) DrawCosts(slot, s, a);
    const char16_t* title = g_pScene ? g_pScene->GetText(s.TitleTextId) : nullptr;
    if (g_pMap && title)
        DrawHintText(WorldFonts(), WorldHintPictures(), a, RoundToInt(cx), RoundToInt(cy + ScaleY(36.0f)), 1, title,
                     ScaleXInt(205), s.CanResearch() ? 0 : 1, 0);
}

void CScienceMenu::DrawCosts(int32_t slot, const CScience& s, float a) {
    if (!g_pMap || !g_pScene) return;
    // Four plates stand in a row, so slot 6 is column 2, row 1. Before scaling, its costs start at
    // 445 + 165 = 610 down, with the points at 151 + 420 = 571 and the gold at 205 + 420 = 625
    // across.
    const int32_t c = slot % 4, r = slot / 4;
    const bool locked = !s.CanResearch();
    const float top = static_cast<float>(y + RoundToInt(ScaleY(static_cast<float>(445 + 165 * r))));
    const uint32_t iconColour = MenuColour(255, 255, 255, a * 255.0f * (locked ? 0.5f : 1.0f));
    const struct {
        int32_t kind, amount, left;
    } items[2] = {{kResourceScience, s.PointsCost, 151}, {kResourceGold, s.GoldCost, 205}};
    const float lineHeight = g_pScene->GetFontHeight(shopFont);
    const float limit = static_cast<float>(ScaleYInt(20));
    for (const auto& item : items) {
        const float left = static_cast<float>(x + RoundToInt(ScaleX(static_cast<float>(item.left + 210 * c))));
        TextureRecord* icon = g_pScene->GetTextureImage(WorldEconomy().GetResourceIcon(item.kind));
        // The icon is brought to the row's height with its proportions kept: 40 by 50 against a
        // limit of 20 gives a scale of 0.4 and a width of 16. Without an icon the width is 0 and
        // the number moves left.
        const float iconScale = icon && icon->height > 0 ? limit / static_cast<float>(icon->height) : 1.0f;
        const float iconWidth = icon ? static_cast<float>(icon->width) * iconScale : 0.0f;
        const float iconHeight = icon ? static_cast<float>(icon->height) * iconScale : 0.0f;
        if (icon)
            grDrawSprite(kDrawWord, static_cast<int32_t>(left), static_cast<int32_t>(top),
                         static_cast<int32_t>(iconWidth), static_cast<int32_t>(iconHeight), icon, 0, 0, icon->width,
                         icon->height, iconColour, 0);
        const std::u16string number = MenuNumber(item.amount);
        float scale = lineHeight > limit ? limit / lineHeight : 1.0f;
        // The number gets what is left of a 50 unit cell after the icon and a gap of 3 on each
        // side: beside an icon 20 wide that is 24 units.
        const float room = ScaleX(50.0f) - ScaleX(3.0f) - iconWidth - ScaleX(3.0f);
        const float width = g_pScene->GetTextWidth(shopFont, number.c_str()) * scale;
        // The number shrinks further only when it is too wide. The second test keeps an empty
        // width out of the division.
        if (width > room && width > 0.0f) scale *= room / width;
        uint32_t colour = MenuColour(0, 255, 0, a * 255.0f);
        // A stock equal to the cost stays green; only a smaller one turns the number red.
        if (WorldEconomy().GetResourceStock(item.kind) < item.amount) colour = MenuColour(255, 0, 0, a * 255.0f);
        // This comes last, so a locked science shows grey costs whether or not they could be paid.
        if (locked) colour = MenuColour(200, 200, 200, a * 127.5f);
        g_pScene->DrawText(shopFont, number.c_str(), left + iconWidth + ScaleX(3.0f), top + iconHeight / 2.0f, scale,
                           kDrawWord, colour, 0, -1, 0);
    }
}

int32_t CScienceMenu::Draw() {
    // The fade is squared for the contents, while the background uses it as it is. Halfway
    // through, the background has strength 0.5 and the contents 0.25.
    const float a = drawAlpha, A = a * a;
    if (opaque) DrawPicture(background, x, y, a);
    if (g_pMap && g_pScene) {
        const MenuHeaderItem items[2] = {
            {WorldEconomy().GetResourceIcon(kResourceScience), GetResourceFree(*g_pMap, kResourceScience)},
            {WorldEconomy().GetResourceIcon(kResourceGold), GetResourceFree(*g_pMap, kResourceGold)}};
        DrawMenuHeader(shopFont, g_pScene->GetText(texts[kHeader1]), g_pScene->GetText(texts[kHeader2]), items, 2, A);
    }
    const int32_t hovered = HoveredId();
    // With nothing hovered there is no relation to show, and the -1 from HoveredId must not reach
    // the frames.
    if (hovered >= 0) DrawRelationFrames(hovered);
    DrawTitle();
    for (int32_t i = 0; i < kPerPage; ++i)
        if (const CScience* s = ScienceInSlot(i)) DrawPlate(i, *s, hovered, A);
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->Draw(A);
    // The panels have a loop of their own after the plates and the buttons, because a panel
    // spreads over neighbouring slots and has to cover them.
    for (int32_t i = 0; i < kPerPage; ++i) {
        const CScience* s = ScienceInSlot(i);
        if (!s || !ScienceIdInRange(*s)) continue;
        // Each science has its own hint strength, so more than one panel can be drawn in the same
        // frame.
        const float intensity = plateHint[s->Id].alpha * A;
        if (intensity > 0.0f) DrawHoverPanel(i, *s, intensity);
    }
    DrawMenuHintsAndEffects(*this, A);
    return 1;
}
