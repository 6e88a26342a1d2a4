/*
 * Converts between UTF-8, Latin-1 and UTF-16 and tells whether bytes are well-formed UTF-8.
 * Decoding goes through NextCharacter, which advances the position only on success. Encoding goes
 * through AppendUtf8, which checks nothing, so its callers pass it only valid code points. On
 * malformed input Utf8ToLatin1 gives an empty string, while WideFromUtf8 falls back to one unit
 * per byte.
 */
#include "engine/core/utf8_text.h"

#include <cstdint>

namespace {

// The character at bytes[*at] and the position after it; false for a byte that starts no
// well-formed sequence there.
bool NextCharacter(const std::string& bytes, size_t* at, uint32_t* out) {
    // The caller must keep *at below bytes.size().
    const auto lead = static_cast<unsigned char>(bytes[*at]);
    if (lead < 0x80) {
        *out = lead;
        ++*at;
        return true;
    }
    size_t length = 0;
    uint32_t c = 0, lowest = 0;
    // 0xC0 and 0xC1 are left out because they could only start two-byte forms of values below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, lowest = 0x10000;
    } else {
        return false;
    }
    if (*at + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[*at + k]);
        if ((next & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = c << 6 | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past the Unicode range
    // (F4 90 80 80 gives 0x110000) and surrogates.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    *out = c;
    *at += length;
    return true;
}

// The lead byte carries the top bits and each later byte six more: 0xE9 becomes C3 A9.
void AppendUtf8(std::string* out, uint32_t c) {
    if (c < 0x80) {
        *out += static_cast<char>(c);
    } else if (c < 0x800) {
        *out += static_cast<char>(0xC0 | c >> 6);
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out += static_cast<char>(0xE0 | c >> 12);
        *out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | c >> 18);
        *out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        *out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool IsUtf8(const std::string& bytes) {
    uint32_t c = 0;
    for (size_t at = 0; at < bytes.size();)
        if (!NextCharacter(bytes, &at, &c)) return false;
    return true;
}

std::string Latin1ToUtf8(const std::string& bytes) {
    std::string out;
    for (char b : bytes) AppendUtf8(&out, static_cast<unsigned char>(b));
    return out;
}

std::string Utf8ToLatin1(const std::string& text) {
    std::string out;
    bool beyondAscii = false;
    uint32_t c = 0;
    for (size_t at = 0; at < text.size();) {
        if (!NextCharacter(text, &at, &c) || c > 0xFF) return std::string();
        beyondAscii = beyondAscii || c >= 0x80;
        out += static_cast<char>(c);
    }
    // Pure ASCII also gives an empty string, so a non-empty result means that at least one
    // character was really converted, such as C3 A9 to E9.
    return beyondAscii ? out : std::string();
}

std::u16string WideFromUtf8(const char* text) {
    std::u16string out;
    if (!text) return out;
    const std::string bytes = text;
    // The whole text is checked before any decoding, so the output never mixes decoded characters
    // with widened bytes.
    if (!IsUtf8(bytes)) {
        for (char b : bytes) out += static_cast<char16_t>(static_cast<unsigned char>(b));
        return out;
    }
    uint32_t c = 0;
    for (size_t at = 0; at < bytes.size() && NextCharacter(bytes, &at, &c);) {
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Above 0xFFFF a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, whose upper
            // bits give D83D and lower ten bits DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf8FromWide(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // An unpaired surrogate has no valid UTF-8 form and NextCharacter would refuse it, so
            // the replacement character is written instead.
            c = 0xFFFD;
        }
        AppendUtf8(&out, c);
    }
    return out;
}
