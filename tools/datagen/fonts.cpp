// The interface fonts: glyphs rendered with FreeType from a system font into one row, the whole
// set twice (a light band and a gold band for highlighted texts), with the metrics file beside
// each picture.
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

struct FontSpec {
    const char* file;  // below the run folder
    int32_t pixelSize;
    bool bold;
};

const FontSpec kInterfaceFonts[] = {
    {"data/font/font_dairy.png", 22, false},   {"data/hint/font_tips.png", 16, false},
    {"data/font/font_shop.png", 18, false},    {"data/font/font_menu.png", 24, true},
    {"data/hint/font_tips_big.png", 19, true}, {"data/font/font_menu_big.png", 34, true},
};

// The widest picture a device texture takes everywhere.
constexpr int32_t kFontMaxWidth = 2048;

const char* FontSourcePath(bool bold) {
    static const char* const kRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    static const char* const kBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    for (const char* p : bold ? kBold : kRegular)
        if (std::filesystem::exists(p)) return p;
    return nullptr;
}

// Glyph codes and the characters drawn for them: ASCII, then the Windows-1251 letters at their
// byte values (the game widens bytes unchanged, so a typed byte finds its glyph).
std::vector<std::pair<uint32_t, uint32_t>> FontCodes() {
    std::vector<std::pair<uint32_t, uint32_t>> codes;
    for (uint32_t c = 32; c <= 126; ++c) codes.emplace_back(c, c);
    codes.emplace_back(0xA8, 0x0401);  // Ё
    codes.emplace_back(0xB8, 0x0451);  // ё
    for (uint32_t c = 0xC0; c <= 0xFF; ++c) codes.emplace_back(c, 0x0410 + (c - 0xC0));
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
    int32_t PictureWidth() const {
        int32_t w = 0;
        for (const RenderedGlyph& g : glyphs) w += g.width + 3;  // one pixel of outline each side, one apart
        return w;
    }
};

bool RenderFont(FT_Face face, int32_t pixelSize, RenderedFont* out) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    out->lineHeight = static_cast<int32_t>((face->size->metrics.ascender - face->size->metrics.descender) >> 6) + 2;
    out->baseline = static_cast<int32_t>(face->size->metrics.ascender >> 6) + 1;
    out->glyphs.clear();
    for (const auto& [code, ch] : FontCodes()) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        RenderedGlyph g{code, slot->bitmap_left, slot->bitmap_top, static_cast<int32_t>(slot->advance.x >> 6),
                        static_cast<int32_t>(slot->bitmap.width), static_cast<int32_t>(slot->bitmap.rows), {}};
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
    return true;
}

// One band: each glyph in its fill colour over a dark outline.
void PaintBand(Canvas& c, const RenderedFont& f, int32_t bandTop, const uint8_t fill[3]) {
    int32_t cellX = 0;
    for (const RenderedGlyph& g : f.glyphs) {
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
                c.Set(cellX + 1 + x, py, ClampByte(fill[0] * k + 30 * (1 - k)), ClampByte(fill[1] * k + 18 * (1 - k)),
                      ClampByte(fill[2] * k + 8 * (1 - k)), static_cast<uint8_t>(std::max(a, outline * 3 / 4)));
            }
        }
        cellX += g.width + 3;
    }
}

bool WriteFont(FT_Library library, const std::string& runDir, const FontSpec& font) {
    const char* source = FontSourcePath(font.bold);
    FT_Face face = nullptr;
    if (!source || FT_New_Face(library, source, 0, &face) != 0) {
        std::fprintf(stderr, "no system font to render %s from\n", font.file);
        return false;
    }
    RenderedFont f;
    for (int32_t size = font.pixelSize; size > 6; --size)
        if (RenderFont(face, size, &f) && f.PictureWidth() <= kFontMaxWidth) break;
    FT_Done_Face(face);

    Canvas c(f.PictureWidth(), 2 * f.lineHeight);
    const uint8_t light[3] = {250, 242, 222}, gold[3] = {255, 204, 72};
    PaintBand(c, f, 0, light);
    PaintBand(c, f, f.lineHeight, gold);

    std::string fh = "0 " + std::to_string(f.lineHeight) + " " + std::to_string(f.glyphs.size()) + "\r\n";
    int32_t cellX = 0;
    for (const RenderedGlyph& g : f.glyphs) {
        const int32_t before = g.left - 1, width = g.width + 2;
        fh += std::to_string(g.code) + " " + std::to_string(cellX) + " 0 " + std::to_string(before) + " " +
              std::to_string(width) + " " + std::to_string(g.advance - before - width) + "\r\n";
        cellX += g.width + 3;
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
    for (const FontSpec& font : kInterfaceFonts) ok = WriteFont(library, ctx.runDir, font) && ok;
    FT_Done_FreeType(library);
    return ok;
}

}  // namespace datagen
