#pragma once
#include <string>

#include "engine/core/text_ref.h"

// How the file layer spells names on the disk. Whole names compare with TextRef::Compare.

// Upper-cases a-z and turns "\" into "/": two characters are the same name character when their
// folded values are equal.
inline uint32_t FoldNameChar(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c == '\\') return '/';
    return c;
}

// The bytes the disk knows a name by: an 8-bit name as it is; a UTF-16 name keeps units below 256
// as single bytes (so a widened 8-bit name comes back unchanged) and spells the others in UTF-8.
std::string DiskNameBytes(TextRef name);
