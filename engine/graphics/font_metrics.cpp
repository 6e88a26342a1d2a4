// The metrics file of a bitmap font: three header numbers (unused, line height, glyph count),
// then one line per glyph, "code x y width" or "code x y before width after". Numbers are found
// by skipping to the next digit or minus sign, so any separators work.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/font.h"
#include "engine/graphics/path_names.h"
#include "engine/platform/window.h"

namespace {

constexpr int32_t kFhCodeCount = 65536;
constexpr size_t kFhLineLimit = 255;

bool FhIsNumberStart(uint8_t c) { return (c >= '0' && c <= '9') || c == '-'; }
bool FhIsBreak(uint8_t c) { return c == '\r' || c == '\n'; }

// A run of bytes read number by number.
struct FhReader {
    const uint8_t* pos;
    const uint8_t* end;

    bool SkipToNumber() {
        while (pos < end && !FhIsNumberStart(*pos)) ++pos;
        return pos < end;
    }
    // An integer; false when no number is left. Values far out of range saturate.
    bool Integer(int64_t* out) {
        if (!SkipToNumber()) return false;
        const bool negative = *pos == '-';
        if (negative) ++pos;
        int64_t v = 0;
        while (pos < end && *pos >= '0' && *pos <= '9') {
            if (v < 100000000000LL) v = v * 10 + (*pos - '0');
            ++pos;
        }
        *out = negative ? -v : v;
        return true;
    }
    bool Decimal(double* out) {
        if (!SkipToNumber()) return false;
        const bool negative = *pos == '-';
        if (negative) ++pos;
        double v = 0.0;
        while (pos < end && *pos >= '0' && *pos <= '9') v = v * 10.0 + (*pos++ - '0');
        if (pos < end && *pos == '.') {
            ++pos;
            double scale = 0.1;
            for (; pos < end && *pos >= '0' && *pos <= '9'; ++pos, scale *= 0.1) v += (*pos - '0') * scale;
        }
        *out = negative ? -v : v;
        return true;
    }
};

struct FhGlyph {
    int64_t code = 0, x = 0, y = 0;
    int64_t width = 0;
    double before = 0.0, after = 0.0;
};

// One glyph line; false (with the reason) when it does not hold a usable glyph.
bool ParseFhLine(const uint8_t* begin, const uint8_t* end, FhGlyph* g, const char** why) {
    FhReader r{begin, end};
    double a = 0.0, b = 0.0;
    if (!r.Integer(&g->code) || !r.Integer(&g->x) || !r.Integer(&g->y) || !r.Decimal(&a)) {
        *why = "too few numbers";
        return false;
    }
    double widthValue = a;
    if (r.Decimal(&b) && r.SkipToNumber()) {
        double c = 0.0;
        r.Decimal(&c);
        g->before = a;
        widthValue = b;
        g->after = c;
    }
    g->width = std::fabs(widthValue) > 1e9 ? -1 : static_cast<int64_t>(std::nearbyint(widthValue));
    if (g->code < 0 || g->code >= kFhCodeCount) {
        *why = "code outside 0 to 65535";
        return false;
    }
    if (g->x < 0 || g->x > 65535 || g->y < 0 || g->y > 65535 || g->width < 0 || g->width > 65535) {
        *why = "position or width outside 0 to 65535";
        return false;
    }
    if (std::fabs(g->before) > 65535.0 || std::fabs(g->after) > 65535.0) {
        *why = "spacing outside -65535 to 65535";
        return false;
    }
    return true;
}

}  // namespace

void fontParseMetrics(FontRecord* font, const uint8_t* bytes, int32_t length) {
    fontFreeTables(font);
    const char* name = font->colourFile.c_str();
    // The glyphs in file order; the tables, as large as the highest code, are filled from them
    // once every line is read (a later line of the same code wins).
    struct FhEntry {
        size_t code;
        FontGlyphPosition position;
        FontGlyphMetrics metrics;
    };
    std::vector<FhEntry> entries;
    FhReader r{bytes, bytes + (bytes ? length : 0)};
    int64_t unused = 0, lineHeight = 0, count = 0;
    r.Integer(&unused);
    r.Integer(&lineHeight);
    r.Integer(&count);
    if (lineHeight < 0 || lineHeight > 32767) {
        filesLog("font %s: line height %lld ignored", name, static_cast<long long>(lineHeight));
        lineHeight = 0;
    }
    if (count < 0) count = 0;
    if (r.pos < r.end && *r.pos == '\n') ++r.pos;

    int64_t maxCode = -1, maxY = 0;
    for (int64_t i = 0; i < count; ++i) {
        while (r.pos < r.end && (FhIsBreak(*r.pos) || *r.pos == ' ' || *r.pos == '\t')) ++r.pos;
        if (r.pos >= r.end) {
            filesLog("font %s: %lld glyph lines announced, %lld found", name, static_cast<long long>(count),
                     static_cast<long long>(i));
            break;
        }
        const uint8_t* lineStart = r.pos;
        while (r.pos < r.end && !FhIsBreak(*r.pos)) ++r.pos;
        if (static_cast<size_t>(r.pos - lineStart) > kFhLineLimit) {
            filesLog("font %s: glyph line %lld longer than 255 characters skipped", name, static_cast<long long>(i));
            continue;
        }
        FhGlyph g;
        const char* why = "";
        if (!ParseFhLine(lineStart, r.pos, &g, &why)) {
            filesLog("font %s: glyph line %lld skipped: %s", name, static_cast<long long>(i), why);
            continue;
        }
        if (g.code > maxCode) maxCode = g.code;
        if (g.y > maxY) maxY = g.y;
        const auto c = static_cast<size_t>(g.code);
        // A glyph that reaches past the picture's edge would draw neighbouring texels.
        if (g.x + g.width > font->width) {
            entries.push_back({c, {}, {}});
            continue;
        }
        entries.push_back(
            {c,
             {static_cast<uint16_t>(g.x), static_cast<uint16_t>(g.y)},
             {static_cast<uint16_t>(g.width), static_cast<float>(g.before), static_cast<float>(g.after)}});
    }

    font->glyphCount = static_cast<int32_t>(count > 0x7FFFFFFF ? 0x7FFFFFFF : count);
    font->tableSize = static_cast<int32_t>(maxCode + 1);
    std::vector<FontGlyphPosition> positions(static_cast<size_t>(font->tableSize));
    std::vector<FontGlyphMetrics> metrics(static_cast<size_t>(font->tableSize));
    for (const FhEntry& e : entries) {
        positions[e.code] = e.position;
        metrics[e.code] = e.metrics;
    }
    font->glyphPositions.swap(positions);
    font->glyphMetrics.swap(metrics);

    // Style bands stacked in the picture; a font without metrics has one.
    const int64_t band = lineHeight + maxY;
    int32_t styles = 1;
    if (band > 0)
        styles = static_cast<int32_t>(std::nearbyint(static_cast<double>(font->height) / static_cast<double>(band)));
    font->periodMs = static_cast<uint16_t>(styles < 1 ? 1 : styles);
    font->rectRight = static_cast<int16_t>(lineHeight / 2);
    font->rectBottom = static_cast<int16_t>(lineHeight);
}

void fontLoadMetrics(FontRecord* font) {
    if (!font) return;
    if (font->frames.empty() || font->frames[0].empty())
        ShowMessage("Font not found!", font->colourFile.c_str(), 0, "Font not found!");
    uint8_t* bytes = nullptr;
    const std::string path = ChangeExtension(font->colourFile.c_str(), "fh");
    const int32_t length = fileReadAll(path.c_str(), &bytes);
    fontParseMetrics(font, bytes, length);
    memFree(bytes);
}

void fontFreeTables(FontRecord* font) {
    if (!font) return;
    font->glyphPositions.clear();
    font->glyphMetrics.clear();
    font->glyphPositions.shrink_to_fit();
    font->glyphMetrics.shrink_to_fit();
    font->tableSize = 0;
}
