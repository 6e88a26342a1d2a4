#include <algorithm>
#include <cmath>

#include "engine/graphics/font.h"
#include "game/animation/animation_object.h"

namespace {

// Words cut at every space; each but the last keeps its trailing space.
std::vector<std::u16string> FitSplitWords(const std::u16string& text) {
    std::vector<std::u16string> words;
    size_t start = 0;
    for (;;) {
        const size_t space = text.find(u' ', start);
        if (space == std::u16string::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, space - start + 1));
        start = space + 1;
    }
}

float FitWidth(const FontRecord* font, const std::u16string& text) {
    return static_cast<float>(fontTextWidth(font, text.c_str(), -1));
}

// The scale at which n lines of the text fill the box: the start scale c, or less when either
// the box's height or its width asks for less.
float FitStartScale(float w, float h, float textWidth, float lineHeight, int32_t n, float c) {
    const float byHeight = h / (lineHeight * static_cast<float>(n));
    const float byWidth = w * static_cast<float>(n) / textWidth;
    const float smaller = std::min(byHeight, byWidth);
    return smaller <= c ? smaller : c;
}

// Fills n lines towards the target width each and shrinks the scale until every line fits w.
float FitFillLines(const FontRecord* font, const std::vector<std::u16string>& words, int32_t n, float scale, float w,
                   float textWidth, std::vector<std::u16string>& lines) {
    const float target = scale * textWidth / static_cast<float>(n);
    size_t next = 0;
    for (int32_t line = 1; line <= n; ++line) {
        std::u16string taken;
        if (line == n) {
            for (; next < words.size(); ++next) taken += words[next];
        } else {
            float running = 0.0f;
            while (next < words.size()) {
                const float width = FitWidth(font, words[next]) * scale;
                if (running + width <= target) {
                    running += width;
                    taken += words[next++];
                    continue;
                }
                // The word that passes the target still joins when less than half of it sticks out.
                if (width / 2.0f < target - running) taken += words[next++];
                break;
            }
        }
        if (!taken.empty()) lines.push_back(taken);
    }
    for (const std::u16string& l : lines) {
        const float width = FitWidth(font, l) * scale;
        if (width > w) scale = scale * w / width;
    }
    return scale;
}

// A line count from a float, kept between 1 and the most that can be meant.
int32_t FitLineCount(float v, int32_t most) {
    if (!(v >= 1.0f)) return 1;
    if (v >= static_cast<float>(most)) return most;
    return static_cast<int32_t>(v);
}

}  // namespace

int32_t WrapTextLines(const std::u16string& text, std::vector<std::u16string>& lines, float* scale,
                      const FontRecord* font, float w, float h, float c) {
    lines.clear();
    const float lineHeight = font ? static_cast<float>(fontHeight(font)) : 0.0f;
    if (text.empty() || w <= 0.00001f || h <= 0.00001f || !(lineHeight > 0.0f)) {
        *scale = c;
        return 0;
    }
    const std::vector<std::u16string> words = FitSplitWords(text);
    const float textWidth = FitWidth(font, text);
    const float maxLines = std::floor(h / lineHeight);
    const int32_t mostLines = 1 << 20;
    int32_t n = FitLineCount(std::ceil(textWidth / (0.8f * w)), mostLines);
    int32_t fits = 1;
    if (static_cast<float>(n) > maxLines - 1.0f) {
        n = FitLineCount(std::ceil(textWidth / w), mostLines);
        if (static_cast<float>(n) > maxLines) fits = 0;
    }
    float s = FitStartScale(w, h, textWidth, lineHeight, n, c);
    s = FitFillLines(font, words, n, s, w, textWidth, lines);
    *scale = s;
    return s < 1.0f ? 0 : fits;
}

void FitTextToBox(const std::u16string& text, std::vector<std::u16string>& lines, float* scale, const FontRecord* font,
                  float w, float h, float c) {
    if (text.find(u"<>") != std::u16string::npos) {
        lines.clear();
        size_t start = 0;
        for (;;) {
            const size_t mark = text.find(u"<>", start);
            const std::u16string piece =
                text.substr(start, mark == std::u16string::npos ? std::u16string::npos : mark - start);
            if (!piece.empty()) {
                std::vector<std::u16string> pieceLines;
                float pieceScale = c;
                WrapTextLines(piece, pieceLines, &pieceScale, font, w, h, c);
                lines.insert(lines.end(), pieceLines.begin(), pieceLines.end());
            }
            if (mark == std::u16string::npos) break;
            start = mark + 2;
        }
        *scale = c;
        return;
    }
    if (WrapTextLines(text, lines, scale, font, w, h, c)) return;
    lines.clear();
    const float lineHeight = font ? static_cast<float>(fontHeight(font)) : 0.0f;
    if (text.empty() || w <= 0.00001f || h <= 0.00001f || !(lineHeight > 0.0f)) {
        *scale = c;
        return;
    }
    // Balanced to the box's shape: as many lines as make the text's block as tall as it is wide.
    const std::vector<std::u16string> words = FitSplitWords(text);
    const float textWidth = FitWidth(font, text);
    const int32_t n = FitLineCount(std::sqrt(h * textWidth / (w * lineHeight)), static_cast<int32_t>(words.size()));
    const float s = FitStartScale(w, h, textWidth, lineHeight, n, c);
    *scale = FitFillLines(font, words, n, s, w, textWidth, lines);
}
