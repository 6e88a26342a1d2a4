/*
 * Compares, copies, formats and converts zero-terminated texts, mostly in buffers that the caller
 * supplies. Only CopyText and the format functions take a size; the others run to the source's
 * terminator and rely on the caller for room. The two FormatString functions share one body, as do
 * WidenInto and the buffer form of WidenText.
 */
#include "engine/core/text_utils.h"

#include <cstdio>

namespace {
int32_t UpperAscii(int32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
}  // namespace

int32_t CompareNoCase(const char* a, const char* b) {
    if (!a || !b) return 1;
    for (;; ++a, ++b) {
        // As a signed byte 0xE9 is -23, which is below the terminator, so a text sorts after the
        // same text with 0xE9 appended.
        int32_t ca = UpperAscii(static_cast<signed char>(*a));
        int32_t cb = UpperAscii(static_cast<signed char>(*b));
        if (ca < cb) return -1;
        if (ca > cb) return 1;
        if (ca == 0) return 0;
    }
}

const char* CopyText(char* dst, const char* src, int32_t n) {
    if (!dst || !src || n <= 0) return src;
    int32_t i = 0;
    for (; i < n - 1 && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
    // Points at the terminator when the whole text fitted, otherwise at the first character left
    // out: "abcdef" with n = 4 stores "abc" and returns the position of "d".
    return src + i;
}

void AppendText(char* dst, const char* src) {
    if (!dst || !src) return;
    while (*dst) ++dst;
    while ((*dst++ = *src++)) {}
}

int32_t FormatStringV(char* buf, int32_t size, const char* format, va_list args) {
    if (!buf || size <= 0) return 0;
    if (!format) {
        buf[0] = 0;
        return 0;
    }
    int r = std::vsnprintf(buf, static_cast<size_t>(size), format, args);
    if (r < 0) {
        buf[0] = 0;
        return 0;
    }
    // vsnprintf reports the length the full text would have had. Ten characters into a buffer of
    // size 8 store 7, and 7 is returned.
    return r < size ? r : size - 1;
}

int32_t FormatString(char* buf, int32_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t r = FormatStringV(buf, size, format, args);
    va_end(args);
    return r;
}

void WidenInto(char16_t* dst, const char* src) {
    // A null src leaves dst untouched here, while WidenText would store an empty text.
    if (!dst || !src) return;
    WidenText(src, dst);
}

void WidenText(const char* src, char16_t* dst) {
    if (!dst) return;
    if (src)
        for (; *src; ++src) *dst++ = static_cast<char16_t>(static_cast<unsigned char>(*src));
    *dst = 0;
}

std::u16string WidenText(const char* src) {
    std::u16string out;
    if (src)
        for (; *src; ++src) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*src)));
    return out;
}

void NarrowText(const char16_t* src, char* dst) {
    if (!dst) return;
    if (src)
        for (; *src; ++src) *dst++ = static_cast<char>(*src & 0xFF);
    *dst = 0;
}

std::string NarrowText(const char16_t* src) {
    std::string out;
    if (src)
        for (; *src; ++src) out.push_back(static_cast<char>(*src & 0xFF));
    return out;
}

char16_t LowerCaseCharW(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

char16_t* LowerCaseW(char16_t* text) {
    if (text)
        for (char16_t* p = text; *p; ++p) *p = LowerCaseCharW(*p);
    return text;
}

void WideToUnits32(const char16_t* src, uint32_t* dst) {
    // An empty text returns before anything is written, so dst does not even receive a terminator.
    // Otherwise the loop tests each unit after copying it, which carries the terminator across.
    if (!src || !*src || !dst) return;
    do {
        *dst++ = *src;
    } while (*src++);
}

void Units32ToWide(const uint32_t* src, char16_t* dst) {
    if (!src || !*src || !dst) return;
    do {
        *dst++ = static_cast<char16_t>(*src & 0xFFFF);
    } while (*src++);
}
