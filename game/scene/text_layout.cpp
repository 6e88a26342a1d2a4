// Measuring, drawing and wrapping texts in the scene's fonts. The layout runs in single precision
// in a fixed order, so a text breaks the same way on every machine.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vec_math.h"
#include "engine/graphics/font.h"
#include "game/scene/scene.h"

namespace {

constexpr float kLayoutMinBox = 0.00001f;

// The words of a text: pieces between blanks, empty pieces dropped, every word but the last
// keeping one blank behind it.
std::vector<std::u16string> LayoutWords(const char16_t* text) {
    std::vector<std::u16string> words;
    std::u16string piece;
    for (const char16_t* c = text;; ++c) {
        if (*c == u' ' || *c == 0) {
            if (!piece.empty()) words.push_back(std::move(piece));
            piece.clear();
            if (*c == 0) break;
        } else {
            piece += *c;
        }
    }
    for (size_t i = 0; i + 1 < words.size(); ++i) words[i] += u' ';
    return words;
}

// A whole-number float as a line count, kept within a range where it can be counted.
int64_t LayoutCount(float value) {
    if (!(value > 0.0f)) return 0;
    if (value > 1e9f) return 1000000000;
    return static_cast<int64_t>(value);
}

void AddLayoutLine(TextLines* lines, std::u16string line) { (*lines)[lines->Count()] = std::move(line); }

// Fills n lines with target width t at scale s (the last line takes what is left), then shrinks
// s until every line fits the box width.
float FillLayoutLines(CScene* scene, int32_t font, const std::vector<std::u16string>& words, int64_t n, float s,
                      float t, float boxWidth, TextLines* lines) {
    size_t next = 0;
    for (int64_t line = 0; line < n && next < words.size(); ++line) {
        std::u16string text;
        if (line == n - 1) {
            for (; next < words.size(); ++next) text += words[next];
        } else {
            float sum = 0.0f;
            while (next < words.size()) {
                const float w = s * scene->GetTextWidth(font, words[next].c_str());
                if (sum + w <= t) {
                    sum += w;
                    text += words[next++];
                    continue;
                }
                // A word that passes the target is taken when more than half of it still fits.
                if (w * 0.5f < t - sum) text += words[next++];
                break;
            }
        }
        if (!text.empty()) AddLayoutLine(lines, std::move(text));
    }
    for (int32_t i = 0; i < lines->Count(); ++i) {
        const float width = s * scene->GetTextWidth(font, (*lines)[i].c_str());
        if (width > boxWidth) s = s * boxWidth / width;
    }
    return s;
}

// Without a usable font there is nothing to measure: the text stays one line.
void LayoutWithoutFont(const char16_t* text, TextLines* lines, float* scale, float maxScale) {
    if (*text) AddLayoutLine(lines, text);
    *scale = RoundZoom(maxScale);
}

}  // namespace

float CScene::GetTextWidth(int32_t font, const char16_t* text) {
    if (!text) return 0.0f;
    FontRecord* record = GetFontImage(font);
    return record ? static_cast<float>(fontTextWidth(record, text, -1)) : 0.0f;
}

float CScene::GetFontHeight(int32_t font) {
    FontRecord* record = GetFontImage(font);
    return record ? static_cast<float>(fontHeight(record)) : 0.0f;
}

void CScene::DrawText(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t word, uint32_t colour,
                      int32_t flags, int32_t hAlign, int32_t vAlign) {
    if (!text) return;
    FontRecord* record = GetFontImage(font);
    if (!record) return;
    fontDrawTextW(word, record, static_cast<int32_t>(x), static_cast<int32_t>(y), scale, scale, text, colour, flags,
                  hAlign, vAlign);
}

int32_t CScene::LayoutText(const char16_t* text, TextLines* lines, float* scale, int32_t font, float boxWidth,
                           float boxHeight, float maxScale) {
    if (!text || !lines || !scale) return 0;
    lines->Free();
    float s = maxScale;
    if (!*text || !(boxWidth > kLayoutMinBox) || !(boxHeight > kLayoutMinBox)) {
        *scale = RoundZoom(maxScale);
        return 0;
    }
    const std::vector<std::u16string> words = LayoutWords(text);
    const float W = GetTextWidth(font, text);
    const float H = GetFontHeight(font);
    if (!(H > 0.0f)) {
        LayoutWithoutFont(text, lines, scale, maxScale);
        return 0;
    }
    int32_t result = 1;
    const float fit = std::floor(boxHeight / H);
    float n = std::ceil(W / (0.8f * boxWidth));
    if (n > fit - 1.0f) {
        n = std::ceil(W / boxWidth);
        if (n > fit) result = 0;
    }
    if (n < 1.0f) n = 1.0f;
    s = std::fmin(maxScale, std::fmin(boxHeight / (n * H), n * boxWidth / W));
    const float t = s * W / n;
    s = FillLayoutLines(this, font, words, LayoutCount(n), s, t, boxWidth, lines);
    s = RoundZoom(s);
    *scale = s;
    return result == 1 && s >= 1.0f ? 1 : 0;
}

void CScene::LayoutTextBox(const char16_t* text, TextLines* lines, float* scale, int32_t font, float boxWidth,
                           float boxHeight, float maxScale) {
    const bool hasBox = boxWidth > kLayoutMinBox && boxHeight > kLayoutMinBox;
    if (text && *text && hasBox && lines && scale) {
        const std::u16string all(text);
        if (all.find(u"<>") != std::u16string::npos) {
            lines->Free();
            size_t start = 0;
            for (;;) {
                const size_t end = all.find(u"<>", start);
                const std::u16string paragraph = all.substr(start, end == std::u16string::npos ? end : end - start);
                if (!paragraph.empty()) {
                    TextLines part;
                    LayoutText(paragraph.c_str(), &part, scale, font, boxWidth, boxHeight, maxScale);
                    for (int32_t i = 0; i < part.Count(); ++i) AddLayoutLine(lines, std::move(part[i]));
                }
                if (end == std::u16string::npos) break;
                start = end + 2;
            }
            *scale = RoundZoom(maxScale);
            return;
        }
    }
    if (LayoutText(text, lines, scale, font, boxWidth, boxHeight, maxScale) == 1) return;

    // Balanced: as many lines as make the height-bound and the width-bound scales meet.
    if (lines) lines->Free();
    if (!text || !lines || !scale) return;
    if (!*text || !hasBox) {
        *scale = RoundZoom(maxScale);
        return;
    }
    const std::vector<std::u16string> words = LayoutWords(text);
    const float W = GetTextWidth(font, text);
    const float H = GetFontHeight(font);
    if (!(H > 0.0f)) {
        LayoutWithoutFont(text, lines, scale, maxScale);
        return;
    }
    float n = std::floor(std::sqrt(boxHeight * W / (boxWidth * H)) + 0.5f);
    if (!(n <= static_cast<float>(words.size()))) n = static_cast<float>(words.size());
    if (n < 1.0f) n = 1.0f;
    float s = std::fmin(maxScale, std::fmin(boxHeight / (n * H), n * boxWidth / W));
    const float t = s * W / n;
    s = FillLayoutLines(this, font, words, LayoutCount(n), s, t, boxWidth, lines);
    *scale = RoundZoom(s);
}
