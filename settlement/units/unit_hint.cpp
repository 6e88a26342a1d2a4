// The information panel over a villager: its kind's icon and profession, its name, where it
// works and what it is doing, with the close button while it is selected.
#include <string>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/hint_panel_style.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_look.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_hint_area.h"
#include "world/map_hud_controls.h"
#include "world/map_records.h"
#include "world/map_text_tables.h"
#include "world/map_units.h"

namespace {
// Lays out and draws the panel that tells who a villager is, where it works and what it does.
// DrawHint gathers the texts once, measures them, places the panel and then draws the rows from
// top to bottom, with the measured widths and heights used again for centring. The row heights are
// written both in the total and in the drawing steps, so the two must be changed together. For a
// selected villager it also stores the panel's rectangle, which CUnit::HitTest reads, and places
// the close button. UnitHintPercent is open to other files.
constexpr int32_t kUnitHintBuilderStatus = 18;

const char16_t* UnitHintText(int32_t id) { return id >= 0 && g_pScene ? g_pScene->GetText(id) : nullptr; }

// The panel's texts, gathered once for measuring and drawing.
struct UnitHintLines {
    const char16_t* profession = nullptr;
    const char16_t* first = nullptr;
    const char16_t* surname = nullptr;
    const char16_t* work = nullptr;
    const char16_t* status = nullptr;  // null: no status line
    std::u16string percent;            // after the status of a builder at work
    TextureRecord* icon = nullptr;
    int32_t iconId = -1;
};

UnitHintLines UnitHintGather(const CUnit& unit, const CBuilding* work) {
    UnitHintLines lines;
    const CUnitDesc* kind = unit.GetDesc();
    if (kind) {
        // The id is kept beside the picture; a negative id means no icon, and the panel is drawn
        // without it.
        lines.iconId = kind->IconId;
        lines.icon = kind->IconId >= 0 ? g_pScene->GetTextureImage(kind->IconId) : nullptr;
    }
    const int32_t profession = kind ? kind->Profession : -1;
    // Only professions 0 to 4 have a name entry; with another value, or without a description, the
    // title stays null.
    if (profession >= 0 && profession <= 4)
        lines.profession = UnitHintText(
            WorldRecords().GetInterfaceSprite(InterfaceEntryAt(InterfaceEntry::ProfessionNameFirst, profession)));
    lines.first = UnitHintText(unit.GetFirstName());
    lines.surname = UnitHintText(unit.GetSurname());
    if (work)
        lines.work = UnitHintText(work->GetNameTextId());
    else
        lines.work = UnitHintText(UnitNoWorkPlaceTexts[profession == 0 ? 0 : 1]);
    // A status outside the table leaves the pointer null, and the panel then loses its status row
    // and the separator above it.
    if (unit.GetStatusText() >= 0 && unit.GetStatusText() < kUnitActionTextCount) {
        lines.status = UnitHintText(UnitActionTexts[unit.GetStatusText()]);
        if (unit.GetStatusText() == kUnitHintBuilderStatus && work) lines.percent = UnitHintPercent(*work);
    }
    return lines;
}

// The height of the picture the villager shows now; 0 without one.
float UnitHintPictureHeight(const CUnit& unit) {
    // Uses the same choice of action as Draw, overlay included, so the panel sits on top of the
    // picture really shown.
    const UnitShownAction shown = UnitShown(unit);
    if (!shown.action) return 0.0f;
    const int32_t d = shown.action->GetDirection(shown.direction);
    const int32_t id = d >= 0 && d < 8 ? shown.action->PictureId[d] : -1;
    const TextureRecord* p = id >= 0 ? g_pScene->GetTextureImage(id) : nullptr;
    return p ? static_cast<float>(p->height) : 0.0f;
}
}  // namespace

std::u16string UnitHintPercent(const CBuilding& site) {
    float span = site.GetLevelWork() - site.GetProgressStart();
    // Keeps the divisor at 1 or more, for a level whose work equals its start.
    if (span < 1.0f) span = 1.0f;
    // Share of this level's work alone: from 100 to 300 with Progress 150 it is 100 * 50 / 200, so
    // 25. The next line keeps the number within 0 to 100 and turns NaN into 0.
    const float v = 100.0f * (site.Progress - site.GetProgressStart()) / span;
    const int32_t n = !(v > 0.0f) ? 0 : (v >= 100.0f ? 100 : static_cast<int32_t>(v));
    std::u16string out = u" ";
    // The digits are plain ASCII, so widening each char gives the right UTF-16 text.
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
    return out + u"%";
}

int32_t CUnit::DrawHint(float alpha) {
    if (!g_pMap || !g_pScene) return 1;
    // A selected villager shows its panel at full strength; otherwise PanelAlpha fades it. At zero
    // the function leaves before the panel rectangle is updated.
    const float a = Selected ? alpha * Visibility : PanelAlpha * alpha * Visibility;
    if (!(a > 0.0f)) return 1;
    CBuilding* work = WorkBuildingId >= 0 ? WorldBuildingReg().FindBuilding(WorkBuildingId) : nullptr;
    // Drawing changes the villager here: statuses 3 and 4 don't stand beside an existing work
    // building, so they are reset before the texts are gathered.
    if (work && (StatusText == 3 || StatusText == 4)) StatusText = 0;
    const UnitHintLines lines = UnitHintGather(*this, work);
    const HintPanelFonts f = HintPanelFontsNow();
    const int32_t k = f.k, t = f.t;

    // Measure.
    const float iconRow =
        static_cast<float>(30 * k + 5 * k) + HintPanelTextWidth(f.title, lines.profession, f.titleScale);
    const float nameRow = HintPanelTextWidth(f.body, lines.first, f.bodyScale) + static_cast<float>(5 * k) +
                          HintPanelTextWidth(f.body, lines.surname, f.bodyScale);
    const float workRow = HintPanelTextWidth(f.body, lines.work, f.bodyScale);
    // The percent is measured as part of the row, so that status and percent are centred as one.
    const float statusRow =
        HintPanelTextWidth(f.body, lines.status, f.bodyScale) +
        HintPanelTextWidth(f.body, lines.percent.empty() ? nullptr : lines.percent.c_str(), f.bodyScale);
    float widest = iconRow > nameRow ? iconRow : nameRow;
    if (workRow > widest) widest = workRow;
    if (lines.status && statusRow > widest) widest = statusRow;
    const auto wc = static_cast<int32_t>(widest);
    // Title 25, name 16, separator 8 and work 16 make 65 t; a status adds 8 and 16, which makes 89
    // t.
    const int32_t hc = 25 * t + 16 * t + 8 * t + 16 * t + (lines.status ? 8 * t + 16 * t : 0);

    // Size and place: above the drawn picture, or beside the pointer while held.
    int32_t wp = 0, hp = 0;
    HintPanelSize(f, wc, hc, &wp, &hp);
    int32_t x = 0, y = 0;
    if (OverlayAction == UnitAction::Held) {
        // Held, the panel stands to the right of the pointer with its lower edge level with it.
        x = g_pScene->mouseX + 20 * k;
        y = g_pScene->mouseY - hp;
    } else {
        // The same upper edge that Draw gives the picture; the panel's bottom rests on it.
        const float top =
            WorldCamera().CameraY + Y - UnitHintPictureHeight(*this) / 2.0f - WorldUnitReg().UnitFootOffset;
        x = static_cast<int32_t>(WorldCamera().CameraX + X - static_cast<float>(wp / 2));
        y = static_cast<int32_t>(top - static_cast<float>(hp));
    }
    // Clamped before anything is stored or drawn, so the click rectangle and the close button
    // follow the final position.
    HintPanelClamp(wp, hp, false, &x, &y);
    WorldHintPictures().DrawPanel(x, y, wp, hp, a);
    CControl* close = MapHintButton(*g_pMap, 0);
    if (!Selected) WorldHintArea().NoteLabel(x, y, wp, hp);
    if (Selected) {
        WorldHintArea().NotePanel(x, y, wp, hp);
        // The clickable part is smaller than the panel by 15 k on each side and 8 t above and
        // below: with k = 1, a panel 200 wide leaves 170.
        PanelWidth = wp - 30 * k;
        PanelHeight = hp - 16 * t;
        // The camera is taken off because HitTest compares in map coordinates, while x and y are
        // on the screen.
        PanelX = x + 15 * k - static_cast<int32_t>(WorldCamera().CameraX);
        PanelY = y + 8 * t - static_cast<int32_t>(WorldCamera().CameraY);
        if (close) {
            close->visible = 1;
            // The button's right edge lies 5 k inside the panel's, whatever the widths of the two.
            close->x = x + wp - close->width - 5 * k;
            close->y = y;
            close->Draw(a);
        }
    }

    // Draw, top to bottom.
    const uint32_t colour = HintPanelTextColour(a);
    const float xc = static_cast<float>(x + wp / 2);
    // Centres the measured content in the panel; from here row moves down by the same heights that
    // were added up in hc.
    float row = static_cast<float>(y + (hp - hc) / 2);
    const float x1 = xc - iconRow / 2.0f;
    const float mid1 = row + static_cast<float>(25 * t / 2);
    if (lines.icon) {
        const int32_t top = static_cast<int32_t>(mid1) - lines.icon->height / 2;
        grDrawSprite(0x65010404u, static_cast<int32_t>(x1), top, lines.icon->width, lines.icon->height, lines.icon, 0,
                     0, lines.icon->width, lines.icon->height, colour, 0);
    }
    // The title starts at a fixed offset of 35 k, matching iconRow, so it keeps its place when
    // there is no icon.
    HintPanelTextLeftMid(f.title, lines.profession, x1 + static_cast<float>(30 * k + 5 * k), mid1, f.titleScale,
                         colour);
    row += static_cast<float>(25 * t);
    const float x2 = xc - nameRow / 2.0f;
    const float mid2 = row + static_cast<float>(16 * t / 2);
    HintPanelTextLeftMid(f.body, lines.first, x2, mid2, f.bodyScale, colour);
    HintPanelTextLeftMid(f.body, lines.surname,
                         x2 + HintPanelTextWidth(f.body, lines.first, f.bodyScale) + static_cast<float>(5 * k), mid2,
                         f.bodyScale, colour);
    row += static_cast<float>(16 * t);
    WorldHintPictures().DrawSeparator(x, static_cast<int32_t>(row), wp, 0, a);
    row += static_cast<float>(8 * t);
    HintPanelTextCentred(f.body, lines.work, xc, row, f.bodyScale, colour);
    row += static_cast<float>(16 * t);
    if (lines.status) {
        WorldHintPictures().DrawSeparator(x, static_cast<int32_t>(row), wp, 0, a);
        row += static_cast<float>(8 * t);
        const float x3 = xc - statusRow / 2.0f;
        const float mid3 = row + static_cast<float>(16 * t / 2);
        HintPanelTextLeftMid(f.body, lines.status, x3, mid3, f.bodyScale, colour);
        // The percent follows directly after the measured width of the status; its own leading
        // space makes the gap.
        if (!lines.percent.empty())
            HintPanelTextLeftMid(f.body, lines.percent.c_str(),
                                 x3 + HintPanelTextWidth(f.body, lines.status, f.bodyScale), mid3, f.bodyScale, colour);
    }
    // Comes last so that the button's hint lies over the panel's texts.
    if (Selected && close) close->DrawHint(a);
    return 1;
}
