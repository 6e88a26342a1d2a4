#pragma once
#include <string>

// 8-bit texts that hold characters beyond ASCII: player names are kept in UTF-8 (profile sections,
// the current player, save file names). Earlier versions kept them in Latin-1, one byte a
// character; such bytes are never valid UTF-8 for a name the game made (its accented letters are
// all 0xC0 or above, never followed by the 0x80-0xBF a UTF-8 sequence needs).

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(const std::string& bytes);
// Each byte as the character of the same value, in UTF-8.
std::string Latin1ToUtf8(const std::string& bytes);
// The same characters one byte each, when the text is UTF-8 with a character from 0x80 to 0xFF and
// none above; empty otherwise (a text that has no other Latin-1 spelling).
std::string Utf8ToLatin1(const std::string& text);
// The characters of an 8-bit text: its UTF-8, or one character a byte when it is not UTF-8.
std::u16string WideFromUtf8(const char* text);
// UTF-16 text in UTF-8 (surrogate pairs joined; a lone surrogate becomes U+FFFD).
std::string Utf8FromWide(const std::u16string& text);
