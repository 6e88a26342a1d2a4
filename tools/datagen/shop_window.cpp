// The building shop's own pictures: its background, card frames, tabs and their icons, buy
// buttons and marks ("data\menu_shop\"; the pieces every window shares come with the science
// tree's and the market's); and the shop's texts.
#include <cmath>
#include <string>

#include "tools/datagen/art_shop.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

std::string ShopPath(const Context& ctx, const std::string& name) { return ctx.runDir + "/data/" + name; }

// The shop's backdrop: a warm wooden wall with a lighter board under the cards.
Canvas ShopBackdrop() {
    Canvas c(1024, 768);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double grain = 0.08 * std::sin(x * 0.05 + std::sin(y * 0.013) * 3.0);
            const bool board = y >= 420 && y < 690 && x >= 70 && x < 954;
            const bool stock = y >= 92 && y < 220 && x >= 494 && x < 871;
            const double k = (board || stock ? 1.25 : 0.95) + grain - 0.15 * y / 768.0;
            c.Set(x, y, ClampByte(118 * k), ClampByte(82 * k), ClampByte(50 * k), 255);
        }
    return c;
}

struct ShopPlate {
    const char* name;
    int32_t w, h;
    PlateRgb base, rim;
    int32_t radius;
};

// Every plate has its mask beside it: the card frame's mask is the card's hover area.
const ShopPlate kShopPlates[] = {
    {"menu_shop\\place_n.png", 153, 212, {150, 120, 80}, {220, 190, 130}, 10},
    {"menu_shop\\place_dis.png", 153, 212, {110, 110, 110}, {170, 170, 170}, 10},
    {"menu_shop\\place_red.png", 153, 212, {150, 70, 60}, {230, 120, 100}, 10},
    {"menu_shop\\zakladka.png", 96, 59, {190, 150, 90}, {250, 220, 150}, 8},
    {"menu_shop\\zakladka_dis.png", 96, 59, {120, 90, 60}, {170, 130, 90}, 8},
    {"menu_shop\\button_n.png", 145, 48, {70, 120, 60}, {150, 210, 120}, 12},
    {"menu_shop\\button_a.png", 145, 48, {90, 150, 80}, {180, 240, 150}, 12},
    {"menu_shop\\button_p.png", 145, 48, {50, 90, 45}, {120, 180, 100}, 12},
    {"menu_shop\\button_dis.png", 145, 48, {90, 90, 90}, {150, 150, 150}, 12},
};

// The tab icons in pairs: selected (bright) and other (dim), one per family of buildings.
const char* const kShopTabFamilies[] = {"housebuilding", "adminbuilding", "manufactbuilding", "decor", "sevenwonders"};

}  // namespace

bool WriteShopWindow(const Context& ctx) {
    bool ok = MakeFolders(ShopPath(ctx, "menu_shop")) && SaveJpeg(ShopPath(ctx, "menu_shop/back.jpg"), ShopBackdrop());
    for (const ShopPlate& p : kShopPlates) {
        std::string name = p.name;
        for (char& ch : name)
            if (ch == '\\') ch = '/';
        ok = SavePng(ShopPath(ctx, name), DrawPlate(p.w, p.h, p.base, p.rim, p.radius, 3), true) && ok;
    }
    for (const char* family : kShopTabFamilies) {
        const std::string base = std::string("menu_shop/") + family;
        ok = SavePng(ShopPath(ctx, base + ".png"), ShopTabPicture(family, 48, 40, true), true) && ok;
        ok = SavePng(ShopPath(ctx, base + "_dis.png"), ShopTabPicture(family, 48, 40, false), true) && ok;
    }
    // The key of a locked card is drawn from (169, 443), over the card's name plate (445 to 477):
    // the picture stays clear there and shows the key on the building picture's upper right
    // corner, from (205, 481) on the first card.
    ok = SavePng(ShopPath(ctx, "menu_shop/key.png"), ShopKeyPicture(30, 36, 38), true) && ok;
    ok = SavePng(ShopPath(ctx, "menu_shop/new.png"), ShopNewBadge(56, 32), true) && ok;
    ok = SavePng(ShopPath(ctx, "menu_shop/new_small.png"), ShopNewBadge(24, 16), true) && ok;
    // The HUD's badge over the build button: drawn from x -6, so its first six columns stay clear
    // and the whole word shows at the screen's edge.
    ok = SavePng(ShopPath(ctx, "menu_shop/new_medium.png"), ShopNewBadge(40, 24, 6), true) && ok;
    return ok;
}

std::u16string ShopMenuTexts() {
    return u"SHOP_MENU_TITLE=Buildings\r\n"
           u"SHOP_MENU_BTN_TEXT_CLOSE=Close\r\n"
           u"SHOP_MENU_BTN_TEXT_BUY=Build\r\n"
           u"SHOP_MENU_BTN_HINT_NO_BUILDER_HOUSE=Build a builders' house first\r\n"
           u"SHOP_MENU_TAB_HINT_1=Every building\r\n"
           u"SHOP_MENU_TAB_HINT_2=Houses and the town\r\n"
           u"SHOP_MENU_TAB_HINT_3=Workshops and farms\r\n"
           u"SHOP_MENU_TAB_HINT_4=Decorations\r\n"
           u"SHOP_MENU_TAB_HINT_5=Wonders\r\n"
           u"SHOP_MENU_BTN_HINT_NO_SCIENCE=Research %s first\r\n"
           u"SHOP_MENU_BUILD_TEXT_1=Choose a building for the village.<>What it costs comes from the stores.\r\n"
           u"SHOP_MENU_BUILD_TEXT_2=In store:\r\n"
           u"SHOP_MENU_HINT_TEXT_1=%d levels\r\n"
           u"SHOP_MENU_HINT_TEXT_2=What it gives\r\n"
           u"SHOP_MENU_HINT_TEXT_3=Level %d\r\n"
           u"SHOP_MENU_HINT_TEXT_4=Jobs:\r\n"
           u"SHOP_MENU_HINT_TEXT_5=Homes:\r\n"
           u"SHOP_MENU_HINT_TEXT_6=%s: %d\r\n"
           u"SHOP_MENU_HINT_TEXT_7=Cost:\r\n"
           u"SHOP_MENU_HINT_TEXT_8=Uses each day:\r\n"
           u"SHOP_MENU_HINT_TEXT_9=Makes each day:\r\n"
           u"SHOP_MENU_HINT_TEXT_10=Room for %d more villagers\r\n"
           u"SHOP_MENU_HINT_TEXT_11=Stores %d of each good\r\n"
           u"SHOP_MENU_HINT_TEXT_12=Builders:\r\n"
           u"SHOP_MENU_HINT_TEXT_13=The mana globe holds %d more\r\n"
           u"SHOP_MENU_HINT_TEXT_14=The stores hold %d more science points\r\n"
           u"SHOP_MENU_HINT_TEXT_15=Needs a prosperity of:\r\n"
           u"SHOP_MENU_HINT_TEXT_16=Prosperity now:\r\n";
}

std::u16string ShopGlobalTexts() {
    return u"SHOP_MENU_BTN_HINT_NO_BUILDER_HOUSE1=Build a builders' house first\r\n"
           u"LOW_UNIT_CAPACITY_BUILD=Build more lodges before this one\r\n";
}

std::u16string ShopSectionTexts() {
    return u"\r\n[Unit]\r\n"
           u"UNIT_TYPE_TEXT_1=Builders\r\n"
           u"UNIT_TYPE_TEXT_2=Residents\r\n"
           u"UNIT_TYPE_TEXT_3=Workers\r\n"
           u"UNIT_TYPE_TEXT_4=Farmers\r\n"
           u"UNIT_TYPE_TEXT_5=Priests\r\n"
           // What the cheering crowd prays.
           u"UNIT_PRAY_TEXT_1=Praise the gods!\r\n"
           u"UNIT_PRAY_TEXT_2=A miracle!\r\n"
           u"UNIT_PRAY_TEXT_3=We are not forgotten!\r\n"
           u"UNIT_PRAY_TEXT_4=Thank you, great one!\r\n"
           u"UNIT_PRAY_TEXT_5=Look, up there!\r\n"
           u"UNIT_PRAY_TEXT_6=Blessed be the tribe!\r\n"
           u"UNIT_PRAY_TEXT_7=The sky is kind today!\r\n"
           u"UNIT_PRAY_TEXT_8=Glory!\r\n"
           u"UNIT_PRAY_TEXT_9=We will build in your name!\r\n"
           u"UNIT_PRAY_TEXT_10=Hear us, hear us!\r\n";
}

}  // namespace datagen
