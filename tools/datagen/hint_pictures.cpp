// The picture sets of the hint panels, hint buttons, tip frames and separators, the spotlight's
// darkening pieces, the pointing arrow and the tip figure.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

struct FrameLook {
    uint8_t fill[4];    // red, green, blue, alpha of the inside
    uint8_t border[3];  // the dark outer line
    uint8_t rim[3];     // the light line inside it
    double radius;
};

// A rounded frame of corner size cw x ch around a stretchable middle of m pixels, cut into its nine
// pieces: corners, edges and centre.
Canvas RoundedFrame(int32_t cw, int32_t ch, int32_t m, const FrameLook& look) {
    Canvas c(2 * cw + m, 2 * ch + m);
    const double r = look.radius;
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            // Distance inside the rounded outline.
            const double qx = std::max(r - x - 0.5, x + 0.5 - (c.w - r)),
                         qy = std::max(r - y - 0.5, y + 0.5 - (c.h - r));
            double inside;
            if (qx > 0 && qy > 0) {
                inside = r - std::sqrt(qx * qx + qy * qy);
            } else {
                inside = std::min(std::min(x + 0.5, c.w - x - 0.5), std::min(y + 0.5, c.h - y - 0.5));
            }
            if (inside <= 0) continue;
            const double edgeAlpha = std::min(1.0, inside);
            if (inside < 2.0) {
                c.Set(x, y, look.border[0], look.border[1], look.border[2], ClampByte(255 * edgeAlpha));
            } else if (inside < 3.5) {
                c.Set(x, y, look.rim[0], look.rim[1], look.rim[2], 255);
            } else {
                const double shade = 1.0 - 0.06 * std::sin(x * 0.9 + y * 0.35);
                c.Set(x, y, ClampByte(look.fill[0] * shade), ClampByte(look.fill[1] * shade),
                      ClampByte(look.fill[2] * shade), look.fill[3]);
            }
        }
    return c;
}

Canvas CropCanvas(const Canvas& src, int32_t left, int32_t top, int32_t w, int32_t h) {
    Canvas c(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t k = 0; k < 4; ++k)
                c.px[static_cast<size_t>((y * w + x) * 4 + k)] =
                    src.px[static_cast<size_t>(((top + y) * src.w + left + x) * 4 + k)];
    return c;
}

bool SaveNinePieces(const std::string& folder, const char* suffix, int32_t cw, int32_t ch, const FrameLook& look) {
    static const char* const kNames[9] = {"tile_left_top",    "tile_middle_top",    "tile_right_top",
                                          "tile_left_middle", "tile_center",        "tile_right_middle",
                                          "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"};
    constexpr int32_t kMiddle = 16;
    const Canvas whole = RoundedFrame(cw, ch, kMiddle, look);
    const int32_t xs[3] = {0, cw, cw + kMiddle}, ws[3] = {cw, kMiddle, cw};
    const int32_t ys[3] = {0, ch, ch + kMiddle}, hs[3] = {ch, kMiddle, ch};
    bool ok = true;
    for (int32_t i = 0; i < 9; ++i)
        ok = SavePng(folder + kNames[i] + suffix + ".png",
                     CropCanvas(whole, xs[i % 3], ys[i / 3], ws[i % 3], hs[i / 3]), true) &&
             ok;
    return ok;
}

// The separator: a gold line whose ends fade out.
bool SaveSeparator(const std::string& folder) {
    const auto piece = [](int32_t w, int32_t fadeFrom) {
        Canvas c(w, 2);
        for (int32_t x = 0; x < w; ++x) {
            const double a = fadeFrom < 0 ? 1.0 : std::min(1.0, std::abs(x - fadeFrom) / 22.0);
            for (int32_t y = 0; y < 2; ++y) c.Set(x, y, y ? 150 : 230, y ? 110 : 190, y ? 50 : 90, ClampByte(255 * a));
        }
        return c;
    };
    bool ok = SavePng(folder + "separator_left.png", piece(22, 0), true);
    ok = SavePng(folder + "separator_tile.png", piece(8, -1), true) && ok;
    return SavePng(folder + "separator_right.png", piece(22, 21), true) && ok;
}

// The spotlight: plain black, an oval opening for the ends and a straight strip between them,
// each with a soft edge.
bool SaveSpotlight(const std::string& folder) {
    Canvas dark(8, 8);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) dark.Set(x, y, 0, 0, 0, 255);
    Canvas round(64, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const double d = std::sqrt(std::pow((x - 31.5) / 32.0, 2) + std::pow((y - 31.5) / 32.0, 2));
            round.Set(x, y, 0, 0, 0, ClampByte((d - 0.9) * 10.0 * 255));
        }
    Canvas tile(4, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 4; ++x)
            tile.Set(x, y, 0, 0, 0, ClampByte((std::abs(y - 31.5) / 32.0 - 0.9) * 10.0 * 255));
    bool ok = SavePng(folder + "dark.png", dark, true);
    ok = SavePng(folder + "dark_round.png", round, true) && ok;
    return SavePng(folder + "dark_tile.png", tile, true) && ok;
}

// Eight frames stacked top to bottom of an arrow pointing left that bobs toward its target. A tip's
// arrow stands with its middle 0.7 of the picture's width beyond the lit zone's edge, so its point
// reaches 0.2 of that width beyond it: the picture is short, and its point (two pixels high) lies
// on its left edge in the first frame, so that the arrow touches a button a few pixels inside the
// zone.
Canvas PointingArrow() {
    constexpr int32_t kW = 32, kH = 26, kFrames = 8;
    Canvas c(kW, kH * kFrames);
    for (int32_t f = 0; f < kFrames; ++f) {
        const double shift = 4.0 * (1.0 - std::cos(f * 2.0 * 3.14159265 / kFrames)) / 2.0;
        for (int32_t y = 0; y < kH; ++y)
            for (int32_t x = 0; x < kW; ++x) {
                const double ax = x - shift, dy = std::abs(y - 12.5);
                const bool head = ax >= 0 && ax < 15 && dy <= std::max(ax * 0.85, 0.5);
                const bool shaft = ax >= 13 && ax < 28 && dy <= 4.5;
                if (!head && !shaft) continue;
                const bool edge = (head && dy > ax * 0.85 - 2) || (shaft && (dy > 3 || ax > 26));
                c.Set(x, f * kH + y, edge ? 120 : 255, edge ? 70 : 200, edge ? 10 : 40, 255);
            }
    }
    return c;
}

// The tip figure: a bearded sky god with a laurel, seen from the chest up.
Canvas TipFigure() {
    Canvas c(112, 128);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double hx = (x - 55.5) / 26.0, hy = (y - 46.0) / 30.0;
            const double head = hx * hx + hy * hy;
            const double bx = (x - 55.5) / 30.0, by = (y - 70.0) / 34.0;
            const double beard = bx * bx + by * by;
            const double robe = (y > 92) ? std::abs(x - 55.5) - (y - 92) * 1.2 - 30 : 1;
            if (robe <= 0) c.Set(x, y, 60, 90, 170, 255);
            if (robe <= 0 && std::abs(x - 55.5 + (y - 92) * 0.6) < 4) c.Set(x, y, 220, 190, 80, 255);
            if (head <= 1.0) c.Set(x, y, 236, 196, 160, 255);
            if (head <= 1.0 && hy < -0.45) c.Set(x, y, 240, 240, 245, 255);
            if (beard <= 1.0 && y > 56) c.Set(x, y, 245, 245, 250, 255);
            if (std::abs(hy + 0.5) < 0.08 && std::abs(hx) < 1.05 && head < 1.3) c.Set(x, y, 90, 150, 50, 255);
            const double ex = std::abs(x - 55.5) - 10, ey = y - 44;
            if (ex * ex + ey * ey < 7) c.Set(x, y, 40, 50, 90, 255);
        }
    return c;
}

}  // namespace

bool WriteHintPictures(const Context& ctx) {
    const std::string hint = ctx.runDir + "/data/hint/";
    const std::string tips = ctx.runDir + "/data/tips/";
    const FrameLook parchment{{236, 220, 180, 235}, {70, 45, 25}, {200, 160, 80}, 20.0};
    // Hint boxes hang over other controls (the resource slots' over the tabs): their inside is solid.
    const FrameLook button{{120, 80, 45, 255}, {50, 30, 15}, {210, 170, 90}, 5.0};
    const FrameLook grey{{110, 110, 110, 255}, {40, 40, 40}, {170, 170, 170}, 5.0};
    const FrameLook wood{{90, 60, 35, 240}, {35, 20, 10}, {225, 185, 90}, 22.0};
    bool ok = SaveNinePieces(hint, "", 51, 47, parchment);
    ok = SaveNinePieces(hint + "hint_btn/", "", 7, 7, button) && ok;
    ok = SaveNinePieces(hint + "hint_btn_gray/", "", 7, 7, grey) && ok;
    ok = SaveNinePieces(tips, "_b", 57, 55, wood) && ok;
    ok = SaveSeparator(hint) && ok;
    ok = SaveSpotlight(tips) && ok;
    ok = SavePng(ctx.runDir + "/data/interface/anim_arrow.png", PointingArrow(), true) && ok;
    return SavePng(tips + "Yupiter.png", TipFigure(), true) && ok;
}

}  // namespace datagen
