// The profile screen, its delete confirmation and the more-games screen: "data/player.ini",
// "data/player_delete.ini", "data/more.ini", their pictures and the advert window's button.
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// Builds three screen texts in INI form and paints plates that they name, then writes both below
// the run folder's data directory. Texts and pictures agree on places and sizes for a 1024 by 768
// screen without sharing constants, so resizing or moving a plate means changing x and y in the
// matching text too. WriteProfileAndMoreScreens is the way in and answers false if one write
// failed.
const PlateRgb kScreensGold{214, 170, 80}, kScreensWood{92, 62, 40}, kScreensDusk{52, 40, 34};

// The plates and boxes are centred on x=512: the window is 500 wide at 262, the list 360 at 332,
// the title 400 at 312 and the name box 240 at 392. A new width needs x moved by half the change.
std::string ProfileScreenIni() {
    return "; The profile screen: the list of players, the name box and the four buttons.\r\n"
           "[windows]\r\ntype=sprite\r\nx=262\r\ny=110\r\nignore=data\\player\\window.png\r\n"
           "[players]\r\ntype=sprite\r\nx=332\r\ny=230\r\nignore=data\\player\\list.png\r\n"
           "[text]\r\ntype=text\r\nx=312\r\ny=150\r\nxs=400\r\nys=50\r\nname=#PLAYERS\r\n"
           "font=data\\font\\font_menu.png\r\n"
           "[newname]\r\ntype=ieEdit\r\nx=392\r\ny=584\r\nxs=240\r\nys=40\r\nfont=data\\font\\font_dairy.png\r\n"
           "normal=data\\player\\field_n.png\r\nactive=data\\player\\field_a.png\r\npress=data\\player\\field_a.png\r\n"
           "strsize=16\r\nCursorR=255\r\nCursorG=214\r\nCursorB=90\r\n" +
           FrontendButton("back", 290, 640, "#BACK") + FrontendButton("create", 510, 640, "#CREATE", 224) +
           FrontendButton("delete", 290, 640, "#DELETE") + FrontendButton("ok", 574, 640, "#OK") +
           "[additional]\r\nv_space=52\r\nnames_y=236\r\nnames_x=362\r\n"
           "[player]\r\nfont=data\\font\\font_dairy.png\r\nxalign=0\r\nyalign=0\r\nxs=300\r\nys=44\r\n";
}

// The plate delete.png is 460 by 240, so x=282 and y=264 put its middle at 512, 384, the centre of
// the screen.
std::string ProfileDeleteIni() {
    return "; The question before a profile is deleted.\r\n"
           "[windows]\r\ntype=sprite\r\nx=282\r\ny=264\r\nignore=data\\player\\delete.png\r\n"
           "[text]\r\ntype=text\r\nx=312\r\ny=300\r\nxs=400\r\nys=80\r\nname=#DELETE_QUESTION\r\n"
           "font=data\\font\\font_dairy.png\r\n" +
           FrontendButton("ok", 312, 420, "#YES") + FrontendButton("cancel", 552, 420, "#NO");
}

// The places follow MoreGamesBackground: both badges and both buy buttons lie 436 apart, as the
// covers' centres 298 and 734 do. The first cover ends at x=448, so its 96-wide badge at 396 hangs
// 44 over the right edge.
std::string MoreGamesIni() {
    return "; The more-games screen: two other titles, their buy buttons and discount badges.\r\n"
           "[background]\r\ntype=sprite\r\nx=0\r\ny=0\r\nignore=data\\more\\back.png\r\n"
           "[text]\r\ntype=text\r\nx=312\r\ny=40\r\nxs=400\r\nys=60\r\nname=#MORE_GAMES\r\n"
           "font=data\\font\\font_menu.png\r\n"
           "[buyOne]\r\ntype=sprite\r\nx=396\r\ny=150\r\nignore=data\\more\\discount.png\r\n"
           "[buyTwo]\r\ntype=sprite\r\nx=832\r\ny=150\r\nignore=data\\more\\discount.png\r\n" +
           FrontendButton("buyBrevin", 218, 600, "#BUY") + FrontendButton("buyTarsk", 654, 600, "#BUY") +
           FrontendButton("back", 432, 690, "#BACK") +
           "[links]\r\nis_discount=1\r\n"
           "brevin1=https://example.org/kinhold/brevin\r\n"
           "brevin2=https://example.org/kinhold/brevin?offer=vornak\r\n"
           "tarsk1=https://example.org/kinhold/tarsk\r\n"
           "tarsk2=https://example.org/kinhold/tarsk?offer=corvan\r\n";
}

// Lays the picture over the canvas at (x, y), its alpha kept where it covers.
void ScreensBlit(Canvas& dst, const Canvas& src, int32_t x, int32_t y) {
    for (int32_t sy = 0; sy < src.h; ++sy)
        for (int32_t sx = 0; sx < src.w; ++sx) {
            const int32_t dx = x + sx, dy = y + sy;
            const uint8_t* p = &src.px[static_cast<size_t>((sy * src.w + sx) * 4)];
            // Clipping comes before the write, since x and y may put part of the picture outside
            // the canvas. A fully transparent source pixel is skipped and leaves what lies
            // beneath.
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h || p[3] == 0) continue;
            // There is no blending: a pixel with alpha above 0 replaces the one below and becomes
            // opaque. The source bytes lie blue first, hence the reversed order.
            dst.Set(dx, dy, p[2], p[1], p[0], 255);
        }
}

// Two framed cover pictures side by side, each above a pale box for its buy text.
Canvas MoreGamesBackground() {
    Canvas c = DrawPlate(1024, 768, kScreensWood, kScreensGold, 40, 8);
    const PlateRgb covers[2] = {{60, 110, 150}, {150, 80, 60}};
    const int32_t centres[2] = {298, 734};
    for (int32_t k = 0; k < 2; ++k) {
        ScreensBlit(c, DrawPlate(300, 300, covers[k], kScreensGold, 18, 4), centres[k] - 150, 130);
        // Half of 389 is cut to 194, so the first box covers x 104 to 492 and y 449 to 575, which
        // leaves 24 rows before the buy buttons at y=600.
        ScreensBlit(c, DrawPlate(389, 127, {236, 220, 180}, kScreensGold, 12, 3), centres[k] - 194, 449);
    }
    return c;
}

}  // namespace

bool WriteProfileAndMoreScreens(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    bool ok = SavePng(data + "player/window.png", DrawPlate(500, 580, kScreensWood, kScreensGold, 24, 4), true);
    // The call stands left of ok, here and below, so a failed save does not stop the later ones
    // and still reaches the result.
    ok = SavePng(data + "player/list.png", DrawPlate(360, 270, kScreensDusk, {120, 96, 70}, 12, 2), true) && ok;
    ok = SavePng(data + "player/delete.png", DrawPlate(460, 240, kScreensWood, kScreensGold, 24, 4), true) && ok;
    ok = SavePng(data + "more/back.png", MoreGamesBackground(), false) && ok;
    ok = SavePng(data + "more/discount.png", DrawPlate(96, 96, {200, 40, 40}, {255, 220, 120}, 48, 6), true) && ok;
    // The advert window's button to the more-games screen, in three states.
    ok =
        SavePng(data + "menu_all/moregames_big_n.png", DrawPlate(378, 82, {60, 110, 150}, kScreensGold, 20, 4), true) &&
        ok;
    ok = SavePng(data + "menu_all/moregames_big_a.png", DrawPlate(378, 82, {80, 140, 190}, {255, 230, 150}, 20, 4),
                 true) &&
         ok;
    ok = SavePng(data + "menu_all/moregames_big_p.png", DrawPlate(378, 82, {40, 80, 110}, kScreensGold, 20, 4), true) &&
         ok;
    ok = WriteTextFile(data + "player.ini", ProfileScreenIni()) && ok;
    ok = WriteTextFile(data + "player_delete.ini", ProfileDeleteIni()) && ok;
    return WriteTextFile(data + "more.ini", MoreGamesIni()) && ok;
}

}  // namespace datagen
