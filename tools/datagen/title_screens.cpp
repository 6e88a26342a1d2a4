// The title screen with its living scenery and title letters, the level loader and the pause
// menu: "data/main.ini", "data/letters_set01.ini", "data/letters_set02.ini", "data/load_game.ini",
// "data/menu_game.ini" and their pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

// A title letter in gold with a dark rim and a soft shadow, transparent around its strokes (the
// mask follows): a bold serif capital scaled to the letter's box, all letters one height.
Canvas DrawTitleLetter(char letter, int32_t cell) {
    const int32_t w = 5 * cell + 4, h = 7 * cell + 4;
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const char text[2] = {letter, 0};
    cairo_font_face_t* face = uiart::FontFaceFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf");
    if (!face) return pic.ToCanvas();
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    if (ext.width <= 0 || ext.height <= 0) return pic.ToCanvas();
    // Every capital fills the height between the margins; a wide one is narrowed to the box.
    const double margin = 4;
    const double sy = (h - 2 * margin) / ext.height;
    const double sx = std::min(sy, (w - 2 * margin) / ext.width);
    auto letterPath = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, (w - ext.width * sx) / 2 - ext.x_bearing * sx + dx, margin - ext.y_bearing * sy + dy);
        cairo_scale(cr, sx, sy);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, text);
        cairo_restore(cr);
    };
    letterPath(1.5, 2);
    SetRgb(cr, 40, 22, 8, 0.55);
    cairo_fill(cr);
    letterPath(0, 0);
    FillVertical(cr, margin, h - margin, PlateRgb{255, 236, 150}, PlateRgb{196, 128, 40});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.2);
    SetRgb(cr, 92, 50, 16);
    cairo_stroke(cr);
    // A thin light edge along the upper left of the strokes.
    letterPath(-0.6, -0.6);
    cairo_set_line_width(cr, 0.8);
    SetRgb(cr, 255, 250, 210, 0.6);
    cairo_stroke(cr);
    return pic.ToCanvas();
}

// The letters file of a title and its pictures: one letter a section, the glint from the last
// letter to the first.
bool WriteTitleLetters(const std::string& data, const char* file, const char* folder, const char* word, int32_t centreX,
                       int32_t top, int32_t cell) {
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
        ini += std::string("[") + section + "]\r\nx=" + std::to_string(left + i * advance) +
               "\r\ny=" + std::to_string(top + (i % 2) * cell / 2) + "\r\nsprite=data\\" + folder + "\\letter" +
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

// The island, drawn 140 rows down the screen, shaped round the title's animations that sit at
// fixed screen places: a cleft from the summit for the waterfall (x 530..560 from row 158), a basin
// below it for the three fountains, a pool on each side for the ripples, a beacon peak to the right
// (row 204) and the cliff on the left where the lighthouse stands. Transparent sky around it.
Canvas DrawIsland(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    cairo_push_group(cr);
    constexpr double kTop = 140;  // screen row of the picture's first row
    // The skyline in screen rows, left to right.
    const double skyline[][2] = {{0, 392},   {70, 402},  {140, 418}, {214, 418}, {240, 350}, {268, 318}, {330, 296},
                                 {410, 252}, {462, 200}, {512, 160}, {530, 152}, {560, 150}, {590, 170}, {640, 214},
                                 {684, 206}, {708, 196}, {734, 208}, {800, 250}, {880, 296}, {960, 330}, {1024, 342}};
    auto islandPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        for (const auto& p : skyline) cairo_line_to(cr, p[0], p[1] - kTop);
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
    };
    // Rock lit from the upper left, turning to grass on the lower slopes.
    islandPath();
    cairo_pattern_t* rock = cairo_pattern_create_linear(200, 0, 900, h);
    cairo_pattern_add_color_stop_rgb(rock, 0.0, 0.62, 0.58, 0.48);
    cairo_pattern_add_color_stop_rgb(rock, 0.55, 0.46, 0.42, 0.36);
    cairo_pattern_add_color_stop_rgb(rock, 1.0, 0.30, 0.28, 0.26);
    cairo_set_source(cr, rock);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rock);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, 140, 0, h);
    cairo_pattern_add_color_stop_rgba(grass, 0.0, 0.40, 0.58, 0.26, 0.0);
    cairo_pattern_add_color_stop_rgba(grass, 0.45, 0.40, 0.60, 0.26, 0.9);
    cairo_pattern_add_color_stop_rgba(grass, 1.0, 0.26, 0.44, 0.18, 1.0);
    cairo_set_source(cr, grass);
    cairo_paint(cr);
    cairo_pattern_destroy(grass);
    // The shadowed east faces of the peaks.
    SetRgb(cr, 30, 26, 30, 0.22);
    cairo_move_to(cr, 560, 150 - kTop);
    const double eastFace[][2] = {{590, 170}, {640, 214}, {684, 206},  {708, 196},  {734, 208}, {800, 250},
                                  {880, 296}, {960, 330}, {1024, 342}, {1024, 560}, {590, 560}, {566, 300}};
    for (const auto& p : eastFace) cairo_line_to(cr, p[0], p[1] - kTop);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Ledges: soft light strokes across the rock.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    const double ledges[][4] = {{300, 330, 380, 318}, {420, 270, 480, 262}, {600, 250, 660, 262},
                                {740, 262, 820, 290}, {860, 330, 930, 350}, {470, 300, 520, 296}};
    for (const auto& l : ledges) {
        SetRgb(cr, 236, 226, 196, 0.35);
        cairo_move_to(cr, l[0], l[1] - kTop);
        cairo_line_to(cr, l[2], l[3] - kTop);
        cairo_stroke(cr);
        SetRgb(cr, 40, 32, 28, 0.25);
        cairo_move_to(cr, l[0] + 4, l[1] + 4 - kTop);
        cairo_line_to(cr, l[2] + 4, l[3] + 4 - kTop);
        cairo_stroke(cr);
    }
    // The cleft the waterfall runs down, and the basin and pools the water gathers in.
    SetRgb(cr, 44, 40, 44, 0.65);
    RoundedRect(cr, 526, 150 - kTop, 38, 214, 14);
    cairo_fill(cr);
    const double pools[][4] = {{315, 362, 74, 20}, {362, 333, 54, 15}, {684, 380, 84, 22}, {532, 414, 92, 36}};
    for (const auto& p : pools) {
        cairo_save(cr);
        cairo_translate(cr, p[0], p[1] - kTop);
        cairo_scale(cr, p[2], p[3]);
        cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
        cairo_restore(cr);
        cairo_pattern_t* water = cairo_pattern_create_linear(0, p[1] - p[3] - kTop, 0, p[1] + p[3] - kTop);
        cairo_pattern_add_color_stop_rgb(water, 0, 0.20, 0.42, 0.66);
        cairo_pattern_add_color_stop_rgb(water, 1, 0.34, 0.62, 0.84);
        cairo_set_source(cr, water);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(water);
        SetRgb(cr, 64, 52, 40, 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // Clumps of trees on the lower slopes.
    const double trees[][3] = {{40, 420, 16},  {70, 432, 12},  {250, 420, 14}, {280, 436, 18}, {410, 380, 12},
                               {620, 430, 14}, {790, 330, 14}, {830, 350, 18}, {900, 380, 16}, {960, 400, 20},
                               {990, 372, 14}, {120, 470, 18}, {860, 470, 22}};
    for (const auto& t : trees) {
        const double x = t[0], y = t[1] - kTop, r = t[2];
        SetRgb(cr, 20, 40, 18, 0.35);
        cairo_arc(cr, x + r * 0.3, y + r * 0.5, r, 0, 6.283185307179586);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r, 0, 6.283185307179586);
        cairo_pattern_t* leaf = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r);
        cairo_pattern_add_color_stop_rgb(leaf, 0, 0.46, 0.70, 0.30);
        cairo_pattern_add_color_stop_rgb(leaf, 1, 0.18, 0.38, 0.16);
        cairo_set_source(cr, leaf);
        cairo_fill(cr);
        cairo_pattern_destroy(leaf);
    }
    cairo_restore(cr);
    // The skyline's dark rim.
    cairo_new_path(cr);
    for (const auto& p : skyline) cairo_line_to(cr, p[0], p[1] - kTop);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, 52, 40, 32, 0.85);
    cairo_stroke(cr);
    // The foot of the island fades into the meadow of the picture behind.
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* foot = cairo_pattern_create_linear(0, h - 60, 0, h);
    cairo_pattern_add_color_stop_rgba(foot, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(foot, 1, 0, 0, 0, 0);
    cairo_mask(cr, foot);
    cairo_pattern_destroy(foot);
    PaintLighthouse(cr, kLighthouseX, kLighthouseGround, kLighthouseHeight);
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
