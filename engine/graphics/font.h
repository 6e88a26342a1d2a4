#pragma once
#include <cstdint>

#include "engine/graphics/texture_record.h"

// Bitmap fonts: a picture of glyphs and a metrics file beside it (the picture's name with the
// extension "fh"). Texts are measured and drawn glyph by glyph; narrow texts are bytes, wide
// texts UTF-16 units, and a glyph's code is the byte or the unit. The picture may hold up to four
// copies of the glyph set stacked in bands one line high: the style of a text picks the band.

// Reading the metrics file (called when a font record is loaded) and freeing the tables.
void fontLoadMetrics(FontRecord* font);
void fontFreeTables(FontRecord* font);
// The metrics of a file's bytes, as fontLoadMetrics reads them (frame width drops glyphs that do
// not fit; the style count comes from the frame height).
void fontParseMetrics(FontRecord* font, const uint8_t* bytes, int32_t length);

int32_t fontHeight(const FontRecord* font);
int32_t fontSpaceWidth(const FontRecord* font);
int32_t fontStyleCount(const FontRecord* font);
// Rounded sums of the characters' advances, over at most maxChars characters (-1: all).
int32_t fontTextWidth(const FontRecord* font, const char16_t* text, int32_t maxChars);
int32_t fontTextWidthA(const FontRecord* font, const char* text, int32_t maxChars);
int32_t fontTextWidthSafe(const FontRecord* font, const char16_t* text);
int32_t fontHeightSafe(const FontRecord* font);
// How many leading characters start before the given width.
int32_t fontFitChars(const FontRecord* font, const char* text, int32_t width);

// Flags: bits 0-1 the style. hAlign / vAlign: < 0 left / top at (x, y), 0 centred, > 0 right /
// bottom. charSize 1 reads bytes, 2 UTF-16 units.
void fontDrawText(uint32_t word, float scaleX, float scaleY, FontRecord* font, int32_t x, int32_t y, const void* text,
                  int32_t charSize, int32_t flags, int32_t hAlign, int32_t vAlign, uint32_t colour);
void fontDrawTextA(uint32_t word, FontRecord* font, int32_t x, int32_t y, const char* text, uint32_t colour,
                   int32_t flags, int32_t hAlign, int32_t vAlign);
void fontDrawTextWide(uint32_t word, FontRecord* font, int32_t x, int32_t y, const char16_t* text, uint32_t colour,
                      int32_t flags, int32_t hAlign, int32_t vAlign);
void fontDrawTextScaledA(uint32_t word, FontRecord* font, int32_t x, int32_t y, float scaleX, float scaleY,
                         const char* text, uint32_t colour, int32_t flags, int32_t hAlign, int32_t vAlign);
void fontDrawTextW(uint32_t word, FontRecord* font, int32_t x, int32_t y, float scaleX, float scaleY,
                   const char16_t* text, uint32_t colour, int32_t flags, int32_t hAlign, int32_t vAlign);
// Scale 1, colour 0, the plain texture word (with alpha when the font's texture has alpha bits).
void fontDrawTextDefaultA(FontRecord* font, int32_t x, int32_t y, const char* text, int32_t flags, int32_t hAlign,
                          int32_t vAlign);
void fontDrawTextDefaultW(FontRecord* font, int32_t x, int32_t y, const char16_t* text, int32_t flags, int32_t hAlign,
                          int32_t vAlign);

// Glyph values by code; codes outside the table read 0 and are not written.
void fontGetGlyph(const FontRecord* font, int32_t code, int32_t* x, int32_t* y, int32_t* width, int32_t* lineHeight,
                  int32_t* before, int32_t* after);
// The line height is set even when the code is outside the table.
void fontSetGlyph(FontRecord* font, int32_t code, int32_t x, int32_t y, int32_t width, int32_t lineHeight, float before,
                  float after);
void fontGetSize(const FontRecord* font, int32_t* width, int32_t* height, int32_t* glyphCount);
void fontGetTableSize(const FontRecord* font, int32_t* size);
int32_t fontGetGlyphX(const FontRecord* font, int32_t code);
int32_t fontGetGlyphY(const FontRecord* font, int32_t code);
int32_t fontGetGlyphWidth(const FontRecord* font, int32_t code);
float fontGetGlyphBefore(const FontRecord* font, int32_t code);
float fontGetGlyphAfter(const FontRecord* font, int32_t code);
void fontSetGlyphX(FontRecord* font, int32_t code, int32_t x);
void fontSetGlyphY(FontRecord* font, int32_t code, int32_t y);
void fontSetGlyphWidth(FontRecord* font, int32_t code, int32_t width);
void fontSetGlyphBefore(FontRecord* font, int32_t code, float before);
void fontSetGlyphAfter(FontRecord* font, int32_t code, float after);
