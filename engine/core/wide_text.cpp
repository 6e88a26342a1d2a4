/*
 * Basic handling of zero-terminated UTF-16 texts, plus decimal conversion and duplication of
 * narrow texts. Lengths count 16-bit units, so a surrogate pair counts as two. The copying and
 * appending functions take no buffer size: the caller must provide room for the result and its
 * terminator, while FormatText passes a count on. IntToText and DupText allocate with malloc and
 * hand the block to the caller.
 */
#include "engine/core/wide_text.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "engine/core/text_utils.h"

int32_t WTextLength(const char16_t* s) {
    if (!s) return 0;
    int32_t n = 0;
    while (s[n]) ++n;
    return n;
}

int32_t WTextCompare(const char16_t* p, const char16_t* q) {
    if (!p || !q) return 1;
    for (;; ++p, ++q) {
        if (*p < *q) return -1;
        if (*p > *q) return 1;
        // Reached only when both units are equal, so a zero here ends both texts. A text that is a
        // prefix of the other has already sorted first, as its terminator is below any other unit.
        if (*p == 0) return 0;
    }
}

const char16_t* WTextFind(const char16_t* text, const char16_t* part) {
    if (!text || !part || !*part) return nullptr;
    const int32_t n = WTextLength(text), m = WTextLength(part);
    // The bound keeps memcmp inside text; when part is longer, the loop does not run at all.
    for (int32_t i = 0; i + m <= n; ++i)
        if (std::memcmp(text + i, part, static_cast<size_t>(m) * sizeof(char16_t)) == 0) return text + i;
    return nullptr;
}

int32_t WTextCopy(char16_t* dst, const char16_t* src) {
    if (!dst || !src) return 0;
    while ((*dst++ = *src++)) {}
    return 0;
}

void WTextConcat(char16_t* dst, const char16_t* src) {
    if (!dst || !src) return;
    // The copy starts on the old terminator of dst, so dst must already hold a terminated text,
    // even if an empty one.
    WTextCopy(dst + WTextLength(dst), src);
}

void WTextAppendNarrow(char16_t* dst, const char* src) {
    if (!dst || !src) return;
    dst += WTextLength(dst);
    for (; *src; ++src) *dst++ = static_cast<char16_t>(static_cast<signed char>(*src));
    *dst = 0;
}

int32_t FormatText(char16_t* dst, int32_t count, const char16_t* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t r = FormatStringWV(dst, count, format, args);
    va_end(args);
    return r;
}

char16_t* IntToText(int32_t n) {
    // Work in 64 bits so that the most negative value has a magnitude too.
    int64_t v = n;
    const bool negative = v < 0;
    uint64_t mag = static_cast<uint64_t>(negative ? -v : v);
    // Starting at 1 gives the value 0 its single digit.
    int32_t digits = 1;
    for (uint64_t t = mag / 10; t; t /= 10) ++digits;
    const int32_t places = digits + (negative ? 1 : 0);
    auto* text = static_cast<char16_t*>(std::malloc(static_cast<size_t>(places + 2) * sizeof(char16_t)));
    if (!text) return nullptr;
    // Digits are filled from the last place backwards, since mag % 10 yields the lowest first. For
    // -120, digits is 3 and places is 4: indexes 3 to 1 take 0, 2, 1 and index 0 is left for the
    // sign.
    for (int32_t i = places - 1; i >= (negative ? 1 : 0); --i) {
        text[i] = static_cast<char16_t>(u'0' + mag % 10);
        mag /= 10;
    }
    if (negative) text[0] = u'-';
    text[places] = 0;
    return text;
}

char* DupText(const char* s) {
    if (!s || !*s) return nullptr;
    const size_t n = std::strlen(s) + 1;
    auto* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, s, n);
    return copy;
}
