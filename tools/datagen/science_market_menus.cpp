// The science tree's and the market's windows: their backgrounds, plates, relation frames and
// buttons, the shared window pieces (title bar, big close button, corner close button, page
// arrows) and the texts of section "Menu".
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

// A parchment-and-stone background with a darker frame and a band for the header.
Canvas MenuBackground(PlateRgb base, PlateRgb band) {
    Canvas c(1024, 768);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double grain = 0.92 + 0.08 * std::sin(x * 0.05 + std::sin(y * 0.021) * 3.0);
            const bool frame = x < 12 || y < 12 || x >= c.w - 12 || y >= c.h - 12;
            const bool header = x >= 530 && x < 870 && y >= 90 && y < 190;
            const PlateRgb& col = header ? band : base;
            const double k = frame ? 0.45 : grain;
            c.Set(x, y, ClampByte(col.r * k), ClampByte(col.g * k), ClampByte(col.b * k), 255);
        }
    return c;
}

// A round plate, or a ring when `inner` is above 0; `glow` fades the colour toward the rim.
Canvas MenuDisc(int32_t side, PlateRgb col, double inner, uint8_t alpha, bool glow) {
    Canvas c(side, side);
    const double half = side / 2.0;
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
            const double r = std::hypot(x + 0.5 - half, y + 0.5 - half);
            if (r > half - 1.0 || r < inner) continue;
            const double k = glow ? 1.0 - r / half : 1.0 - 0.2 * r / half;
            c.Set(x, y, ClampByte(col.r * k), ClampByte(col.g * k), ClampByte(col.b * k), alpha);
        }
    return c;
}

// A padlock on a dark round seal in the upper right of a side x side plate (the picture is drawn
// centred on the plate). The plate's icon (48 across, 10 above the middle), its costs (15 to 35
// below the middle, 52 either side) and its name below them stay clear.
Canvas MenuLock(int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, side / 160.0, side / 160.0);
    constexpr double cx = 124, cy = 36;
    cairo_arc(cr, cx, cy, 16, 0, 6.283185307179586);
    uiart::Set(cr, uiart::kInk, 0.75);
    cairo_fill(cr);
    // The shackle, then the body over its feet.
    cairo_set_line_width(cr, 3.5);
    cairo_arc(cr, cx, cy - 1, 5.5, 3.141592653589793, 6.283185307179586);
    cairo_line_to(cr, cx + 5.5, cy + 2);
    cairo_move_to(cr, cx - 5.5, cy + 2);
    cairo_line_to(cr, cx - 5.5, cy - 1);
    uiart::Set(cr, uiart::kStone);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 8.5, cy, 17, 13);
    uiart::FillLit(cr, uiart::kGold, cx - 8.5, cy, cx + 8.5, cy + 13);
    uiart::Outline(cr, 1.5);
    cairo_arc(cr, cx, cy + 5, 1.8, 0, 6.283185307179586);
    cairo_rectangle(cr, cx - 0.9, cy + 5, 1.8, 4.5);
    uiart::Set(cr, uiart::kInk);
    cairo_fill(cr);
    return pic.ToCanvas();
}

bool MenuPiece(const std::string& path, int32_t w, int32_t h, PlateRgb base, PlateRgb rim, int32_t radius) {
    return SavePng(path, DrawPlate(w, h, base, rim, radius, 3), true);
}

// The big three-piece button: rounded ends and a middle that stretches.
bool MenuBigButton(const std::string& folder) {
    const Canvas whole = DrawPlate(104, 77, {150, 96, 48}, {230, 190, 110}, 30, 4);
    bool ok = SavePng(folder + "button_big_left_n.png", SliceCanvas(whole, 0, 48), true);
    ok = SavePng(folder + "button_big_middle_n.png", SliceCanvas(whole, 48, 8), true) && ok;
    return SavePng(folder + "button_big_right_n.png", SliceCanvas(whole, 56, 48), true) && ok;
}

// An arrow plate pointing left or right.
Canvas MenuArrow(bool right) {
    Canvas c = DrawPlate(76, 86, {120, 84, 40}, {220, 180, 100}, 20, 3);
    for (int32_t y = 18; y < 68; ++y)
        for (int32_t x = 18; x < 58; ++x) {
            const int32_t t = right ? x - 18 : 57 - x;
            if (std::abs(y - 43) <= 25 - t * 25 / 40) c.Set(x, y, 250, 236, 190, 255);
        }
    return c;
}

// Section "Menu": the windows' titles, buttons, headers and hover texts, and the victory page's text.
constexpr const char16_t* kMenuSectionTexts =
    u"\r\n[Menu]\r\n"
    u"BUTTON_PREV_TEXT=Previous page\r\n"
    u"BUTTON_NEXT_TEXT=Next page\r\n"
    u"SCIENCE_MENU_TITLE=The tree of sciences\r\n"
    u"SCIENCE_MENU_CLOSE_HINT=Close the tree of sciences\r\n"
    u"SCIENCE_MENU_CLOSE_TITLE=Back to the village\r\n"
    u"SCIENCE_INVENT_BUTTON_TEXT=Research\r\n"
    u"SCIENCE_SCIENCE_TEXT_1=Your scholars wait for a new science to learn.\r\n"
    u"SCIENCE_SCIENCE_TEXT_2=You have\r\n"
    u"SCIENCE_COST_TEXT=Costs\r\n"
    u"SCIENCE_NEEDED_PROGRESS_TEXT_1=People needed:\r\n"
    u"SCIENCE_NEEDED_PROGRESS_TEXT_2=People now:\r\n"
    u"SCIENCE_PARENT_TEXT=Learn first\r\n"
    u"SCIENCE_NEEDED_BUILDING_TEXT=Build first\r\n"
    u"SCIENCE_CHILD_TEXT=Leads to\r\n"
    u"SCIENCE_BUILDING_TEXT=Opens\r\n"
    u"SCIENCE_UPGRADE_TEXT=Upgrades of every building\r\n"
    u"SCIENCE_UPGRADE_2_TEXT=The last upgrade of every building\r\n"
    u"SCIENCE_DECOR_TEXT=Decorations for the village\r\n"
    u"SCIENCE_HINT_TEXT_1=Research costs\r\n"
    u"SCIENCE_HINT_TEXT_2=Learn these first:\r\n"
    u"SCIENCE_HINT_TEXT_3=Build these first:\r\n"
    u"SCIENCE_HINT_TEXT_4=Prosperity needed:\r\n"
    u"SCIENCE_HINT_TEXT_5=Prosperity now:\r\n"
    u"MARKET_MENU_TITLE=The market\r\n"
    u"MARKET_MENU_CLOSE_HINT=Leave the market\r\n"
    u"MARKET_MENU_SELL_TITLE=Sell\r\n"
    u"MARKET_MENU_SELL_HINT_1=You give\r\n"
    u"MARKET_MENU_SELL_HINT_2=You get\r\n"
    u"MARKET_TRADER_TEXT_1=The trader buys ten of a kind at a time.\r\n"
    u"MARKET_TRADER_TEXT_2=Your gold\r\n"
    u"WIN_MENU_TEXT=The gods smile on the tribe.<>The village will remember its chieftain.\r\n";

}  // namespace

std::u16string MenuSectionTexts() { return kMenuSectionTexts + IdTableMenuTexts() + TradeDoneMenuLines(); }

bool WriteScienceMarketMenus(const Context& ctx) {
    const std::string all = ctx.runDir + "/data/menu_all/";
    const std::string science = ctx.runDir + "/data/menu_science/";
    const std::string market = ctx.runDir + "/data/menu_market/";
    const std::string shop = ctx.runDir + "/data/menu_shop/";
    bool ok = MakeFolders(all) && MakeFolders(science) && MakeFolders(market) && MakeFolders(shop);

    // Pieces every full-screen window shares.
    ok = MenuBigButton(all) && ok;
    // The round close button: a red plate with the cross.
    ok = SavePng(all + "button_close2.png",
                 HudButtonPicture(50, 50, true, uiart::Rgb{170, 60, 40}, Pictogram::Close, ButtonLook::Normal), true) &&
         ok;
    // The title text is centred 48 pixels below the bar's top, so the pieces are 96 high with the
    // 60-pixel plate in their middle.
    const Canvas plate = DrawPlate(120, 60, {110, 70, 36}, {220, 180, 100}, 24, 4);
    Canvas title(120, 96);
    std::copy(plate.px.begin(), plate.px.end(), title.px.begin() + 18 * 120 * 4);
    ok = SavePng(all + "title_left.png", SliceCanvas(title, 0, 40), true) && ok;
    ok = SavePng(all + "title_middle.png", SliceCanvas(title, 40, 40), true) && ok;
    ok = SavePng(all + "title_right.png", SliceCanvas(title, 80, 40), true) && ok;
    ok = SavePng(shop + "Button_previos_n.png", MenuArrow(false), true) && ok;
    ok = SavePng(shop + "Button_next_n.png", MenuArrow(true), true) && ok;

    // The darkening under a window and the default background of one.
    Canvas black(64, 64);
    for (int32_t y = 0; y < black.h; ++y)
        for (int32_t x = 0; x < black.w; ++x) black.Set(x, y, 0, 0, 0, 255);
    ok = SaveJpeg(ctx.runDir + "/data/black01.jpg", black) && ok;
    ok = SaveJpeg(ctx.runDir + "/data/text_bubble01.jpg", DrawPlate(512, 384, {236, 220, 180}, {200, 160, 90}, 0, 6)) &&
         ok;

    // The science tree.
    ok = SaveJpeg(science + "back.jpg", MenuBackground({92, 120, 150}, {60, 80, 110})) && ok;
    ok = SavePng(science + "place_n.png", MenuDisc(160, {236, 220, 180}, 0.0, 235, false), true) && ok;
    ok = SavePng(science + "place_dis.png", MenuDisc(160, {170, 170, 170}, 0.0, 235, false), true) && ok;
    ok = SavePng(science + "place_close.png", MenuLock(160), true) && ok;
    ok = SavePng(science + "place_green.png", MenuDisc(160, {190, 236, 170}, 0.0, 235, false), true) && ok;
    ok = SavePng(science + "place_green_add.png", MenuDisc(160, {40, 160, 40}, 0.0, 255, true), true) && ok;
    ok = SavePng(science + "place_red.png", MenuDisc(160, {240, 180, 170}, 0.0, 235, false), true) && ok;
    ok = SavePng(science + "place_red_add.png", MenuDisc(160, {170, 40, 30}, 0.0, 255, true), true) && ok;
    ok = SavePng(science + "stroke_blue.png", MenuDisc(176, {60, 110, 250}, 80.0, 255, false), true) && ok;
    ok = SavePng(science + "stroke_green.png", MenuDisc(176, {60, 220, 60}, 80.0, 255, false), true) && ok;
    ok = SavePng(science + "stroke_red.png", MenuDisc(176, {230, 50, 40}, 80.0, 255, false), true) && ok;

    // The market.
    ok = SaveJpeg(market + "back.jpg", MenuBackground({150, 120, 80}, {110, 84, 50})) && ok;
    ok = MenuPiece(market + "button_n.png", 108, 37, {70, 130, 60}, {170, 220, 140}, 12) && ok;
    ok = MenuPiece(market + "button_n_dis.png", 108, 37, {110, 110, 110}, {170, 170, 170}, 12) && ok;
    ok = MenuPiece(market + "place_main.png", 105, 119, {236, 220, 180}, {200, 160, 90}, 16) && ok;
    return MenuPiece(market + "place_main_dis.png", 105, 119, {180, 176, 168}, {140, 136, 130}, 16) && ok;
}

}  // namespace datagen
