// The signs drawn on buildings, each PNG with its mask: the no-road signs, the damaged sign, the
// quest bubbles, the research sign (art_research_sign.cpp), the caravan and ship icons, and the
// flames of a fire (15 frames whose foot stands at (20, 54)).
#include <cmath>
#include <string>

#include "tools/datagen/art_research_sign.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {
constexpr double kSignsPi = 3.14159265358979;

// Backslashes become slashes in the whole path, which lets WriteBuildingSigns cut off the folder
// at the last '/'.
std::string SignsPath(const Context& ctx, const std::string& dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}

// A post with a board; a stone road's board is grey, a wood road's brown, both crossed out in red.
Canvas SignsRoadSign(bool stone) {
    // A new canvas is all zero, so pixels that are never set stay fully transparent, in the
    // picture and in its mask.
    Canvas c(36, 44);
    for (int32_t y = 0; y < 44; ++y)
        for (int32_t x = 0; x < 36; ++x) {
            const bool post = y >= 20 && std::abs(x - 18) <= 1;
            const bool board = y >= 2 && y < 22 && x >= 2 && x < 34;
            // The board is 32 wide and 20 high, so a row is scaled by 32 / 20 to find the
            // diagonal's column. At y 12 that is 16, and the strokes cover x 16 to 20 and x 15 to
            // 19. Testing the board first keeps the strokes from running past its edge.
            const bool cross =
                board && (std::abs((x - 2) - (y - 2) * 32 / 20) <= 2 || std::abs((33 - x) - (y - 2) * 32 / 20) <= 2);
            if (cross)
                c.Set(x, y, 220, 30, 30, 255);
            else if (board)
                stone ? c.Set(x, y, 150, 150, 160, 255) : c.Set(x, y, 160, 110, 60, 255);
            else if (post)
                c.Set(x, y, 100, 70, 40, 255);
        }
    return c;
}

// A warning triangle with a crack through it.
Canvas SignsDamaged() {
    Canvas c(40, 36);
    for (int32_t y = 0; y < 36; ++y)
        for (int32_t x = 0; x < 40; ++x) {
            // The half width grows with each row, from about 0.6 at the top to 20 at the bottom;
            // row 17 has 10 and fills x 10 to 29.
            const double half = (y + 1) * 20.0 / 36.0;
            if (std::abs(x + 0.5 - 20.0) > half) continue;
            // The rim is measured along the row, so the narrow rows at the tip are all rim; the
            // last three rows close the base.
            const bool rim = std::abs(x + 0.5 - 20.0) > half - 3.0 || y >= 33;
            // The crack changes side every four rows: rows 12 to 15 cover x 17 to 19, rows 16 to
            // 19 cover x 21 to 23.
            const bool crack = std::abs(x - 20 - ((y / 4) % 2 == 0 ? 2 : -2)) <= 1 && y > 8 && y < 30;
            if (rim)
                c.Set(x, y, 200, 40, 30, 255);
            else if (crack)
                c.Set(x, y, 40, 30, 30, 255);
            else
                c.Set(x, y, 250, 220, 80, 255);
        }
    return c;
}

// A translucent disc as wide as the canvas, with a denser ring 1.5 pixels wide at its edge. The
// highlight, up and left of the centre, is tested first and so wins over both. At size 12 the
// radius is 6 and the highlight is centred at 3.6 with a radius of 1.5.
Canvas SignsBubble(int32_t size) {
    Canvas c(size, size);
    const double r = size / 2.0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d > r) continue;
            const bool shine = std::hypot(x + 0.5 - r * 0.6, y + 0.5 - r * 0.6) < r * 0.25;
            shine ? c.Set(x, y, 255, 255, 255, 240)
                  : c.Set(x, y, 200, 230, 255, static_cast<uint8_t>(d > r - 1.5 ? 230 : 150));
        }
    return c;
}

// An icon of the frame count, stacked: a cart whose wheels turn (kind 1) or a ship that rocks.
Canvas SignsIcon(int32_t kind, int32_t frames) {
    Canvas c(36, 36 * frames);
    for (int32_t f = 0; f < frames; ++f)
        for (int32_t y = 0; y < 36; ++y)
            for (int32_t x = 0; x < 36; ++x) {
                const int32_t Y = f * 36 + y;
                bool on = false;
                uint8_t r = 0, g = 0, b = 0;
                if (kind == 1) {
                    const bool box = y >= 10 && y < 22 && x >= 4 && x < 32;
                    // Each frame turns the spoke by 45 degrees. It is a full line through the hub,
                    // so half a turn looks like none, and four frames loop without a jump.
                    const double a = f * kSignsPi / 4.0;
                    const bool wheel = std::hypot(x - 10.0, y - 26.0) < 5.0 || std::hypot(x - 26.0, y - 26.0) < 5.0;
                    // Measures the distance from the line through the nearer hub at angle a; in
                    // frame 0 that line is level, along row 26.
                    const bool spoke =
                        wheel && std::abs((x - (x < 18 ? 10.0 : 26.0)) * std::sin(a) - (y - 26.0) * std::cos(a)) < 1.0;
                    on = box || wheel;
                    r = spoke   ? 60
                        : wheel ? 110
                                : 170,
                    g = spoke   ? 40
                        : wheel ? 80
                                : 120,
                    b = spoke   ? 20
                        : wheel ? 50
                                : 70;
                } else {
                    // Gives -1 on even frames and 1 on odd ones. Only the sail uses it, so the
                    // hull stays still while the sail's left edge moves between x 17 and 19.
                    const int32_t rock = (f % 2) * 2 - 1;
                    const bool hull = y >= 22 && y < 28 && std::abs(x - 18) < 14 - (y - 22);
                    const bool sail = y >= 6 && y < 22 && x >= 18 + rock && x < 18 + rock + (y - 4) / 2;
                    on = hull || sail;
                    r = hull ? 120 : 240, g = hull ? 80 : 240, b = hull ? 40 : 230;
                }
                // Colours are worked out for every pixel, but only those on the shape are written;
                // the rest stay transparent.
                if (on) c.Set(x, Y, r, g, b, 255);
            }
    return c;
}

// Flames of 40 x 60 in 15 frames; their foot, where they stand on the building, is (20, 54).
Canvas SignsFire() {
    constexpr int32_t kFrames = 15;
    Canvas c(40, 60 * kFrames);
    for (int32_t f = 0; f < kFrames; ++f)
        for (int32_t y = 0; y < 60; ++y)
            for (int32_t x = 0; x < 40; ++x) {
                const double up = (54.0 - y) / 50.0;  // 0 at the foot, 1 at the tip
                if (up < -0.08 || up > 1.0) continue;
                // The sine runs through one whole period in 15 frames, so the last frame leads
                // back into the first. Scaling by the height keeps the foot fixed at the centre
                // and lets the tip swing up to 4 pixels.
                const double sway = std::sin(f * 2.0 * kSignsPi / kFrames + up * 4.0) * 4.0 * up;
                // The half width is 14 at the foot, about 9.9 halfway up and 0 at the tip; the few
                // rows below the foot are narrowed to round it off.
                const double half = 14.0 * std::sqrt(std::max(0.0, 1.0 - up)) * (up < 0 ? 0.6 : 1.0);
                const double dx = std::abs(x + 0.5 - 20.0 - sway);
                if (dx > half) continue;
                // The small addend keeps the divisor above zero at the tip, where the half width
                // is 0.
                const double core = 1.0 - dx / (half + 0.001);
                c.Set(x, f * 60 + y, 255, ClampByte(120 + 130 * core * (1.0 - up)), ClampByte(40 * core),
                      ClampByte(255 * std::min(1.0, core * 2.0) * (1.0 - up * 0.5)));
            }
    return c;
}
}  // namespace

bool WriteBuildingSigns(const Context& ctx) {
    struct Item {
        const char* file;
        Canvas picture;
    };
    const Item items[] = {
        {"data\\build\\none_roadwood.png", SignsRoadSign(false)},
        {"data\\build\\none_roadstone.png", SignsRoadSign(true)},
        {"data\\build\\damaged.png", SignsDamaged()},
        {"data\\quest\\interface\\bubble_small.png", SignsBubble(12)},
        {"data\\quest\\interface\\bubble_medium.png", SignsBubble(18)},
        {"data\\quest\\interface\\bubble_big.png", SignsBubble(26)},
        {"data\\research_win\\scincebar_empty.png", ResearchDial(64, false)},
        {"data\\research_win\\scincebar_full.png", ResearchDial(64, true)},
        {"data\\research_win\\book_science.png", ResearchBook(36, 5, false)},
        {"data\\research_win\\book_science_ADD.png", ResearchBook(36, 5, true)},
        {"data\\trade_win\\karavanpost.png", SignsIcon(1, 4)},
        {"data\\trade_win\\shiport.png", SignsIcon(2, 4)},
        {"data\\fire.png", SignsFire()},
    };
    bool ok = true;
    for (const Item& item : items) {
        const std::string path = SignsPath(ctx, item.file);
        MakeFolders(path.substr(0, path.rfind('/')));
        // SavePng stands before ok, so one failure does not stop the remaining signs from being
        // written.
        ok = SavePng(path, item.picture, true) && ok;
    }
    return ok;
}

}  // namespace datagen
