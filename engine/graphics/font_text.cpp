// Measuring and drawing texts in a bitmap font, and the glyph table accessors.
#include <cmath>

#include "engine/core/value_types.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"

namespace {

// The size test comes first because it guards the index. A width of 0 also covers a space entry
// that was never listed or that was stored empty, and such a space counts as undrawn.
bool FontHasSpaceGlyph(const FontRecord* f) { return f->tableSize > 32 && f->glyphMetrics[32].width != 0; }

// A character with a glyph of its own: above the space, or a space the font draws.
bool FontDrawsGlyph(const FontRecord* f, uint32_t c) { return c > 32 || (c == 32 && FontHasSpaceGlyph(f)); }

// Codes 1 to 31 and an undrawn space advance by rectRight, which the metrics parser sets to half
// the line height. A code past the table advances by 0, as does an unfilled entry inside it. A
// glyph with before 1, width 8 and after 0.5 advances by 9.5. fontDrawText must step by the same
// amounts, or aligned texts would shift against their measured width.
float FontAdvance(const FontRecord* f, uint32_t c) {
    if (!FontDrawsGlyph(f, c)) return static_cast<float>(f->rectRight);
    if (c >= static_cast<uint32_t>(f->tableSize)) return 0.0f;
    const FontGlyphMetrics& m = f->glyphMetrics[c];
    return m.before + static_cast<float>(m.width) + m.after;
}

// Bytes are read unsigned, so 0x80 to 0xFF give codes 128 to 255 rather than negative ones. A
// UTF-16 surrogate pair counts as two separate codes.
uint32_t FontCharAt(const void* text, int32_t charSize, int32_t i) {
    if (charSize == 2) return static_cast<const char16_t*>(text)[i];
    return static_cast<const uint8_t*>(text)[i];
}

// The sum stays fractional and callers round it once: four advances of 2.25 give 9, where rounding
// each would give 8. The limit is tested before the character is read, so a text of at least
// maxChars characters needs no terminator; with a negative limit it does.
float FontWidthOf(const FontRecord* f, const void* text, int32_t charSize, int32_t maxChars) {
    float sum = 0.0f;
    for (int32_t i = 0; maxChars < 0 || i < maxChars; ++i) {
        const uint32_t c = FontCharAt(text, charSize, i);
        if (!c) break;
        sum += FontAdvance(f, c);
    }
    return sum;
}

// Shared guard of the glyph accessors: it also covers a null font and negative codes, so the cast
// to size_t after it cannot wrap.
bool FontInTable(const FontRecord* f, int32_t code) { return f && code >= 0 && code < f->tableSize; }

}  // namespace

int32_t fontHeight(const FontRecord* font) { return font ? font->rectBottom : 0; }

// A drawn space reports its bare width here, without the before and after spacing that FontAdvance
// adds when a text is measured.
int32_t fontSpaceWidth(const FontRecord* font) {
    if (!font) return 0;
    return FontHasSpaceGlyph(font) ? font->glyphMetrics[32].width : font->rectRight;
}

// In a font record periodMs holds the number of style bands, worked out from the picture height
// when the metrics are parsed.
int32_t fontStyleCount(const FontRecord* font) { return font ? font->periodMs : 0; }

int32_t fontTextWidth(const FontRecord* font, const char16_t* text, int32_t maxChars) {
    if (!font || !text) return 0;
    return RoundToIntClamped(FontWidthOf(font, text, 2, maxChars));
}

int32_t fontTextWidthA(const FontRecord* font, const char* text, int32_t maxChars) {
    if (!font || !text) return 0;
    return RoundToIntClamped(FontWidthOf(font, text, 1, maxChars));
}

int32_t fontTextWidthSafe(const FontRecord* font, const char16_t* text) {
    return font && text ? fontTextWidth(font, text, -1) : 0;
}

int32_t fontHeightSafe(const FontRecord* font) { return font ? fontHeight(font) : 0; }

// The width reached so far is tested before each advance is added, so the last character counted
// may stick out past the limit. With advances of 10 and a width of 25, characters start at 0, 10
// and 20, and the result is 3. A width of 0 or less gives 0.
int32_t fontFitChars(const FontRecord* font, const char* text, int32_t width) {
    if (!font || !text) return 0;
    float before = 0.0f;
    int32_t n = 0;
    for (; text[n] && before < static_cast<float>(width); ++n)
        before += FontAdvance(font, static_cast<uint8_t>(text[n]));
    return n;
}

void fontDrawText(uint32_t word, float scaleX, float scaleY, FontRecord* font, int32_t x, int32_t y, const void* text,
                  int32_t charSize, int32_t flags, int32_t hAlign, int32_t vAlign, uint32_t colour) {
    if (!font || !text || scaleX == 0.0f || scaleY == 0.0f) return;
    const int32_t style = flags & 3;
    // Style 3 sits one pixel lower, whatever the scale.
    if (style == 3) ++y;
    const int32_t styles = font->periodMs;
    int32_t row = style;
    // Maps the style to a band the picture has. With two bands, styles 0 and 1 use band 0, and 2
    // and 3 use band 1. With three, styles 0 and 1 share band 0, 2 takes band 1 and 3 takes band
    // 2. Any other count uses the style as the band number.
    if (styles == 1)
        row = 0;
    else if (styles == 2)
        row = style > 1 ? 1 : 0;
    else if (styles == 3)
        row = style >= 1 ? style - 1 : 0;
    const int32_t lineHeight = font->rectBottom;
    const int32_t h = RoundToIntClamped(scaleY * static_cast<float>(lineHeight));

    float px = static_cast<float>(x);
    // The width is measured and rounded unscaled, then scaled. Centring halves it as an integer: a
    // width of 15 at scale 2 moves the start left by 14.
    const int32_t width = RoundToIntClamped(FontWidthOf(font, text, charSize, -1));
    if (hAlign == 0)
        px -= scaleX * static_cast<float>(width / 2);
    else if (hAlign > 0)
        px -= scaleX * static_cast<float>(width);
    if (vAlign == 0)
        y -= h / 2;
    else if (vAlign > 0)
        y -= h;

    // The pen px stays fractional and only each sprite's position is rounded, so rounding errors
    // do not add up along the text.
    for (int32_t i = 0;; ++i) {
        const uint32_t c = FontCharAt(text, charSize, i);
        if (!c) break;
        if (!FontDrawsGlyph(font, c)) {
            px += scaleX * static_cast<float>(font->rectRight);
            continue;
        }
        // Must come before the table lookups below. The character is dropped without moving the
        // pen, matching the 0 that FontAdvance returns.
        if (c >= static_cast<uint32_t>(font->tableSize)) continue;
        const FontGlyphPosition& p = font->glyphPositions[c];
        const FontGlyphMetrics& m = font->glyphMetrics[c];
        // An entry without width draws nothing but still moves the pen by its spacing. The source
        // row adds the band offset: band 2 with a line height of 20 starts 40 rows down.
        if (m.width)
            grDrawSprite(word, RoundToIntClamped(px + scaleX * m.before), y,
                         RoundToIntClamped(scaleX * static_cast<float>(m.width)), h, font, p.x, row * lineHeight + p.y,
                         m.width, lineHeight, colour, 0);
        px += scaleX * (m.before + static_cast<float>(m.width) + m.after);
    }
}

void fontDrawTextA(uint32_t word, FontRecord* font, int32_t x, int32_t y, const char* text, uint32_t colour,
                   int32_t flags, int32_t hAlign, int32_t vAlign) {
    fontDrawText(word, 1.0f, 1.0f, font, x, y, text, 1, flags, hAlign, vAlign, colour);
}

void fontDrawTextWide(uint32_t word, FontRecord* font, int32_t x, int32_t y, const char16_t* text, uint32_t colour,
                      int32_t flags, int32_t hAlign, int32_t vAlign) {
    fontDrawText(word, 1.0f, 1.0f, font, x, y, text, 2, flags, hAlign, vAlign, colour);
}

void fontDrawTextScaledA(uint32_t word, FontRecord* font, int32_t x, int32_t y, float scaleX, float scaleY,
                         const char* text, uint32_t colour, int32_t flags, int32_t hAlign, int32_t vAlign) {
    fontDrawText(word, scaleX, scaleY, font, x, y, text, 1, flags, hAlign, vAlign, colour);
}

void fontDrawTextW(uint32_t word, FontRecord* font, int32_t x, int32_t y, float scaleX, float scaleY,
                   const char16_t* text, uint32_t colour, int32_t flags, int32_t hAlign, int32_t vAlign) {
    fontDrawText(word, scaleX, scaleY, font, x, y, text, 2, flags, hAlign, vAlign, colour);
}

void fontDrawTextDefaultA(FontRecord* font, int32_t x, int32_t y, const char* text, int32_t flags, int32_t hAlign,
                          int32_t vAlign) {
    fontDrawText(grTexDefaultState(font), 1.0f, 1.0f, font, x, y, text, 1, flags, hAlign, vAlign, 0);
}

void fontDrawTextDefaultW(FontRecord* font, int32_t x, int32_t y, const char16_t* text, int32_t flags, int32_t hAlign,
                          int32_t vAlign) {
    fontDrawText(grTexDefaultState(font), 1.0f, 1.0f, font, x, y, text, 2, flags, hAlign, vAlign, 0);
}

// Every output pointer is written without a check, so all must be valid. Spacing is rounded to
// whole numbers here; fontGetGlyphBefore and fontGetGlyphAfter return the fractions.
void fontGetGlyph(const FontRecord* font, int32_t code, int32_t* x, int32_t* y, int32_t* width, int32_t* lineHeight,
                  int32_t* before, int32_t* after) {
    *x = *y = *width = *before = *after = 0;
    *lineHeight = fontHeight(font);
    if (!FontInTable(font, code)) return;
    const auto c = static_cast<size_t>(code);
    *x = font->glyphPositions[c].x;
    *y = font->glyphPositions[c].y;
    *width = font->glyphMetrics[c].width;
    *before = RoundToIntClamped(font->glyphMetrics[c].before);
    *after = RoundToIntClamped(font->glyphMetrics[c].after);
}

void fontSetGlyph(FontRecord* font, int32_t code, int32_t x, int32_t y, int32_t width, int32_t lineHeight, float before,
                  float after) {
    if (!font) return;
    // The line height belongs to the whole font, so this changes every glyph's drawn height and
    // the distance between bands. The undrawn space width and the style count keep their values.
    font->rectBottom = static_cast<int16_t>(lineHeight);
    if (!FontInTable(font, code)) return;
    const auto c = static_cast<size_t>(code);
    // Only existing entries are replaced; the table never grows. The casts keep the low 16 bits,
    // so 65536 would be stored as 0.
    font->glyphPositions[c] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    font->glyphMetrics[c] = {static_cast<uint16_t>(width), before, after};
}

// The glyph count is the number announced in the metrics header, which can differ from the lines
// accepted and from the table size, the highest code plus one.
void fontGetSize(const FontRecord* font, int32_t* width, int32_t* height, int32_t* glyphCount) {
    *width = font ? font->width : 0;
    *height = fontHeight(font);
    *glyphCount = font ? font->glyphCount : 0;
}

void fontGetTableSize(const FontRecord* font, int32_t* size) { *size = font ? font->tableSize : 0; }

int32_t fontGetGlyphX(const FontRecord* font, int32_t code) {
    return FontInTable(font, code) ? font->glyphPositions[static_cast<size_t>(code)].x : 0;
}
int32_t fontGetGlyphY(const FontRecord* font, int32_t code) {
    return FontInTable(font, code) ? font->glyphPositions[static_cast<size_t>(code)].y : 0;
}
int32_t fontGetGlyphWidth(const FontRecord* font, int32_t code) {
    return FontInTable(font, code) ? font->glyphMetrics[static_cast<size_t>(code)].width : 0;
}
float fontGetGlyphBefore(const FontRecord* font, int32_t code) {
    return FontInTable(font, code) ? font->glyphMetrics[static_cast<size_t>(code)].before : 0.0f;
}
float fontGetGlyphAfter(const FontRecord* font, int32_t code) {
    return FontInTable(font, code) ? font->glyphMetrics[static_cast<size_t>(code)].after : 0.0f;
}
void fontSetGlyphX(FontRecord* font, int32_t code, int32_t x) {
    if (FontInTable(font, code)) font->glyphPositions[static_cast<size_t>(code)].x = static_cast<uint16_t>(x);
}
void fontSetGlyphY(FontRecord* font, int32_t code, int32_t y) {
    if (FontInTable(font, code)) font->glyphPositions[static_cast<size_t>(code)].y = static_cast<uint16_t>(y);
}
void fontSetGlyphWidth(FontRecord* font, int32_t code, int32_t width) {
    if (FontInTable(font, code)) font->glyphMetrics[static_cast<size_t>(code)].width = static_cast<uint16_t>(width);
}
// Spacing feeds both measuring and drawing, so a change takes effect with the next call to either.
void fontSetGlyphBefore(FontRecord* font, int32_t code, float before) {
    if (FontInTable(font, code)) font->glyphMetrics[static_cast<size_t>(code)].before = before;
}
void fontSetGlyphAfter(FontRecord* font, int32_t code, float after) {
    if (FontInTable(font, code)) font->glyphMetrics[static_cast<size_t>(code)].after = after;
}
