/*
 * Turns a name of either width into disk bytes, walking UTF-16 text unit by unit up to its zero; a
 * null name gives an empty string.
 */
#include "engine/files/file_names.h"

std::string DiskNameBytes(TextRef name) {
    std::string out;
    if (!name.ptr) return out;
    if (!name.wide) return static_cast<const char*>(name.ptr);
    auto p = static_cast<const char16_t*>(name.ptr);
    for (size_t i = 0; p[i]; ++i) {
        uint32_t c = p[i];
        // Looking one unit ahead stays inside the text, since the terminating zero fails the test.
        // The pair D83D DE00 becomes 1F600 and is written as F0 9F 98 80; a lone surrogate falls
        // through to the three-byte form.
        if (c >= 0xD800 && c <= 0xDBFF && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x100) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
