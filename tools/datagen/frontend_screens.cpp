// The layouts and pictures of the first and last screens: the logo splashes, the start-up
// loader, the title screen's background, the exit confirmation and the exit splash.
#include <cmath>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// One mood of the scene DrawScenery paints. The palettes below fill it by position, so reordering
// the fields would silently swap colours.
struct SceneryPalette {
    PlateRgb skyTop, skyHorizon, sun, hillFar, hillNear;
    // sunX scales with the width, sunY and sunRadius with the height, so the disc stays round
    // whatever the picture's proportions.
    double sunX, sunY, sunRadius;  // as parts of the picture's width and height
};

// t is not clamped: 0 gives a, 1 gives b. DrawScenery keeps it within 0 to 1.
double MixChannel(double a, double b, double t) { return a + (b - a) * t; }

// A coast at some hour: a sky fading to the horizon, a sun or moon with its glow and two rows of
// hills. With `vignette` the edges fade out, so the picture sits softly on black.
Canvas DrawScenery(int32_t w, int32_t h, const SceneryPalette& p, bool vignette) {
    Canvas c(w, h);
    const double sunX = p.sunX * w, sunY = p.sunY * h, sunR = p.sunRadius * h;
    for (int32_t y = 0; y < h; ++y) {
        const double t = double(y) / h;
        for (int32_t x = 0; x < w; ++x) {
            double r = MixChannel(p.skyTop.r, p.skyHorizon.r, t), g = MixChannel(p.skyTop.g, p.skyHorizon.g, t),
                   b = MixChannel(p.skyTop.b, p.skyHorizon.b, t);
            const double d = std::hypot(x - sunX, y - sunY);
            // Full sun colour inside the disc, then a drop to 0.6 at the rim, which keeps the
            // disc's edge visible against its glow. Beyond it the glow falls by a factor of e
            // every 0.8 radius: for a radius of 50, it is about 0.22 at 40 pixels outside the rim.
            const double glow = d < sunR ? 1.0 : std::exp(-(d - sunR) / (sunR * 0.8)) * 0.6;
            r = MixChannel(r, p.sun.r, glow);
            g = MixChannel(g, p.sun.g, glow);
            b = MixChannel(b, p.sun.b, glow);
            // y grows downwards. The far ridge waves between 0.56 and 0.68 of the height and the
            // near one between 0.71 and 0.81, so they never cross and the near hill can be tested
            // first.
            const double far = h * (0.62 + 0.06 * std::sin(x * 6.0 / w + 0.7));
            const double near = h * (0.76 + 0.05 * std::sin(x * 9.0 / w + 2.1));
            const PlateRgb* hill = y > near ? &p.hillNear : y > far ? &p.hillFar : nullptr;
            // Hills replace the sky colour after the glow is mixed in, so a low sun sets behind
            // them and does not tint them.
            if (hill) {
                // Full colour at the hill's own ridge, darkening downwards by 0.3 for a whole
                // picture height.
                const double shade = 1.0 - 0.3 * (y - (hill == &p.hillNear ? near : far)) / h;
                r = hill->r * shade;
                g = hill->g * shade;
                b = hill->b * shade;
            }
            double a = 255.0;
            if (vignette) {
                // Opacity rises from 0 at the outermost pixels to full at 12% of the side, and the
                // nearer edge decides. At 480 wide the band is 57.6 pixels, so x = 29 gives about
                // half opacity.
                const double ex = std::min(x, w - 1 - x) / (w * 0.12), ey = std::min(y, h - 1 - y) / (h * 0.12);
                a = 255.0 * std::min(1.0, std::min(ex, ey));
            }
            c.Set(x, y, ClampByte(r), ClampByte(g), ClampByte(b), ClampByte(a));
        }
    }
    return c;
}

// The sun's lower rim reaches 0.66 of the height, while the far ridge at mid-width lies near 0.59,
// so the disc is partly hidden.
const SceneryPalette kDawn{{40, 50, 110}, {250, 170, 110}, {255, 236, 170}, {70, 80, 90}, {40, 60, 50}, 0.5, 0.52,
                           0.14};
const SceneryPalette kNight{{8, 12, 40}, {40, 60, 110}, {230, 235, 255}, {30, 36, 60}, {16, 24, 30}, 0.7, 0.28, 0.08};
const SceneryPalette kDusk{{60, 30, 80}, {240, 110, 60}, {255, 200, 120}, {70, 40, 50}, {30, 20, 26}, 0.35, 0.6, 0.12};
const SceneryPalette kDay{
    {70, 130, 210}, {190, 220, 240}, {255, 250, 220}, {90, 140, 90}, {50, 110, 60}, 0.8, 0.2, 0.07};

}  // namespace

// Outside the unnamed namespace because the help, artifacts and achievements layouts build their
// buttons with it too. Only the section, place, caption and width vary; the height stays 40.
std::string FrontendButton(const char* section, int32_t x, int32_t y, const char* text, int32_t width) {
    return std::string("[") + section + "]\r\ntype=ieButton\r\nx=" + std::to_string(x) + "\r\ny=" + std::to_string(y) +
           "\r\nxs=" + std::to_string(width) + "\r\nys=40\r\nname=" + text +
           "\r\nfont=data\\font\\font_menu.png\r\n"
           "normal=data\\options\\button_m_n.png\r\nactive=data\\options\\button_m_a.png\r\n"
           "press=data\\options\\button_m_p.png\r\nleftnormal=data\\options\\button_l_n.png\r\n"
           "leftactive=data\\options\\button_l_a.png\r\nleftpress=data\\options\\button_l_p.png\r\n"
           "rightnormal=data\\options\\button_r_n.png\r\nrightactive=data\\options\\button_r_a.png\r\n"
           "rightpress=data\\options\\button_r_p.png\r\nsndNormalActive=ui_focus\r\nsndActivePress=ui_press\r\n";
}

Canvas DrawDuskScenery(int32_t w, int32_t h) { return DrawScenery(w, h, kDusk, false); }

namespace {

// Count must match the number of splash sections. The 480 x 360 box equals the pictures' size and
// is centred: 272 + 480 + 272 = 1024 and 204 + 360 + 204 = 768.
const char kLogoIni[] =
    "; The logo splashes, shown one after the other before the game loads.\r\n"
    "[Count]\r\nCount=2\r\n"
    "[splash1]\r\ntype=sprite\r\nx=272\r\ny=204\r\nxs=480\r\nys=360\r\nignore=data\\logo\\splash1.png\r\n"
    "name=#LOGO_PRESENTS\r\nfont=data\\font\\font_menu.png\r\nyalign=1\r\nsplashTime=1.5\r\n"
    "[splash2]\r\ntype=sprite\r\nx=272\r\ny=204\r\nxs=480\r\nys=360\r\nignore=data\\logo\\splash2.png\r\n"
    "name=#GAME_TITLE\r\nfont=data\\font\\font_menu.png\r\nsplashTime=1.5\r\n";

const char kExitSplashIni[] =
    "; The exit splash, shown while the game saves and closes.\r\n"
    "[splash]\r\ntype=sprite\r\nx=272\r\ny=204\r\nxs=480\r\nys=360\r\nignore=data\\exit\\splash.png\r\n"
    "name=#EXIT_THANKS\r\nfont=data\\font\\font_menu.png\r\nyalign=1\r\nsplashTime=1.2\r\n";

// The bar's keys 0 and 1 name the two sections after it, so rename them together. Its 400 x 24
// size must match the track and fill pictures.
const char kLoadIni[] =
    "; The start-up loader: a picture, the progress bar and its caption.\r\n"
    "[back]\r\ntype=sprite\r\nx=0\r\ny=0\r\nignore=data\\load\\back.png\r\n"
    "[loadbar]\r\ntype=progress\r\nx=312\r\ny=640\r\nxs=400\r\nys=24\r\n0=loadbar_track\r\n1=loadbar_fill\r\n"
    "[loadbar_track]\r\nnormal=data\\load\\track.png\r\nactive=data\\load\\track.png\r\npress=data\\load\\track.png\r\n"
    "[loadbar_fill]\r\nnormal=data\\load\\fill.png\r\nactive=data\\load\\fill.png\r\npress=data\\load\\fill.png\r\n"
    "[loading]\r\ntype=text\r\nx=312\r\ny=590\r\nxs=400\r\nys=40\r\nname=#LOADING\r\nfont=data\\font\\font_dairy."
    "png\r\n";

// The 460 x 240 window is centred on 1024 x 768, so the text and button positions, given in screen
// coordinates, must move with it.
std::string MainExitIni() {
    return "; The exit confirmation over the title screen.\r\n"
           "[windows]\r\ntype=sprite\r\nx=282\r\ny=264\r\nignore=data\\menu_main_exit\\window.png\r\n"
           "[text]\r\ntype=text\r\nx=322\r\ny=300\r\nxs=380\r\nys=80\r\nname=#EXIT_QUESTION\r\n"
           "font=data\\font\\font_dairy.png\r\n" +
           FrontendButton("ok", 332, 420, "#OK") + FrontendButton("cancel", 532, 420, "#CANCEL");
}

}  // namespace

bool WriteFrontendScreens(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    const PlateRgb gold{214, 170, 80};
    // Each later write stands to the left of && ok, so it runs even after a failure, and the
    // result is true only if all succeeded.
    bool ok = SavePng(data + "logo/splash1.png", DrawScenery(480, 360, kDawn, true), true);
    ok = SavePng(data + "logo/splash2.png", DrawScenery(480, 360, kNight, true), true) && ok;
    ok = SavePng(data + "exit/splash.png", DrawScenery(480, 360, kDusk, true), true) && ok;
    ok = SavePng(data + "load/back.png", DrawScenery(1024, 768, kDawn, false), false) && ok;
    ok = SavePng(data + "load/track.png", DrawPlate(400, 24, {52, 40, 34}, {120, 96, 70}, 10, 2), true) && ok;
    ok = SavePng(data + "load/fill.png", DrawPlate(400, 24, {200, 150, 60}, {250, 220, 140}, 10, 2), true) && ok;
    ok = SavePng(data + "menu_main/back.png", DrawScenery(1024, 768, kDay, false), false) && ok;
    ok = SavePng(data + "menu_main_exit/window.png", DrawPlate(460, 240, {92, 62, 40}, gold, 24, 4), true) && ok;
    ok = WriteTextFile(data + "logo.ini", kLogoIni) && ok;
    ok = WriteTextFile(data + "exit_splash.ini", kExitSplashIni) && ok;
    ok = WriteTextFile(data + "load.ini", kLoadIni) && ok;
    return WriteTextFile(data + "menu_main_exit.ini", MainExitIni()) && ok;
}

}  // namespace datagen
