// The villagers' pictures: a small figure per profession in its colours with its tool, standing,
// walking, working and walking under a load of its trade's goods; its round icons; and the ring
// of ripples round a villager wading through the swamp.
#include "tools/datagen/art_villagers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/graphics/file_image.h"
#include "tools/datagen/art_figures.h"
#include "tools/datagen/art_palette.h"
#include "tools/datagen/settlement_looks.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {
struct VillagerLook {
    IsoRgb robe, hair;
    ArtTool tool;
    bool longRobe;
    int32_t goods;  // what a walk under a load carries
};
// Builders, the food and craft trades, the woodsmen and miners, the traders, the priests.
constexpr VillagerLook kVillagerLooks[5] = {
    {{206, 124, 46}, {96, 64, 40}, ArtTool::kHammer, false, 10},
    {{62, 132, 196}, {150, 96, 52}, ArtTool::kBasket, false, 0},
    {{104, 150, 60}, {60, 44, 32}, ArtTool::kAxe, false, 9},
    {{178, 62, 84}, {40, 32, 28}, ArtTool::kNone, false, 13},
    {{226, 218, 236}, {180, 170, 160}, ArtTool::kBook, true, 16},
};

int32_t VillagerFacing(int32_t direction) {
    if (direction == 0) return 2;
    if (direction == 4) return 0;
    return direction < 4 ? 1 : -1;
}

ArtFigureLook VillagerFigureLook(int32_t profession, int32_t direction) {
    const VillagerLook& look = kVillagerLooks[profession >= 0 && profession < 5 ? profession : 0];
    ArtFigureLook f;
    f.robe = look.robe;
    f.hair = look.hair;
    f.tool = look.tool;
    f.longRobe = look.longRobe;
    f.facing = VillagerFacing(direction);
    return f;
}
}  // namespace

std::vector<uint8_t> VillagerHitArea(const std::string& family, int32_t direction, int32_t frames) {
    // A head, a body with its arms and two legs on a 24 x 40 design scaled to the frame; the walk
    // and the carry step, the work lifts the arms.
    const int32_t w = kVillagerFrameWidth, h = kVillagerFrameHeight;
    std::vector<uint8_t> mask(static_cast<size_t>(w * h * frames), 0);
    const double angle = direction * 3.14159265358979 / 4.0;
    const double sx = 24.0 / w, sy = 40.0 / h;
    const double nx = 12.0 + 4.0 * std::sin(angle), ny = 8.0 - 4.0 * std::cos(angle);
    const bool walking = family == "walk" || family == "carry";
    for (int32_t f = 0; f < frames; ++f) {
        const double step = walking ? (f % 2 == 0 ? 2.0 : -2.0) : 0.0;
        const double arm = family == "work" ? (f < 2 ? -6.0 : 0.0) : 0.0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const double u = (x + 0.5) * sx, v = (y + 0.5) * sy, hx = u - 12.0, hy = v - 8.0;
                const bool solid =
                    std::hypot(u - nx, v - ny) <= 0.8 || hx * hx + hy * hy <= 25.0 ||
                    (v >= 13.0 && v < 28.0 && std::abs(u - 12.0) <= 4.5) ||
                    (v >= 28.0 && (std::abs(u - 10.0 - step) <= 1.3 || std::abs(u - 14.0 + step) <= 1.3)) ||
                    (v >= 14.0 + arm && v < 24.0 + arm && (std::abs(u - 6.5) <= 0.6 || std::abs(u - 17.5) <= 0.6));
                if (solid) mask[static_cast<size_t>((h * f + y) * w + x)] = 255;
            }
    }
    return mask;
}

bool SaveVillagerPicture(const std::string& path, const Canvas& picture, const std::vector<uint8_t>& hitArea) {
    if (!SavePng(path, picture, true)) return false;
    const std::string raw = path.substr(0, path.rfind('.')) + ".raw";
    if (WriteFileBytes(raw.c_str(), hitArea.data(), hitArea.size()) == 0) return true;
    std::fprintf(stderr, "cannot write %s\n", raw.c_str());
    return false;
}

Canvas DrawVillagerFrames(int32_t profession, const std::string& family, int32_t direction, int32_t frames) {
    const int32_t w = kVillagerFrameWidth, h = kVillagerFrameHeight;
    VectorPicture pic(w, h * frames);
    // The world lifts the picture's middle 13/74 of its height above the villager's point: the
    // feet stand on that point.
    const double footY = h / 2.0 + h * 13.0 / 74.0, height = std::min(footY - 1.5, 21.0);
    for (int32_t k = 0; k < frames; ++k) {
        ArtFigureLook f = VillagerFigureLook(profession, direction);
        const double phase = k * 3.14159265358979 / 2.0;
        if (family == "walk" || family == "carry") {
            f.step = std::sin(phase) * 0.9;
            f.bob = std::fabs(std::cos(phase)) * 0.6;
        } else if (family == "work") {
            f.arm = k == 1 || k == 3 ? 0.5 : k == 2 ? 1.0 : 0.0;
        } else {
            f.bob = k % 2 == 1 ? 0.3 : 0.0;
        }
        if (family == "carry") {
            f.carry = kVillagerLooks[profession >= 0 && profession < 5 ? profession : 0].goods;
            f.tool = ArtTool::kNone;
        }
        ArtFigure(pic.Cr(), w / 2.0, h * k + footY, height, f);
    }
    return pic.ToCanvas();
}

Canvas DrawVillagerIcon(int32_t profession, int32_t size) {
    VectorPicture pic(size, size);
    cairo_t* cr = pic.Cr();
    const VillagerLook& look = kVillagerLooks[profession >= 0 && profession < 5 ? profession : 0];
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 0.8, 0, 6.283185307);
    FillVertical(cr, 0, size, {246, 236, 210}, {206, 186, 150});
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, 120, 84, 52);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 1.5, 0, 6.283185307);
    cairo_clip(cr);
    ArtFigureLook f;
    f.robe = look.robe, f.hair = look.hair, f.longRobe = look.longRobe;
    // Head and shoulders: the figure twice its icon's height, cut at the waist.
    ArtFigure(cr, size / 2.0, size * 1.72, size * 1.6, f);
    cairo_restore(cr);
    return pic.ToCanvas();
}

Canvas DrawSwampRing(int32_t frames) {
    constexpr int32_t kSize = 32;
    VectorPicture pic(kSize, kSize * frames);
    cairo_t* cr = pic.Cr();
    for (int32_t k = 0; k < frames; ++k) {
        const double cx = kSize / 2.0, cy = kSize * k + kSize / 2.0;
        for (int32_t ring = 0; ring < 2; ++ring) {
            const double t = std::fmod(static_cast<double>(k) / frames + ring * 0.5, 1.0);
            const double rx = 5 + 9 * t, ry = rx * 0.45;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 6.283185307);
            cairo_restore(cr);
            cairo_set_line_width(cr, 1.6);
            SetRgb(cr, 150, 170, 120, 0.85 * (1 - t));
            cairo_stroke(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 6, 2.6);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 6.283185307);
        cairo_restore(cr);
        SetRgb(cr, 70, 84, 50, 0.55);
        cairo_fill(cr);
    }
    return pic.ToCanvas();
}

}  // namespace datagen
