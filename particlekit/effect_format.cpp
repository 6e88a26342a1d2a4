/*
 * Turns the text of a particle file into emitter settings, line by line. ParseEffectFile checks
 * the header, opens an emitter at each section and splits the other lines into key and value;
 * ReadEffectKey then picks the setting, and small readers parse, clamp and store it. Broken
 * structure ends the parse with false, while a bad value is reported and leaves its setting as it
 * was. Lines, keys and words are views into the caller's text, so that text must stay alive during
 * the call; the settings keep their own copies.
 */
#include "particlekit/effect_format.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace pyrokit {

namespace {

// The limits are inclusive: a text of exactly 1 MiB, a 64th emitter and a name of 63 bytes are
// still accepted.
constexpr size_t kMaxFileBytes = 1u << 20;
constexpr size_t kMaxEmitters = 64;
constexpr size_t kMaxNameLength = 63;

// Carries the file name and current line to the readers, so that each can report a problem without
// being told where it is. The line number stays 0 until the first line is read.
struct FormatReader {
    const char* fileName;
    FormatLog log;
    int32_t line = 0;

    void Report(const char* what, std::string_view detail = {}) const {
        if (!log) return;
        std::string text = std::string(fileName ? fileName : "?") + ":" + std::to_string(line) + ": " + what;
        // A detail may be a whole line of the file, so it is cut to 80 bytes. A report reads like
        // "fire.txt:7: unknown key sped".
        if (!detail.empty()) text += " " + std::string(detail.substr(0, 80));
        log(text.c_str());
    }
};

// A '\r' is dropped at the end, so files with Windows line ends read the same as others.
std::string_view TrimEffectText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Compares without regard to ASCII case. Just the key is folded, so name must be given in lower
// case.
bool EffectKeyIs(std::string_view key, const char* name) {
    size_t i = 0;
    for (; name[i]; ++i) {
        if (i >= key.size()) return false;
        char c = key[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i]) return false;
    }
    // The key must end where the name does; otherwise "sizes" would pass for "size".
    return i == key.size();
}

// The value's words, split at blanks.
std::vector<std::string_view> SplitEffectWords(std::string_view value) {
    // Splitting stops at eight words. The callers accept four at most, so a longer list still
    // shows up as too long, and the count fits the array of eight in ReadEffectNumbers.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < value.size() && words.size() < 8) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
        size_t start = i;
        while (i < value.size() && value[i] != ' ' && value[i] != '\t') ++i;
        if (i > start) words.push_back(value.substr(start, i - start));
    }
    return words;
}

bool ParseEffectFloat(std::string_view word, float* out) {
    const char* first = word.data();
    // std::from_chars refuses a leading '+', so it is skipped here.
    if (!word.empty() && word.front() == '+') ++first;
    float v = 0.0f;
    auto [end, ec] = std::from_chars(first, word.data() + word.size(), v);
    // The number must fill the whole word, so "12px" fails. The comparison of v with itself
    // refuses NaN, which std::clamp could not bring into range; an infinity passes and is clamped
    // by the caller.
    if (ec != std::errc() || end != word.data() + word.size() || !(v == v)) return false;
    *out = v;
    return true;
}

bool ParseEffectColour(std::string_view word, uint32_t* out) {
    // Exactly eight hex digits without a prefix, alpha first: "80FF0000" is a half-transparent
    // red. A six-digit colour is refused rather than given a guessed alpha.
    if (word.size() != 8) return false;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v, 16);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    *out = v;
    return true;
}

// Reads up to `count` numbers into `out` (which keeps its defaults on failure) and clamps them.
// Returns how many were read.
size_t ReadEffectNumbers(const FormatReader& r, std::string_view key, std::string_view value, float* out, size_t least,
                         size_t count, float lo, float hi) {
    const std::vector<std::string_view> words = SplitEffectWords(value);
    if (words.size() < least || words.size() > count) {
        r.Report("wrong number of values for", key);
        return 0;
    }
    // The words are parsed here first and copied to out after the last one succeeds, so a bad
    // third number can't leave the first two changed.
    float parsed[8];
    for (size_t i = 0; i < words.size(); ++i) {
        if (!ParseEffectFloat(words[i], &parsed[i])) {
            r.Report("not a number in", key);
            return 0;
        }
    }
    // Several clamped values in one line still give a single report.
    bool clamped = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const float c = std::clamp(parsed[i], lo, hi);
        clamped = clamped || c != parsed[i];
        out[i] = c;
    }
    if (clamped) r.Report("value out of range, clamped:", key);
    return words.size();
}

// Reads a range. "speed = 80 20" is put in order as 20 to 80, and a single "life = 2" sets both
// ends to 2. On failure both ends keep their values.
void ReadEffectPair(const FormatReader& r, std::string_view key, std::string_view value, float* a, float* b, float lo,
                    float hi) {
    float v[2] = {*a, *b};
    const size_t n = ReadEffectNumbers(r, key, value, v, 1, 2, lo, hi);
    if (n == 0) return;
    if (n == 1) v[1] = v[0];
    *a = std::min(v[0], v[1]);
    *b = std::max(v[0], v[1]);
}

// Reads the integer as a float and cuts off the fraction, so "burst = 3.7" gives 3. Clamping comes
// before the conversion, which keeps the value within int32_t.
void ReadEffectInt(const FormatReader& r, std::string_view key, std::string_view value, int32_t* out, int32_t lo,
                   int32_t hi) {
    float v = static_cast<float>(*out);
    if (ReadEffectNumbers(r, key, value, &v, 1, 1, static_cast<float>(lo), static_cast<float>(hi)) == 1)
        *out = static_cast<int32_t>(v);
}

void ReadEffectShape(const FormatReader& r, std::string_view value, EmitterSettings* e) {
    const std::vector<std::string_view> words = SplitEffectWords(value);
    struct ShapeName {
        const char* name;
        EmitterShape shape;
        // How many numbers must follow the name: a radius for a circle, width and height for a
        // rect, a length for a line.
        size_t sizes;
    };
    static constexpr ShapeName kShapes[] = {{"point", EmitterShape::Point, 0},
                                            {"circle", EmitterShape::Circle, 1},
                                            {"rect", EmitterShape::Rect, 2},
                                            {"line", EmitterShape::Line, 1}};
    for (const ShapeName& s : kShapes) {
        if (words.empty() || !EffectKeyIs(words[0], s.name)) continue;
        float sizes[2] = {0.0f, 0.0f};
        // The words are views into value, so the pointer difference gives the offset just past the
        // name. For "rect 40 20" the rest is " 40 20".
        std::string_view rest = value.substr(static_cast<size_t>(words[0].data() + words[0].size() - value.data()));
        // The exact count is required, and on failure the old shape and sizes stay together. A
        // point takes no sizes, so whatever follows its name isn't read.
        if (s.sizes > 0 && ReadEffectNumbers(r, "shape", rest, sizes, s.sizes, s.sizes, 0.0f, 4096.0f) != s.sizes)
            return;
        e->shape = s.shape;
        e->shapeWidth = sizes[0];
        e->shapeHeight = sizes[1];
        return;
    }
    r.Report("unknown shape", value);
}

// Stores one setting in the emitter. A key given twice in a section simply overwrites, so the last
// valid value wins.
void ReadEffectKey(const FormatReader& r, std::string_view key, std::string_view value, EmitterSettings* e) {
    if (EffectKeyIs(key, "texture")) {
        e->texture = std::string(value);
    } else if (EffectKeyIs(key, "blend")) {
        float v[2] = {static_cast<float>(e->blendSource), static_cast<float>(e->blendDestination)};
        // Both numbers are needed, so source and destination change together or not at all.
        if (ReadEffectNumbers(r, key, value, v, 2, 2, 0.0f, 12.0f) == 2) {
            e->blendSource = static_cast<int32_t>(v[0]);
            e->blendDestination = static_cast<int32_t>(v[1]);
        }
    } else if (EffectKeyIs(key, "rate")) {
        // Can write straight into the setting, because a failed read leaves the target untouched.
        ReadEffectNumbers(r, key, value, &e->rate, 1, 1, 0.0f, 10000.0f);
    } else if (EffectKeyIs(key, "burst")) {
        ReadEffectInt(r, key, value, &e->burst, 0, 4096);
    } else if (EffectKeyIs(key, "life")) {
        ReadEffectPair(r, key, value, &e->lifeMin, &e->lifeMax, 0.01f, 60.0f);
    } else if (EffectKeyIs(key, "speed")) {
        ReadEffectPair(r, key, value, &e->speedMin, &e->speedMax, 0.0f, 10000.0f);
    } else if (EffectKeyIs(key, "direction")) {
        ReadEffectNumbers(r, key, value, &e->direction, 1, 1, -360.0f, 360.0f);
    } else if (EffectKeyIs(key, "spread")) {
        ReadEffectNumbers(r, key, value, &e->spread, 1, 1, 0.0f, 360.0f);
    } else if (EffectKeyIs(key, "gravity")) {
        float v[2] = {e->gravityX, e->gravityY};
        if (ReadEffectNumbers(r, key, value, v, 2, 2, -10000.0f, 10000.0f) == 2) {
            e->gravityX = v[0];
            e->gravityY = v[1];
        }
    } else if (EffectKeyIs(key, "size")) {
        float v[EmitterSettings::kMaxKeys];
        const size_t n = ReadEffectNumbers(r, key, value, v, 1, EmitterSettings::kMaxKeys, 0.0f, 1024.0f);
        // One to four values replace the whole default list. "size = 4 16 0" grows from 4 to 16 at
        // mid-life and then shrinks to nothing.
        if (n > 0) e->sizes.assign(v, v + n);
    } else if (EffectKeyIs(key, "colour") || EffectKeyIs(key, "color")) {
        const std::vector<std::string_view> words = SplitEffectWords(value);
        if (words.empty() || words.size() > static_cast<size_t>(EmitterSettings::kMaxKeys)) {
            r.Report("wrong number of values for", key);
            return;
        }
        // Collected in a separate list, so one bad colour keeps the emitter's previous colours
        // complete.
        std::vector<uint32_t> colours(words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            if (!ParseEffectColour(words[i], &colours[i])) {
                r.Report("not an AARRGGBB colour in", key);
                return;
            }
        }
        e->colours = std::move(colours);
    } else if (EffectKeyIs(key, "shape")) {
        ReadEffectShape(r, value, e);
    } else if (EffectKeyIs(key, "trail")) {
        // Goes through the integer reader, so "trail = 5" is clamped to 1 with a report and turns
        // the trail on.
        int32_t v = e->trail ? 1 : 0;
        ReadEffectInt(r, key, value, &v, 0, 1);
        e->trail = v != 0;
    } else if (EffectKeyIs(key, "max")) {
        ReadEffectInt(r, key, value, &e->maxParticles, 1, 4096);
    } else {
        r.Report("unknown key", key);
    }
}

}  // namespace

bool ParseEffectFile(const char* text, size_t size, const char* fileName, FormatLog log, EffectFileSettings* out) {
    FormatReader r{fileName, log};
    // Cleared before any check, so a failed parse leaves no emitters of an earlier file. It may
    // still leave those read before the broken line; callers must go by the result.
    out->emitters.clear();
    if (!text || size > kMaxFileBytes) {
        r.Report("file missing or too large");
        return false;
    }
    const std::string_view all(text, size);
    bool header = false;
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        // The last line may lack its line end; pos then passes the end of the text and the loop
        // stops.
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = TrimEffectText(all.substr(pos, end - pos));
        pos = end + 1;
        ++r.line;
        // Skipped after the line was counted, so reported numbers match the file. A comment needs
        // its own line: '#' behind a value is read as part of the value.
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (!header) {
            const std::vector<std::string_view> words = SplitEffectWords(line);
            // Blank lines and comments may come before the header. The version is compared as
            // text, so "1.0" is refused.
            if (words.size() != 2 || !EffectKeyIs(words[0], "pyro") || words[1] != "1") {
                r.Report("not a particle file (the first line must be \"pyro 1\")");
                return false;
            }
            header = true;
            continue;
        }
        if (line.front() == '[') {
            // A section without its closing bracket yields an empty name and is refused below
            // together with "[]".
            const std::string_view name = line.size() >= 2 && line.back() == ']'
                                              ? TrimEffectText(line.substr(1, line.size() - 2))
                                              : std::string_view();
            const bool control =
                std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
            if (name.empty() || control || name.size() > kMaxNameLength || out->emitters.size() >= kMaxEmitters) {
                r.Report("bad emitter section", line);
                return false;
            }
            // A repeated name is reported but still opens an emitter of its own; the two are not
            // merged.
            for (const EmitterSettings& e : out->emitters)
                if (e.name == name) r.Report("emitter name used twice:", name);
            out->emitters.emplace_back();
            out->emitters.back().name = std::string(name);
            continue;
        }
        // The first '=' divides the line, so a value may contain further ones. A line that starts
        // with '=' has no key and ends the parse.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            r.Report("not a key = value line", line);
            return false;
        }
        if (out->emitters.empty()) {
            r.Report("key outside an emitter section", line);
            return false;
        }
        const std::string_view key = TrimEffectText(line.substr(0, eq));
        const std::string_view value = TrimEffectText(line.substr(eq + 1));
        if (value.empty()) {
            r.Report("missing value for", key);
            // An empty value isn't fatal: the setting stays as it is and reading goes on.
            continue;
        }
        ReadEffectKey(r, key, value, &out->emitters.back());
    }
    // Also catches an empty text or one of comments alone, where no header was ever met.
    if (out->emitters.empty()) {
        r.Report("no emitter in the file");
        return false;
    }
    return true;
}

}  // namespace pyrokit
