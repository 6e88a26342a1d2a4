// The title screen with its living scenery and title letters, the level loader and the pause
// menu: "data/main.ini", "data/letters_set01.ini", "data/letters_set02.ini", "data/load_game.ini",
// "data/menu_game.ini" and their pictures.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

// 5 x 7 block shapes of the title letters, top row first.
struct TitleGlyph {
    char letter;
    const char* rows[7];
};
const TitleGlyph kTitleGlyphs[] = {
    {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {'I', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "XXXXX"}},
    {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
    {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
    {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
};

// A title letter in gold with a dark rim, transparent around its strokes (the mask follows).
Canvas DrawTitleLetter(char letter, int32_t cell) {
    const TitleGlyph* glyph = nullptr;
    for (const TitleGlyph& g : kTitleGlyphs)
        if (g.letter == letter) glyph = &g;
    Canvas c(5 * cell + 4, 7 * cell + 4);
    if (!glyph) return c;
    for (int32_t y = 0; y < c.h; ++y) {
        for (int32_t x = 0; x < c.w; ++x) {
            const int32_t gx = (x - 2) / cell, gy = (y - 2) / cell;
            const bool inside = x >= 2 && y >= 2 && gx < 5 && gy < 7 && glyph->rows[gy][gx] == 'X';
            if (!inside) continue;
            const int32_t ex = (x - 2) % cell, ey = (y - 2) % cell;
            const bool rim = ex == 0 || ey == 0 || ex == cell - 1 || ey == cell - 1;
            const double shade = 1.15 - 0.45 * double(y) / c.h;
            if (rim) c.Set(x, y, 90, 54, 20, 255);
            else c.Set(x, y, ClampByte(240 * shade), ClampByte(196 * shade), ClampByte(90 * shade), 255);
        }
    }
    return c;
}

// The letters file of a title and its pictures: one letter a section, the glint from the last
// letter to the first.
bool WriteTitleLetters(const std::string& data, const char* file, const char* folder, const char* word,
                       int32_t centreX, int32_t top, int32_t cell) {
    const int32_t count = static_cast<int32_t>(std::string(word).size());
    std::string ini = "; The title letters: pictures, places and the order of their glint.\r\n[main]\r\nCount=" +
                      std::to_string(count) + "\r\n";
    for (int32_t i = 1; i <= count; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "high_index%02d", i);
        ini += std::string(key) + "=" + std::to_string(count - i) + "\r\n";
    }
    bool ok = true;
    // Letters are 5 cells and a 4-pixel border wide, one cell apart; the word is centred on centreX.
    const int32_t letterWidth = 5 * cell + 4, advance = letterWidth + cell;
    const int32_t left = centreX - ((count - 1) * advance + letterWidth) / 2;
    for (int32_t i = 0; i < count; ++i) {
        char section[32];
        std::snprintf(section, sizeof section, "letter%02d", i + 1);
        const std::string picture = std::string(folder) + "/letter" + std::to_string(i + 1) + ".png";
        ok = SavePng(data + picture, DrawTitleLetter(word[i], cell), true) && ok;
        ini += std::string("[") + section + "]\r\nx=" + std::to_string(left + i * advance) + "\r\ny=" +
               std::to_string(top + (i % 2) * cell / 2) + "\r\nsprite=data\\" + folder + "\\letter" +
               std::to_string(i + 1) + ".png\r\n";
    }
    return WriteTextFile(data + file, ini) && ok;
}

// An animated picture: the frames stacked from the top, each drawn by the painter with its phase.
template <typename Painter>
Canvas DrawFrames(int32_t w, int32_t h, int32_t frames, Painter paint) {
    Canvas c(w, h * frames);
    for (int32_t f = 0; f < frames; ++f) {
        const double phase = double(f) / frames;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) paint(c, x, y + f * h, x, y, phase);
    }
    return c;
}

// Spray rising and falling in an arc, its drops moving with the phase.
Canvas DrawFountain(int32_t w, int32_t h, int32_t frames) {
    return DrawFrames(w, h, frames, [w, h](Canvas& c, int32_t px, int32_t py, int32_t x, int32_t y, double phase) {
        const double u = (x - w * 0.5) / (w * 0.5), arc = h * (1.0 - u * u);
        const double drop = std::sin((y * 0.5 + phase * 6.2832 * 2.0) + x * 0.3);
        if (y < h - arc || drop < 0.2) return;
        c.Set(px, py, 200, 230, 255, ClampByte(120 + 100 * drop));
    });
}

// Ripples on water, sliding sideways with the phase.
Canvas DrawWater(int32_t w, int32_t h, int32_t frames) {
    return DrawFrames(w, h, frames, [w, h](Canvas& c, int32_t px, int32_t py, int32_t x, int32_t y, double phase) {
        const double wave = std::sin(x * 0.15 + y * 0.5 + phase * 6.2832);
        const double edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)) / 6.0;
        if (wave < 0.3) return;
        c.Set(px, py, 170, 215, 240, ClampByte(140 * wave * std::min(1.0, edge)));
    });
}

// A falling sheet of water with streaks running down.
Canvas DrawWaterfall(int32_t w, int32_t h, int32_t frames) {
    return DrawFrames(w, h, frames, [w, h](Canvas& c, int32_t px, int32_t py, int32_t x, int32_t y, double phase) {
        const double streak = 0.5 + 0.5 * std::sin(x * 0.9 + (double(y) / h + phase) * 6.2832 * 3.0);
        const double edge = std::min(x, w - 1 - x) / 4.0;
        c.Set(px, py, ClampByte(180 + 60 * streak), ClampByte(210 + 40 * streak), 255,
              ClampByte(170 * std::min(1.0, edge)));
    });
}

// A bird from the side; `wing` lifts the wings (−1 down .. 1 up).
void PaintBird(Canvas& c, int32_t top, int32_t w, int32_t h, double wing) {
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const double u = (x - w * 0.5) / (w * 0.5), v = (y - h * 0.5) / (h * 0.5);
            const bool body = u * u / 0.16 + v * v / 0.06 < 1.0;
            const double wingY = -wing * std::fabs(u) * 0.8;
            const bool wings = std::fabs(u) < 0.95 && std::fabs(v - wingY) < 0.12;
            if (body || wings) c.Set(x, top + y, 40, 40, 48, 255);
        }
    }
}

Canvas DrawBird(int32_t w, int32_t h, int32_t frames) {
    Canvas c(w, h * frames);
    for (int32_t f = 0; f < frames; ++f) PaintBird(c, f * h, w, h, std::cos(f * 6.2832 / frames));
    return c;
}

// The lighthouse on the island's cliff (the island is drawn 140 rows down the screen), and where its
// light lies in the beams' pictures: they are drawn doubled with their corner at (136, 0).
constexpr double kLighthouseX = 179, kLighthouseGround = 278, kLighthouseHeight = 176;
constexpr double kBeamOriginX = (kLighthouseX - 136.0) / 2.0;
constexpr double kBeamOriginY = (140.0 + kLighthouseGround - kLighthouseHeight * 0.87) / 2.0;
// The clouds keep clear of the title's letters (rows 40 to 120): a cloud is drawn from any row
// above 500 at 0.8 to 1.2 times its size, so its clear top keeps it below them.
constexpr int32_t kCloudClearTop = 150;

// The island: a mountain with a smoking peak on the right and a cliff with the lighthouse on the
// left; transparent sky around it.
Canvas DrawIsland(int32_t w, int32_t h) {
    Canvas c(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const double u = double(x) / w;
            const double peak = h * (0.15 + 0.8 * std::pow(std::fabs(u - 0.72) / 0.72, 0.8));
            const double cliff = h * (0.55 + 0.1 * std::sin(u * 9.0));
            const double ground = std::min(peak, u < 0.35 ? cliff : h * 2.0);
            if (y < ground) continue;
            const double shade = 0.7 + 0.3 * std::sin(x * 0.05 + y * 0.03);
            c.Set(x, y, ClampByte(90 * shade), ClampByte(110 * shade), ClampByte(70 * shade), 255);
        }
    }
    VectorPicture pic(w, h);
    pic.PaintCanvas(c, 0, 0);
    PaintLighthouse(pic.Cr(), kLighthouseX, kLighthouseGround, kLighthouseHeight);
    return pic.ToCanvas();
}

std::string TitleSprite(const char* section, int32_t x, int32_t y, const char* picture) {
    return std::string("[") + section + "]\r\ntype=sprite\r\nx=" + std::to_string(x) + "\r\ny=" + std::to_string(y) +
           "\r\nignore=" + picture + "\r\n";
}

// The text box of a button whose caption is scaled to fit.
// The fitted label's box, centred on the button like the other buttons' labels.
std::string FittedTextKeys() { return "textW=130\r\ntextH=28\r\ntextDX=0\r\ntextDY=0\r\n"; }

std::string TitleMainIni() {
    return "; The title screen: scenery, the panel and its buttons.\r\n" +
           TitleSprite("back", 0, 0, "data\\menu_main\\back.png") +
           TitleSprite("window", 0, 0, "data\\menu_main\\back.png") +
           TitleSprite("gora", 0, 140, "data\\menu_main\\gora.png") +
           TitleSprite("interfais", 402, 440, "data\\menu_main\\interfais.png") +
           FrontendButton("exit", 432, 664, "#EXIT") + FrontendButton("option", 432, 580, "#OPTIONS") +
           FrontendButton("more", 840, 700, "#MORE_GAMES") + FittedTextKeys() +
           FrontendButton("help", 432, 622, "#HELP") + FrontendButton("player", 432, 496, "#PLAYERS") +
           FittedTextKeys() + FrontendButton("scores", 432, 538, "#ARTIFACTS") +
           FrontendButton("play", 432, 454, "#PLAY");
}

const char kLoadGameIni[] =
    "; The level loader: a picture, the progress bar and its caption.\r\n"
    "[back]\r\ntype=sprite\r\nx=0\r\ny=0\r\nignore=data\\load_game\\back.png\r\n"
    "[loadbar]\r\ntype=progress\r\nx=312\r\ny=640\r\nxs=400\r\nys=24\r\n0=loadbar_track\r\n1=loadbar_fill\r\n"
    "[loadbar_track]\r\nnormal=data\\load\\track.png\r\nactive=data\\load\\track.png\r\npress=data\\load\\track.png\r\n"
    "[loadbar_fill]\r\nnormal=data\\load\\fill.png\r\nactive=data\\load\\fill.png\r\npress=data\\load\\fill.png\r\n"
    "[loading]\r\ntype=text\r\nx=312\r\ny=590\r\nxs=400\r\nys=40\r\nname=#LOADING_VILLAGE\r\n"
    "font=data\\font\\font_dairy.png\r\n";

std::string TitleMenuGameIni() {
    return "; The pause menu: its panel, the two gods beside it and its buttons.\r\n" +
           TitleSprite("Window", 0, 0, "data\\menu_game\\window.png") +
           TitleSprite("super_back", 352, 200, "data\\menu_game\\super_back.png") +
           TitleSprite("merkuriy", 232, 300, "data\\menu_game\\merkuriy.png") +
           TitleSprite("yupiter", 682, 300, "data\\menu_game\\yupiter.png") +
           FrontendButton("Resume", 432, 310, "#RESUME") + FrontendButton("Achiv", 432, 360, "#ARTIFACTS") +
           FrontendButton("help", 432, 410, "#HELP") + FrontendButton("Option", 432, 460, "#OPTIONS") +
           FrontendButton("Exit", 432, 510, "#SAVE_EXIT");
}

}  // namespace

bool WriteTitleScreens(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    const PlateRgb gold{214, 170, 80};
    bool ok = WriteTitleLetters(data, "letters_set01.ini", "menu_main", "KINHOLD", 512, 40, 10);
    ok = WriteTitleLetters(data, "letters_set02.ini", "menu_game", "PAUSE", 512, 220, 8) && ok;
    ok = SavePng(data + "animation/fontain1.png", DrawFountain(24, 32, 3), true) && ok;
    ok = SavePng(data + "animation/fontain2.png", DrawFountain(40, 56, 5), true) && ok;
    ok = SavePng(data + "animation/fontain3.png", DrawFountain(24, 32, 3), true) && ok;
    ok = SavePng(data + "animation/left_water.png", DrawWater(120, 40, 3), true) && ok;
    ok = SavePng(data + "animation/leftup_water.png", DrawWater(90, 30, 3), true) && ok;
    ok = SavePng(data + "animation/right_water.png", DrawWater(140, 44, 3), true) && ok;
    ok = SavePng(data + "animation/waterfall.png", DrawWaterfall(30, 200, 3), true) && ok;
    ok = SavePng(data + "menu_main/Menu_bird_1.png", DrawBird(40, 24, 1), true) && ok;
    ok = SavePng(data + "menu_main/Menu_bird_2.png", DrawBird(40, 24, 3), true) && ok;
    ok = SavePng(data + "menu_main/Menu_bird_fly.png", DrawBird(40, 24, 12), true) && ok;
    ok = SaveJpeg(data + "effect/Lighthouse1.jpg", LighthouseBeam(256, 192, kBeamOriginX, kBeamOriginY, -0.32)) && ok;
    ok = SaveJpeg(data + "effect/Lighthouse2.jpg", LighthouseBeam(256, 192, kBeamOriginX, kBeamOriginY, -0.08)) && ok;
    ok = SaveJpeg(data + "effect/Lighthouse3.jpg", LighthouseBeam(256, 192, kBeamOriginX, kBeamOriginY, 0.16)) && ok;
    ok = SavePng(data + "menu_main/obl_1.png", TitleCloud(200, 80, 4, kCloudClearTop), true) && ok;
    ok = SavePng(data + "menu_main/obl_2.png", TitleCloud(150, 60, 3, kCloudClearTop), true) && ok;
    ok = SavePng(data + "menu_main/obl_3.png", TitleCloud(260, 90, 5, kCloudClearTop), true) && ok;
    ok = SavePng(data + "menu_main/gora.png", DrawIsland(1024, 420), true) && ok;
    ok = SavePng(data + "menu_main/interfais.png", DrawPlate(220, 270, {92, 62, 40}, gold, 20, 4), true) && ok;
    ok = SavePng(data + "menu_game/window.png", Canvas(8, 8), true) && ok;
    ok = SavePng(data + "menu_game/super_back.png", DrawPlate(320, 380, {92, 62, 40}, gold, 24, 4), true) && ok;
    // The messenger's and the sky father's banners beside the panel.
    ok = SavePng(data + "menu_game/merkuriy.png", PauseBanner(110, 180, 1, {60, 96, 150}), true) && ok;
    ok = SavePng(data + "menu_game/yupiter.png", PauseBanner(110, 180, 0, {150, 50, 48}), true) && ok;
    ok = SavePng(data + "load_game/back.png", DrawDuskScenery(1024, 768), false) && ok;
    ok = WriteTextFile(data + "main.ini", TitleMainIni()) && ok;
    ok = WriteTextFile(data + "load_game.ini", kLoadGameIni) && ok;
    return WriteTextFile(data + "menu_game.ini", TitleMenuGameIni()) && ok;
}

}  // namespace datagen
