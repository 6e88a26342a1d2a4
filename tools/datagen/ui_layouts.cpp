// The window layout of the options controls with its pictures, and the profile name field's pictures.
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// The caller passes a folder path ending in a slash and a state letter, so "n" gives
// button_l_n.png, button_m_n.png and button_r_n.png, the names the [ok] section of kOptionsIni
// spells out.
bool SaveButtonParts(const std::string& dir, const char* state, PlateRgb base, PlateRgb rim) {
    // All three parts are cut from one plate, so rim and shading meet at the seams. The ends are
    // 16 wide and hold the whole 12 pixel corner, which leaves the middle part free of any curve.
    const Canvas whole = DrawPlate(96, 40, base, rim, 12, 2);
    bool ok = SavePng(dir + "button_l_" + state + ".png", SliceCanvas(whole, 0, 16), true);
    // The middle takes columns 16 to 47 and the right end starts at 80, since 80 + 16 = 96.
    // Columns 48 to 79 are not saved. The save stands before "&& ok" so that it still runs after
    // an earlier failure.
    ok = SavePng(dir + "button_m_" + state + ".png", SliceCanvas(whole, 16, 32), true) && ok;
    return SavePng(dir + "button_r_" + state + ".png", SliceCanvas(whole, 80, 16), true) && ok;
}

// Positions here and picture sizes in WriteUiLayouts must change together. The controls are
// centred on x = 512: the window is 232 + 560 / 2, the caption 362 + 300 / 2, the switch 392 + 240
// / 2. Each bar shares its label's middle line, for sound 266 + 40 / 2 = 274 + 24 / 2 = 286. Both
// bars name the same bar_track, bar_fill and bar_knob sections, so an edit there changes sound and
// music alike. The [ok] button is 160 wide, which leaves 128 between its two 16 pixel ends, four
// widths of the middle part.
const char kOptionsIni[] =
    "; The options controls: volumes, display mode and the closing button.\r\n"
    "[windows]\r\ntype=sprite\r\nx=232\r\ny=150\r\nnormal=data\\options\\window.png\r\nignore=data\\options\\window."
    "png\r\n"
    "effect=window_appear\r\n"
    "[window_appear]\r\ntype=2\r\nperiod=400\r\nx=512\r\ny=370\r\nscale=0.6\r\n"
    // The caption plate stands still under its text: a text window draws without an appear effect,
    // so a plate that moved would leave the caption beside it.
    "[options]\r\ntype=sprite\r\nx=362\r\ny=170\r\nignore=data\\options\\caption.png\r\n"
    "[strcaption]\r\ntype=text\r\nx=362\r\ny=170\r\nxs=300\r\nys=56\r\nname=#OPTIONS_CAPTION\r\n"
    "font=data\\font\\font_menu.png\r\n"
    "[separator]\r\ntype=sprite\r\nx=292\r\ny=240\r\nignore=data\\options\\separator.png\r\n"
    "[strsound]\r\ntype=text\r\nx=292\r\ny=266\r\nxs=140\r\nys=40\r\nxalign=-1\r\nname=#OPTIONS_SOUND\r\n"
    "font=data\\font\\font_dairy.png\r\n"
    "[sound]\r\ntype=progress\r\nx=452\r\ny=274\r\n0=bar_track\r\n1=bar_fill\r\n2=bar_knob\r\n"
    "sndNormalActive=ui_focus\r\n"
    "[strmusic]\r\ntype=text\r\nx=292\r\ny=326\r\nxs=140\r\nys=40\r\nxalign=-1\r\nname=#OPTIONS_MUSIC\r\n"
    "font=data\\font\\font_dairy.png\r\n"
    "[music]\r\ntype=progress\r\nx=452\r\ny=334\r\n0=bar_track\r\n1=bar_fill\r\n2=bar_knob\r\n"
    "sndNormalActive=ui_focus\r\n"
    "[bar_track]\r\nnormal=data\\options\\track.png\r\nactive=data\\options\\track.png\r\n"
    "press=data\\options\\track.png\r\n"
    "[bar_fill]\r\nnormal=data\\options\\fill.png\r\nactive=data\\options\\fill.png\r\npress=data\\options\\fill."
    "png\r\n"
    "[bar_knob]\r\nx=-12\r\ny=-4\r\nnormal=data\\options\\knob.png\r\nactive=data\\options\\knob_on.png\r\n"
    "press=data\\options\\knob_on.png\r\n"
    "[screenmode]\r\ntype=switch\r\nx=392\r\ny=396\r\nxs=240\r\nys=40\r\n0=mode_full\r\n1=mode_window\r\n"
    "sndNormalActive=ui_focus\r\nsndActivePress=ui_press\r\n"
    "[mode_full]\r\nname=#FULL_SCREEN\r\nnormal=data\\options\\switch_n.png\r\nactive=data\\options\\switch_a.png\r\n"
    "press=data\\options\\switch_a.png\r\nfont=data\\font\\font_dairy.png\r\n"
    "[mode_window]\r\nname=#WINDOWED\r\nnormal=data\\options\\switch_n.png\r\nactive=data\\options\\switch_a.png\r\n"
    "press=data\\options\\switch_a.png\r\nfont=data\\font\\font_dairy.png\r\n"
    "[ok]\r\ntype=ieButton\r\nx=432\r\ny=470\r\nxs=160\r\nys=40\r\nname=#OK\r\nfont=data\\font\\font_menu.png\r\n"
    "normal=data\\options\\button_m_n.png\r\nactive=data\\options\\button_m_a.png\r\npress=data\\options\\button_m_p."
    "png\r\n"
    "leftnormal=data\\options\\button_l_n.png\r\nleftactive=data\\options\\button_l_a.png\r\n"
    "leftpress=data\\options\\button_l_p.png\r\nrightnormal=data\\options\\button_r_n.png\r\n"
    "rightactive=data\\options\\button_r_a.png\r\nrightpress=data\\options\\button_r_p.png\r\n"
    "prompt=ok_prompt\r\neffect=ok_appear\r\nsndNormalActive=ui_focus\r\nsndActivePress=ui_press\r\n"
    "[ok_prompt]\r\nx=372\r\ny=516\r\nxs=280\r\nys=30\r\nignore=data\\options\\prompt.png\r\n"
    "name=#OPTIONS_OK_PROMPT\r\nfont=data\\hint\\font_tips.png\r\n"
    "[ok_appear]\r\ntype=1\r\nperiod=300\r\nx=512\r\ny=490\r\nscale=1\r\n";

}  // namespace

// Every picture is attempted even when one fails, and the result is true only if all of them and
// the layout text were written.
bool WriteUiLayouts(const Context& ctx) {
    const std::string options = ctx.runDir + "/data/options/";
    const std::string player = ctx.runDir + "/data/player/";
    const PlateRgb wood{92, 62, 40}, gold{214, 170, 80}, dusk{52, 40, 34};
    bool ok = SavePng(options + "window.png", DrawPlate(560, 420, wood, gold, 24, 4), true);
    ok = SavePng(options + "caption.png", DrawPlate(300, 56, {120, 40, 32}, gold, 16, 3), true) && ok;
    ok = SavePng(options + "separator.png", DrawPlate(440, 6, gold, gold, 3, 1), true) && ok;
    // Track and fill have the same size because the layout gives neither an offset: they cover the
    // same 280 by 24 area.
    ok = SavePng(options + "track.png", DrawPlate(280, 24, dusk, {120, 96, 70}, 10, 2), true) && ok;
    ok = SavePng(options + "fill.png", DrawPlate(280, 24, {60, 150, 70}, {170, 220, 120}, 10, 2), true) && ok;
    // The knob is 8 taller than the track and 24 wide, hence y=-4 and x=-12 in [bar_knob], which
    // centre it on the bar's height and on its own width. knob_on.png must keep this size, as both
    // share those offsets.
    ok = SavePng(options + "knob.png", DrawPlate(24, 32, {200, 190, 170}, {90, 70, 50}, 8, 2), true) && ok;
    ok = SavePng(options + "knob_on.png", DrawPlate(24, 32, {255, 236, 170}, {150, 110, 40}, 8, 2), true) && ok;
    // Both switch pictures match the xs=240 and ys=40 of [screenmode].
    ok = SavePng(options + "switch_n.png", DrawPlate(240, 40, dusk, {120, 96, 70}, 14, 2), true) && ok;
    ok = SavePng(options + "switch_a.png", DrawPlate(240, 40, {80, 60, 40}, gold, 14, 2), true) && ok;
    ok = SavePng(options + "prompt.png", DrawPlate(280, 30, {30, 24, 20}, {120, 96, 70}, 10, 1), true) && ok;
    ok = SaveButtonParts(options, "n", {120, 40, 32}, {180, 120, 70}) && ok;
    ok = SaveButtonParts(options, "a", {160, 60, 40}, gold) && ok;
    ok = SaveButtonParts(options, "p", {90, 30, 24}, gold) && ok;
    // The name field's pictures go to the player folder, and kOptionsIni does not refer to them.
    ok = SavePng(player + "field_n.png", DrawPlate(240, 40, dusk, {120, 96, 70}, 8, 2), true) && ok;
    ok = SavePng(player + "field_a.png", DrawPlate(240, 40, {40, 30, 26}, gold, 8, 3), true) && ok;
    return WriteTextFile(ctx.runDir + "/data/options.ini", kOptionsIni) && ok;
}

}  // namespace datagen
