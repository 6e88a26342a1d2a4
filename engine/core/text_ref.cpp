/*
 * Reads 8-bit and UTF-16 texts through one interface. CharAt hides the width and yields 0 for a
 * null pointer, so Length, CopyToWide and Compare use a single loop for both kinds and stop at
 * that 0.
 */
#include "engine/core/text_ref.h"

#include "engine/core/text_utils.h"

namespace {
int32_t FoldForName(int32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c == '/') return '\\';
    return c;
}
}  // namespace

int32_t TextRef::CharAt(int32_t index) const {
    if (!ptr) return 0;
    if (wide) return static_cast<const char16_t*>(ptr)[index];
    // Without the unsigned cast, byte 0xE9 would turn negative where char is signed and no longer
    // match the unit 0x00E9 in Compare.
    return static_cast<unsigned char>(static_cast<const char*>(ptr)[index]);
}

int32_t TextRef::Length() const {
    if (!ptr) return 0;
    int32_t n = 0;
    while (CharAt(n)) ++n;
    return n;
}

void TextRef::CopyNarrow(char* dst, int32_t n) const {
    if (!wide) {
        CopyText(dst, static_cast<const char*>(ptr), n);
        return;
    }
    // A null ptr leaves dst as it was, on the narrow path too, whereas CopyToWide stores an empty
    // text.
    if (!dst || !ptr || n <= 0) return;
    const char16_t* s = static_cast<const char16_t*>(ptr);
    int32_t i = 0;
    for (; i < n - 1 && s[i]; ++i) dst[i] = static_cast<char>(s[i] & 0xFF);
    dst[i] = 0;
}

void TextRef::CopyToWide(char16_t* dst) const {
    if (!dst) return;
    int32_t i = 0;
    for (int32_t c; (c = CharAt(i)) != 0; ++i) dst[i] = static_cast<char16_t>(c);
    dst[i] = 0;
}

void TextRef::CopyToWide(char16_t* dst, int32_t n) const {
    if (!dst || n <= 0) return;
    int32_t i = 0;
    for (int32_t c; i < n - 1 && (c = CharAt(i)) != 0; ++i) dst[i] = static_cast<char16_t>(c);
    dst[i] = 0;
}

int32_t TextRef::Compare(const TextRef& other) const {
    for (int32_t i = 0;; ++i) {
        int32_t a = CharAt(i), b = other.CharAt(i);
        if (FoldForName(a) != FoldForName(b)) return 1;
        // The folded characters are equal here, so a == 0 means that both texts end together.
        if (a == 0) return 0;
    }
}
