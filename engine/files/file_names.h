#pragma once
#include <string>

#include "engine/core/text_ref.h"

// How the file layer compares and spells names. Names compare without regard to ASCII case, with
// "/" and "\" the same character; an 8-bit name and a UTF-16 name may be compared.

// Upper-cases a-z and turns "\" into "/": two characters are the same name character when their
// folded values are equal.
inline uint32_t FoldNameChar(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c == '\\') return '/';
    return c;
}

// 0 when both names have the same length and every character matches after folding.
int32_t CompareFileNames(TextRef a, TextRef b);

// The bytes the disk knows a name by: an 8-bit name as it is; a UTF-16 name keeps units below 256
// as single bytes (so a widened 8-bit name comes back unchanged) and spells the others in UTF-8.
std::string DiskNameBytes(TextRef name);

// Number of characters up to the terminator (0 for null).
int32_t NameLength(TextRef name);
uint32_t NameCharAt(TextRef name, int32_t index);
