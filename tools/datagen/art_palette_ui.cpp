#include "tools/datagen/art_palette_ui.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace datagen::uiart {

namespace {

int ToneByte(int v, double k) {
    return std::clamp(static_cast<int>(std::lround(k >= 1.0 ? v + (255 - v) * (k - 1.0) : v * k)), 0, 255);
}

cairo_font_face_t* CaptionFace(bool bold) {
    return FontFaceFromFile(bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
                                 : "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf");
}

bool UseCaptionFace(cairo_t* cr, double size, bool bold) {
    cairo_font_face_t* face = CaptionFace(bold);
    if (!face) return false;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    return true;
}

}  // namespace

cairo_font_face_t* FontFaceFromFile(const char* path) {
    static FT_Library library = nullptr;
    static std::map<std::string, cairo_font_face_t*> faces;
    const auto known = faces.find(path);
    if (known != faces.end()) return known->second;
    cairo_font_face_t*& face = faces[path];
    FT_Face ft = nullptr;
    if ((!library && FT_Init_FreeType(&library) != 0) || FT_New_Face(library, path, 0, &ft) != 0) {
        std::fprintf(stderr, "%s: cannot be read, its texts are left out\n", path);
        return nullptr;
    }
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    return face;
}

Rgb Tone(Rgb c, double k) { return {ToneByte(c.r, k), ToneByte(c.g, k), ToneByte(c.b, k)}; }

void Set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha); }

void FillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = Tone(base, 1.35), lo = Tone(base, 0.68);
    cairo_pattern_add_color_stop_rgba(g, 0.0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, base.r / 255.0, base.g / 255.0, base.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1.0, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void Outline(cairo_t* cr, double width, double alpha) {
    Set(cr, kInk, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void LitShape(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline) {
    FillLit(cr, base, x0, y0, x1, y1);
    if (outline > 0)
        Outline(cr, outline);
    else
        cairo_new_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    for (int k = 0; k < points * 2; ++k) {
        const double a = -M_PI / 2 + k * M_PI / points, r = k % 2 ? inner : outer;
        if (k == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {
// An ellipse of one colour fading from `alpha` at its middle to nothing at its rim.
void FadingEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double r, double g, double b,
                   double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0, r, g, b, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, r, g, b, 0);
    cairo_set_source(cr, fade);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}
}  // namespace

void SoftShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    FadingEllipse(cr, cx, cy, rx, ry, 0.12, 0.08, 0.04, alpha);
}

void Gleam(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    FadingEllipse(cr, cx, cy, rx, ry, 1, 1, 1, alpha);
}

double CaptionWidth(cairo_t* cr, const std::string& text, double size, bool bold) {
    cairo_save(cr);
    double w = 0;
    if (UseCaptionFace(cr, size, bold)) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        w = e.x_advance;
    }
    cairo_restore(cr);
    return w;
}

void CaptionText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, bool bold, Rgb fill,
                 double outline) {
    cairo_save(cr);
    if (UseCaptionFace(cr, size, bold)) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        cairo_move_to(cr, std::round(cx - e.x_advance / 2), baseline);
        cairo_text_path(cr, text.c_str());
        if (outline > 0) {
            Set(cr, kInk, 0.85);
            cairo_set_line_width(cr, outline);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        Set(cr, fill);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace datagen::uiart
