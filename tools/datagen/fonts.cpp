// The interface fonts: glyphs rendered with FreeType from a system font into one row, the whole
// set twice (a white band, tinted by whoever draws it, and a gold band for highlighted texts),
// each glyph over a dark outline, with the metrics file beside each picture. Each font's line is
// exactly as high as the texts it draws are fitted to at 1024 x 768, so it draws unscaled there.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

struct FontRecipe {
    const char* file;  // below the run folder
    int32_t lineHeight;
    bool bold;
};

const FontRecipe kInterfaceFonts[] = {
    {"data/font/font_dairy.png", 22, false},
    {"data/hint/font_tips.png", 16, false},
    {"data/font/font_shop.png", 25, false},
    {"data/font/font_menu.png", 26, true},
    {"data/hint/font_tips_big.png", 19, true},
    {"data/font/font_menu_big.png", 30, true},
    // The tutorial tips' text: read at length in a box of its own, so larger than the hints' font.
    {"data/hint/font_tips_text.png", 26, false},
};

// The widest picture a device texture takes everywhere.
constexpr int32_t kFontMaxWidth = 2048;

// One face each, with no fallback: another face would measure every text differently.
const char* FontSourcePath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
}

// Glyph codes and the characters drawn for them: ASCII and the accented letters from 0xC0 to 0xFF,
// each at its own code, so that a typed accented letter of a player's name is drawn as itself.
std::vector<std::pair<uint32_t, uint32_t>> FontCodes() {
    std::vector<std::pair<uint32_t, uint32_t>> codes;
    for (uint32_t c = 32; c <= 126; ++c) codes.emplace_back(c, c);
    for (uint32_t c = 0xC0; c <= 0xFF; ++c) codes.emplace_back(c, c);
    return codes;
}

struct RenderedGlyph {
    uint32_t code;
    int32_t left, top, advance;
    int32_t width, rows;
    std::vector<uint8_t> coverage;
};

struct RenderedFont {
    int32_t lineHeight = 0, baseline = 0;
    std::vector<RenderedGlyph> glyphs;
    // Where each glyph's cell starts: its column and its row of glyphs.
    std::vector<int32_t> cellX, cellRow;
    int32_t rows = 1;
};

// The face at the largest pixel size whose ascent and descent, with a pixel of outline above and
// below, fit the line height; the baseline centres what is left over.
bool RenderFont(FT_Face face, int32_t lineHeight, RenderedFont* out) {
    int32_t pixelSize = lineHeight;
    int32_t used = 0;
    for (; pixelSize > 6; --pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        used = static_cast<int32_t>((face->size->metrics.ascender - face->size->metrics.descender) >> 6) + 2;
        if (used <= lineHeight) break;
    }
    out->lineHeight = lineHeight;
    out->baseline = static_cast<int32_t>(face->size->metrics.ascender >> 6) + 1 + (lineHeight - used) / 2;
    out->glyphs.clear();
    for (const auto& [code, ch] : FontCodes()) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        RenderedGlyph g{code,
                        slot->bitmap_left,
                        slot->bitmap_top,
                        static_cast<int32_t>(slot->advance.x >> 6),
                        static_cast<int32_t>(slot->bitmap.width),
                        static_cast<int32_t>(slot->bitmap.rows),
                        {}};
        for (int32_t y = 0; y < g.rows; ++y)
            for (int32_t x = 0; x < g.width; ++x) g.coverage.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        // The space has no pixels but a width of its own, so it is drawn and measured as a glyph.
        if (code == 32) {
            g.width = std::max(1, g.advance - 2);
            g.left = 0;
            g.coverage.assign(static_cast<size_t>(g.width * g.rows), 0);
        }
        out->glyphs.push_back(std::move(g));
    }
    // Glyph rows no wider than a device texture: one pixel of outline each side, one apart.
    out->cellX.clear();
    out->cellRow.clear();
    int32_t x = 0, row = 0;
    for (const RenderedGlyph& g : out->glyphs) {
        if (x + g.width + 3 > kFontMaxWidth) x = 0, ++row;
        out->cellX.push_back(x);
        out->cellRow.push_back(row);
        x += g.width + 3;
    }
    out->rows = row + 1;
    return true;
}

// The picture: each glyph row white over its gold copy one line below, the rows two lines apart.
// The reader counts round(height / (line + lowest glyph row)) styles and finds the gold copy one
// line below the white, so the picture is as high as two such bands.
int32_t FontPictureHeight(const RenderedFont& f) { return 2 * (2 * f.rows - 1) * f.lineHeight; }
int32_t FontRowTop(const RenderedFont& f, int32_t row) { return 2 * row * f.lineHeight; }

// One style: each glyph in its fill colour over a dark outline, `shift` lines below its row. The
// outline is `outlinePart` / 4 opaque where a neighbour is fully covered.
void PaintBand(Canvas& c, const RenderedFont& f, int32_t shift, const uint8_t fill[3], int32_t outlinePart) {
    for (size_t i = 0; i < f.glyphs.size(); ++i) {
        const RenderedGlyph& g = f.glyphs[i];
        const int32_t bandTop = FontRowTop(f, f.cellRow[i]) + shift * f.lineHeight, cellX = f.cellX[i];
        const int32_t originY = bandTop + f.baseline - g.top;
        auto coverage = [&](int32_t x, int32_t y) -> int32_t {
            return (x < 0 || y < 0 || x >= g.width || y >= g.rows || g.coverage.empty())
                       ? 0
                       : g.coverage[static_cast<size_t>(y * g.width + x)];
        };
        for (int32_t y = -1; y <= g.rows; ++y) {
            const int32_t py = originY + y;
            if (py < bandTop || py >= bandTop + f.lineHeight) continue;
            for (int32_t x = -1; x <= g.width; ++x) {
                int32_t outline = 0;
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx) outline = std::max(outline, coverage(x + dx, y + dy));
                const int32_t a = coverage(x, y);
                const double k = a / 255.0;
                c.Set(cellX + 1 + x, py, ClampByte(fill[0] * k + 24 * (1 - k)), ClampByte(fill[1] * k + 16 * (1 - k)),
                      ClampByte(fill[2] * k + 8 * (1 - k)),
                      static_cast<uint8_t>(std::max(a, outline * outlinePart / 4)));
            }
        }
    }
}

bool WriteFont(FT_Library library, const std::string& runDir, const FontRecipe& font) {
    const char* source = FontSourcePath(font.bold);
    FT_Face face = nullptr;
    if (!std::filesystem::exists(source) || FT_New_Face(library, source, 0, &face) != 0) {
        std::fprintf(stderr, "missing system font %s (Debian package fonts-dejavu-extra): cannot draw %s\n", source,
                     font.file);
        return false;
    }
    RenderedFont f;
    const bool rendered = RenderFont(face, font.lineHeight, &f);
    FT_Done_Face(face);
    if (!rendered) {
        std::fprintf(stderr, "%s: FreeType could not size %s\n", font.file, source);
        return false;
    }

    int32_t width = 0;
    for (size_t i = 0; i < f.glyphs.size(); ++i) width = std::max(width, f.cellX[i] + f.glyphs[i].width + 3);
    Canvas c(width, FontPictureHeight(f));
    const uint8_t white[3] = {255, 255, 255}, gold[3] = {255, 204, 72};
    // The bold faces are written light on any ground (titles, buttons, banners): a solid outline
    // keeps them readable on cream as on dark wood.
    const int32_t outlinePart = font.bold ? 4 : 3;
    PaintBand(c, f, 0, white, outlinePart);
    PaintBand(c, f, 1, gold, outlinePart);

    std::string fh = "0 " + std::to_string(f.lineHeight) + " " + std::to_string(f.glyphs.size()) + "\r\n";
    for (size_t i = 0; i < f.glyphs.size(); ++i) {
        const RenderedGlyph& g = f.glyphs[i];
        const int32_t before = g.left - 1, glyphWidth = g.width + 2;
        fh += std::to_string(g.code) + " " + std::to_string(f.cellX[i]) + " " +
              std::to_string(FontRowTop(f, f.cellRow[i])) + " " + std::to_string(before) + " " +
              std::to_string(glyphWidth) + " " + std::to_string(g.advance - before - glyphWidth) + "\r\n";
    }
    const std::string png = runDir + "/" + font.file;
    return SavePng(png, c, true) && WriteTextFile(png.substr(0, png.size() - 3) + "fh", fh);
}

}  // namespace

bool WriteFonts(const Context& ctx) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "FreeType did not start\n");
        return false;
    }
    bool ok = true;
    for (const FontRecipe& font : kInterfaceFonts) ok = WriteFont(library, ctx.runDir, font) && ok;
    FT_Done_FreeType(library);
    return ok;
}

}  // namespace datagen
