/*
 * Draws a line of text into a bitmap of one coverage byte per pixel. The first non-empty text
 * triggers a fontconfig search for a sans font file, which FreeType opens at a fixed pixel height.
 * The outcome, good or bad, stays in one shared object that later calls reuse. Rasterising walks
 * the text twice with the same pen steps, first to size the cell and then to fill it. All calls
 * share one face and its glyph slot, so they must not overlap.
 */
#include "engine/graphics/text_raster.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/diag/log.h"

namespace {

constexpr int32_t kTextLinePixelHeight = 16;

// The font, opened at the first text and kept for the run.
struct TextLineFont {
    // Set before the search starts, so a failed search is neither repeated nor reported again.
    bool tried = false;
    std::string path;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face must go first: closing the library also destroys its faces and would leave this
    // pointer dangling.
    ~TextLineFont() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};
TextLineFont g_textLineFont;

std::string FindSansFontFile() {
    std::string found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans"));
    if (!pattern) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the matched pattern, so it is copied before that pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

FT_Face TextLineFace() {
    TextLineFont& f = g_textLineFont;
    if (f.tried) return f.face;
    f.tried = true;
    f.path = FindSansFontFile();
    if (!f.path.empty() && FT_Init_FreeType(&f.library) == 0 &&
        FT_New_Face(f.library, f.path.c_str(), 0, &f.face) == 0 &&
        FT_Set_Pixel_Sizes(f.face, 0, kTextLinePixelHeight) == 0)
        return f.face;
    // Any of the three steps may have failed; the face is open here only when setting the size
    // did.
    if (f.face) FT_Done_Face(f.face);
    f.face = nullptr;
    diagWarning("no sans font found for window text%s%s", f.path.empty() ? "" : ": ", f.path.c_str());
    f.path.clear();
    return nullptr;
}

// Each load overwrites the face's single glyph slot, so a glyph must be used before the next call.
bool LoadTextLineGlyph(FT_Face face, unsigned char c) {
    return FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) == 0 &&
           face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
}

}  // namespace

const char* TextLineFontPath() { return g_textLineFont.path.c_str(); }

bool RasteriseTextLine(const char* text, TextLineBitmap* out) {
    *out = TextLineBitmap{};
    if (!text || !*text) return false;
    FT_Face face = TextLineFace();
    if (!face) return false;
    // FreeType metrics count 64ths of a pixel, and the descender is normally negative: 15 - (-4)
    // gives a height of 19.
    const int32_t ascender = static_cast<int32_t>(face->size->metrics.ascender >> 6);
    const int32_t descender = static_cast<int32_t>(face->size->metrics.descender >> 6);
    // The cell reaches from the ascender to the descender and from the pen's start to its end,
    // widened for glyphs that stand out past their advance.
    int32_t pen = 0, right = 0;
    for (const char* p = text; *p; ++p) {
        if (!LoadTextLineGlyph(face, static_cast<unsigned char>(*p))) continue;
        // With the pen at 10, a left bearing of 1 and a width of 8, the glyph ends at 19 even if
        // its advance is only 8.
        right = std::max(right, pen + face->glyph->bitmap_left + static_cast<int32_t>(face->glyph->bitmap.width));
        pen += static_cast<int32_t>(face->glyph->advance.x >> 6);
    }
    out->width = std::max(pen, right);
    out->height = ascender - descender;
    if (out->width <= 0 || out->height <= 0) {
        *out = TextLineBitmap{};
        return false;
    }
    out->coverage.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    pen = 0;
    for (const char* p = text; *p; ++p) {
        // Skips the same characters as the first pass, which keeps both pens in step.
        if (!LoadTextLineGlyph(face, static_cast<unsigned char>(*p))) continue;
        const FT_GlyphSlot g = face->glyph;
        const int32_t left = pen + g->bitmap_left, top = ascender - g->bitmap_top;
        for (int32_t row = 0; row < static_cast<int32_t>(g->bitmap.rows); ++row) {
            const int32_t y = top + row;
            if (y < 0 || y >= out->height) continue;
            const unsigned char* bits = g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch;
            for (int32_t col = 0; col < static_cast<int32_t>(g->bitmap.width); ++col) {
                const int32_t x = left + col;
                // The highest bit is the leftmost pixel: column 10 is bit 5 of byte 1. Pixels left
                // of the pen's start are dropped.
                if (x < 0 || x >= out->width || !((bits[col / 8] >> (7 - col % 8)) & 1)) continue;
                out->coverage[static_cast<size_t>(y) * static_cast<size_t>(out->width) + static_cast<size_t>(x)] = 255;
            }
        }
        pen += static_cast<int32_t>(g->advance.x >> 6);
    }
    return true;
}
