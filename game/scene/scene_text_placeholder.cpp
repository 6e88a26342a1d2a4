// Stand-in until the text layout lands: a paragraph ("<>" between them) is one line at the
// largest scale.
#include <string>

#include "engine/graphics/font.h"
#include "game/scene/scene.h"

float CScene::GetFontHeight(int32_t font) {
    const FontRecord* record = GetFontImage(font);
    return record ? static_cast<float>(fontHeight(record)) : 0.0f;
}

void CScene::DrawText(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t stateWord,
                      uint32_t colour, int32_t flags, int32_t hAlign, int32_t vAlign) {
    FontRecord* record = text ? GetFontImage(font) : nullptr;
    if (!record) return;
    // The casts drop the fraction, so a text placed at 10.9 is drawn at 10.
    fontDrawTextW(stateWord, record, static_cast<int32_t>(x), static_cast<int32_t>(y), scale, scale, text, colour,
                  flags, hAlign, vAlign);
}

// The unnamed parameter is ignored and nothing is measured: the box only has to be larger than
// nothing. New lines go behind those already in the array.
void CScene::LayoutTextBox(const char16_t* text, TFixArray<char16_t*>* lines, float* scaleOut, int32_t, float boxW,
                           float boxH, float maxScale) {
    if (!lines || !scaleOut) return;
    *scaleOut = maxScale;
    if (!text || !*text || boxW <= 0.00001f || boxH <= 0.00001f) return;
    const std::u16string all(text);
    size_t start = 0;
    // For "ab<>cd" the passes start at 0 and 4, giving "ab" and "cd", and the next start, 8, lies
    // past the size of 6 and ends the loop.
    while (start <= all.size()) {
        size_t end = all.find(u"<>", start);
        if (end == std::u16string::npos) end = all.size();
        // Two marks in a row, or one at the end, give an empty piece and no line. Each line is
        // allocated with new[] and handed over to the array.
        if (end > start) {
            auto* line = new char16_t[end - start + 1];
            all.copy(line, end - start, start);
            line[end - start] = 0;
            lines->At(lines->count)[0] = line;
        }
        start = end + 2;
    }
}
