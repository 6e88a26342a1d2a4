// The in-game HUD's pictures, each with its hit-test mask: the bottom and top panels, the mana
// bar, the buttons in their four looks, the tabs and the menu button in three pieces, the day bar,
// the population indicator, the statistics icons and the hint-panel buttons.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/art_windows.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

struct HudRgb {
    double r, g, b;
};

// A shape filled with a vertical shade and a darker rim two pixels wide; outside it stays clear.
enum class HudShape { Rect, Round, Ellipse };

bool HudInside(HudShape shape, int32_t x, int32_t y, int32_t w, int32_t h) {
    const double cx = w / 2.0, cy = h / 2.0, dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    switch (shape) {
        case HudShape::Rect:
            return true;
        case HudShape::Ellipse:
            return (dx * dx) / (cx * cx) + (dy * dy) / (cy * cy) <= 1.0;
        case HudShape::Round: {
            const double r = std::min(w, h) * 0.3;
            const double qx = std::max(std::fabs(dx) - (cx - r), 0.0), qy = std::max(std::fabs(dy) - (cy - r), 0.0);
            return qx * qx + qy * qy <= r * r;
        }
    }
    return false;
}

Canvas HudFill(int32_t w, int32_t h, HudShape shape, HudRgb c, uint8_t alpha = 255) {
    Canvas out(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (!HudInside(shape, x, y, w, h)) continue;
            const bool rim = !HudInside(shape, x - 2, y, w, h) || !HudInside(shape, x + 2, y, w, h) ||
                             !HudInside(shape, x, y - 2, w, h) || !HudInside(shape, x, y + 2, w, h) || x < 2 || y < 2 ||
                             x >= w - 2 || y >= h - 2;
            const double shade = rim ? 0.45 : 1.15 - 0.4 * y / std::max(h - 1, 1);
            out.Set(x, y, ClampByte(c.r * shade), ClampByte(c.g * shade), ClampByte(c.b * shade), alpha);
        }
    return out;
}

std::string HudPath(const Context& ctx, const std::string& dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}

// The four looks of a button: normal, hover (lighter), disabled (grey) and pressed (darker).
struct HudButton {
    const char* normal;
    const char* hover;
    const char* disabled;
    const char* pressed;  // null: none
    int32_t w, h;
    HudShape shape;
    HudRgb colour;
    Pictogram mark;
};

const HudButton kHudButtons[] = {
    {"icon_build_n",
     "icon_build_a",
     "icon_build_dis",
     "icon_build_p",
     93,
     55,
     HudShape::Round,
     {200, 140, 60},
     Pictogram::Build},
    {"icon_hand",
     "icon_hand_a",
     "icon_hand_dis",
     "icon_hand_p",
     52,
     53,
     HudShape::Ellipse,
     {220, 180, 90},
     Pictogram::Hand},
    {"icon_replace",
     "icon_replace_a",
     "icon_replace_dis",
     "icon_replace_p",
     52,
     53,
     HudShape::Ellipse,
     {90, 160, 200},
     Pictogram::Move},
    {"icon_delete",
     "icon_delete_a",
     "icon_delete_dis",
     "icon_delete_p",
     52,
     53,
     HudShape::Ellipse,
     {200, 80, 60},
     Pictogram::Destroy},
    {"icon_spell",
     nullptr,
     "icon_spell_dis",
     "icon_spell_p",
     48,
     48,
     HudShape::Ellipse,
     {150, 90, 210},
     Pictogram::Spell},
    {"icon_stone_road",
     "icon_stone_road_a",
     "icon_stone_road_dis",
     "icon_stone_road_p",
     52,
     53,
     HudShape::Round,
     {150, 150, 150},
     Pictogram::StoneRoad},
    {"icon_woodroad",
     "icon_woodroad_a",
     "icon_woodroad_dis",
     "icon_woodroad_p",
     52,
     53,
     HudShape::Round,
     {160, 110, 60},
     Pictogram::WoodRoad},
    {"icon_trostnik",
     "icon_trostnik_a",
     "icon_trostnik_dis",
     "icon_trostnik_p",
     52,
     53,
     HudShape::Round,
     {110, 170, 90},
     Pictogram::Reeds},
    {"science_n", "science_a", "science_dis", "science_p", 52, 77, HudShape::Round, {80, 120, 210}, Pictogram::Science},
    {"trading_n", "trading_a", "trading_dis", "trading_p", 54, 78, HudShape::Round, {210, 170, 60}, Pictogram::Market},
    {"stats\\btn_artifacts_n",
     "stats\\btn_artifacts_a",
     "stats\\btn_artifacts_dis",
     "stats\\btn_artifacts_p",
     40,
     32,
     HudShape::Round,
     {180, 120, 200},
     Pictogram::Artifacts},
    {"stats\\btn_achieves_n",
     "stats\\btn_achieves_a",
     "stats\\btn_achieves_dis",
     "stats\\btn_achieves_p",
     40,
     32,
     HudShape::Round,
     {220, 190, 80},
     Pictogram::Achievements},
    {"add_men", nullptr, "add_men_dis", nullptr, 40, 33, HudShape::Round, {90, 170, 90}, Pictogram::AddMen},
    {"Men_extr", nullptr, "Men_extr_dis", nullptr, 40, 33, HudShape::Round, {190, 110, 80}, Pictogram::RemoveMen},
    {"house_upgrade",
     nullptr,
     "house_upgrade_dis",
     nullptr,
     40,
     33,
     HudShape::Round,
     {200, 160, 70},
     Pictogram::Upgrade},
    {"fire_alarm", nullptr, nullptr, nullptr, 40, 33, HudShape::Round, {220, 70, 40}, Pictogram::Fire},
    {"house_shovel", nullptr, "house_shovel_dis", nullptr, 40, 33, HudShape::Round, {150, 120, 80}, Pictogram::Shovel},
    {"house_treasure",
     nullptr,
     "house_treasure_dis",
     nullptr,
     40,
     33,
     HudShape::Round,
     {220, 190, 60},
     Pictogram::Treasure},
    {"house_take", nullptr, "house_take_dis", nullptr, 40, 33, HudShape::Round, {120, 180, 160}, Pictogram::Take},
    {"house_tear_down",
     nullptr,
     "house_tear_down_dis",
     nullptr,
     40,
     33,
     HudShape::Round,
     {200, 80, 60},
     Pictogram::Destroy},
};

// Plain pictures: one look each.
struct HudPlain {
    const char* file;  // below data\ (with its folder)
    int32_t w, h;
    HudShape shape;
    HudRgb colour;
    uint8_t alpha;
};
const HudPlain kHudPlain[] = {
    {"interface\\bar_empty.png", 95, 96, HudShape::Ellipse, {50, 40, 60}, 255},
    {"interface\\bar_full.png", 95, 96, HudShape::Ellipse, {60, 110, 230}, 255},
    {"interface\\bar_full_red.png", 95, 96, HudShape::Ellipse, {230, 50, 40}, 255},
    {"interface\\bar_full_btn.png", 95, 96, HudShape::Ellipse, {60, 60, 80}, 40},
    {"interface\\line_ADD.png", 105, 8, HudShape::Round, {160, 200, 255}, 255},
    {"interface\\up_tile.png", 64, 8, HudShape::Rect, {110, 80, 50}, 255},
    {"menu_artifact\\bar_full.png", 300, 30, HudShape::Round, {230, 190, 80}, 255},
};

// The statistics page's marks: what each number beside them counts.
struct HudStatistic {
    const char* file;
    Pictogram mark;
};
const HudStatistic kHudStatistics[] = {
    {"interface\\stats\\house.png", Pictogram::House},
    {"interface\\stats\\people.png", Pictogram::People},
    {"interface\\stats\\science.png", Pictogram::Science},
    {"interface\\stats\\quest.png", Pictogram::Quest},
    {"interface\\stats\\artefacts.png", Pictogram::Artifacts},
    {"interface\\stats\\achieves.png", Pictogram::Achievements},
};

// The lower-left corner's buttons stand at fixed places whose rectangles overlap: the build
// button's lower rows lie under science and market, its upper right under the reed channel, and
// the wooden road's upper left under it too. Each of them shows its plate only in a part of its
// picture (x, y, w, h in picture pixels) that no other corner button takes, a pixel or two apart,
// and the rest of the picture stays clear, so no button hides another and each press lands on the
// button whose plate is under the pointer.
struct HudPlateBox {
    const char* normal;
    int32_t x, y, w, h;
};
const HudPlateBox kCornerPlates[] = {
    {"icon_build_n", 0, 3, 92, 52},     // screen 13..104 x 660..711
    {"icon_stone_road", 0, 3, 52, 46},  // 113..164 x 709..754
    {"icon_woodroad", 0, 7, 52, 46},    // 106..157 x 659..704
    {"icon_trostnik", 0, 0, 52, 46},    // 68..119 x 612..657
    {"science_n", 0, 26, 52, 51},       // 6..57 x 713..763
    {"trading_n", 0, 27, 53, 51},       // 59..111 x 713..763
};

const HudPlateBox* CornerPlate(const HudButton& b) {
    for (const HudPlateBox& box : kCornerPlates)
        if (std::string(box.normal) == b.normal) return &box;
    return nullptr;
}

bool HudSaveButton(const Context& ctx, const HudButton& b) {
    bool ok = true;
    const uiart::Rgb plate{static_cast<int>(b.colour.r), static_cast<int>(b.colour.g), static_cast<int>(b.colour.b)};
    const HudPlateBox* box = CornerPlate(b);
    auto save = [&](const char* name, ButtonLook look) {
        if (!name) return;
        const bool ellipse = b.shape == HudShape::Ellipse;
        Canvas c = box ? Canvas(b.w, b.h) : HudButtonPicture(b.w, b.h, ellipse, plate, b.mark, look);
        if (box) PasteCanvas(&c, HudButtonPicture(box->w, box->h, ellipse, plate, b.mark, look), box->x, box->y);
        ok = SavePng(HudPath(ctx, std::string("data\\interface\\") + name + ".png"), c, true) && ok;
    };
    save(b.normal, ButtonLook::Normal);
    save(b.hover, ButtonLook::Hover);
    save(b.disabled, ButtonLook::Disabled);
    save(b.pressed, ButtonLook::Pressed);
    return ok;
}

// The bottom panel: a solid band under a clear strip, with a raised middle for the tabs.
Canvas HudBottomPanel() {
    Canvas c(1024, 118);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double dx = (x - 512) / 150.0;
            const int32_t top = dx * dx < 1.0 ? static_cast<int32_t>(10 + 20 * dx * dx) : 30;
            if (y < top) continue;
            // A hole for the mana bar, which is drawn before the panel.
            const double mx = (x + 0.5 - 971.5) / 48.0, my = (y + 0.5 - 64.0) / 49.0;
            if (mx * mx + my * my <= 1.0) continue;
            const double shade = y < top + 3 ? 0.55 : 1.0 - 0.3 * (y - top) / 88.0;
            c.Set(x, y, ClampByte(120 * shade), ClampByte(88 * shade), ClampByte(55 * shade), 255);
        }
    return c;
}

// The top panel: a thin band along the top edge, wider under the day bar and the population,
// and under the crest in the middle, so that the pointer over the crest is over the interface.
Canvas HudTopPanel() {
    Canvas c(1024, 40);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double crest = (x + 0.5 - 512.0) / 120.0;
            const int32_t underCrest = crest * crest < 1.0 ? static_cast<int32_t>(32.0 - 14.0 * crest * crest) : 0;
            const int32_t bottom = x >= 640 ? 36 : std::max(14, underCrest);
            if (y >= bottom) continue;
            const double shade = y >= bottom - 2 ? 0.55 : 0.9;
            c.Set(x, y, ClampByte(110 * shade), ClampByte(80 * shade), ClampByte(50 * shade), 255);
        }
    return c;
}

// A glass over the mana bar: only a bright edge on the upper left, otherwise clear.
Canvas HudGlass() {
    Canvas c(95, 96);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double dx = (x + 0.5 - 47.5) / 47.5, dy = (y + 0.5 - 48.0) / 48.0, d = dx * dx + dy * dy;
            if (d <= 1.0 && d > 0.8 && dx + dy < -0.5) c.Set(x, y, 255, 255, 255, 140);
        }
    return c;
}

// The sunk trough of a 300 x 30 bar fill, laid on the canvas so that the fill, drawn from
// (fillX, fillY) of the canvas, lies inside it with 3 pixels to spare on each side: a full fill
// still shows the trough's dark rim around it.
void HudLayTrough(Canvas& c, int32_t fillX, int32_t fillY) {
    const Canvas trough = HudFill(306, 36, HudShape::Round, {50, 38, 28});
    for (int32_t y = 0; y < trough.h; ++y)
        for (int32_t x = 0; x < trough.w; ++x) {
            const uint8_t* p = &trough.px[static_cast<size_t>((y * trough.w + x) * 4)];
            if (p[3]) c.Set(fillX - 3 + x, fillY - 3 + y, p[2], p[1], p[0], 255);
        }
}

// The backdrop of the population notice, hung from the top edge at (192, -8): a dark plate behind
// the notice's two text lines, with the empty trough of its bar where the bar's fill is drawn
// (133, 93 from the plate's corner: (325, 85) on the screen, 300 x 30).
Canvas HudNoticeBanner() {
    Canvas c = DrawPlate(640, 136, {70, 50, 34}, {214, 170, 80}, 24, 3);
    HudLayTrough(c, 325 - 192, 85 + 8);
    return c;
}

// The statistics page's empty population bar, drawn at 0.7 of its size from (515, 710): only the
// trough, where the fill (the artifacts screen's bar, also drawn at 0.7) goes from 44, 20 on the
// screen, 63, 29 in this picture; the rest stays clear over the bottom panel.
Canvas HudStatisticsTrough() {
    Canvas c(426, 68);
    HudLayTrough(c, 63, 29);
    return c;
}

// The plus sign before the notice's number: a light cross with a dark outline.
Canvas HudPlusSign() {
    Canvas c(24, 24);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const int32_t dx = x < 12 ? 11 - x : x - 12, dy = y < 12 ? 11 - y : y - 12;
            const bool bar = (dx < 3 && dy < 10) || (dy < 3 && dx < 10);
            const bool rim = (dx < 5 && dy < 12) || (dy < 5 && dx < 12);
            if (bar)
                c.Set(x, y, 250, 230, 150, 255);
            else if (rim)
                c.Set(x, y, 70, 50, 30, 255);
        }
    return c;
}

// The left, middle and right pieces of a tab or of the menu button. The shape fills the top
// `solidRows` rows of the h-row picture; the rows below stay clear.
bool HudSavePieces(const Context& ctx, const char* const names[3], const int32_t widths[3], int32_t h, HudRgb colour,
                   int32_t solidRows) {
    int32_t total = widths[0] + widths[1] + widths[2];
    const Canvas shape = HudFill(total, solidRows, HudShape::Round, colour);
    Canvas whole(total, h);
    std::copy(shape.px.begin(), shape.px.end(), whole.px.begin());
    bool ok = true;
    int32_t left = 0;
    for (int32_t k = 0; k < 3; ++k) {
        Canvas piece = SliceCanvas(whole, k == 1 ? total / 2 - widths[1] / 2 : left, widths[k]);
        ok = SavePng(HudPath(ctx, std::string("data\\interface\\") + names[k]), piece, true) && ok;
        left += widths[k];
    }
    return ok;
}

}  // namespace

bool WriteHudPictures(const Context& ctx) {
    bool ok = true;
    for (const HudButton& b : kHudButtons) ok = HudSaveButton(ctx, b) && ok;
    for (const HudPlain& p : kHudPlain)
        ok = SavePng(HudPath(ctx, std::string("data\\") + p.file), HudFill(p.w, p.h, p.shape, p.colour, p.alpha),
                     true) &&
             ok;
    for (const HudStatistic& st : kHudStatistics)
        ok = SavePng(HudPath(ctx, std::string("data\\") + st.file), PictogramPicture(st.mark, 38, 35), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\resource\\icon_untitled.png"), ResourceIcon(kUnknownResourceIcon), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\hint\\exit.png"),
                 HudButtonPicture(24, 24, true, {200, 70, 50}, Pictogram::Close, ButtonLook::Normal), true) &&
         ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\main_tile.png"), HudBottomPanel(), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\tile_up.png"), HudTopPanel(), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\bar_glass.png"), HudGlass(), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\wingsOfdesire.png"), HudTopCrest(240, 46), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\top_bar_empty.png"), HudDayBoard(375, 85), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\top_bar_full.png"), HudDayFill(290, 22), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\top_man_full.png"), HudPopulationPlate(130, 46, false), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\top_man_empty.png"), HudPopulationPlate(130, 46, true), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\menu_artifact\\bar_empty_1.png"), HudNoticeBanner(), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\menu_artifact\\bar_empty.png"), HudStatisticsTrough(), true) && ok;
    ok = SavePng(HudPath(ctx, "data\\interface\\plus.png"), HudPlusSign(), true) && ok;
    const int32_t tabWidths[3] = {40, 9, 40};
    const char* const active[3] = {"zakladka_tile_left.png", "zakladka_tile_middle.png", "zakladka_tile_right.png"};
    const char* const idle[3] = {"zakladka_tile_left_nonactiv.png", "zakladka_tile_middle_nonact.png",
                                 "zakladka_tile_right_nonacti.png"};
    // A tab stands 58 high from y 642, over the top of the bottom panel; its lower 14 rows stay
    // clear so that the resource slots (from y 685) and the population line beneath it show.
    ok = HudSavePieces(ctx, active, tabWidths, 58, {190, 140, 80}, 44) && ok;
    ok = HudSavePieces(ctx, idle, tabWidths, 58, {120, 95, 70}, 44) && ok;
    const int32_t menuWidths[3] = {32, 8, 33};
    const char* const menu[3] = {"button_menu_left.png", "button_menu_middle.png", "button_menu_right.png"};
    ok = HudSavePieces(ctx, menu, menuWidths, 54, {150, 100, 60}, 54) && ok;
    return ok;
}

}  // namespace datagen
