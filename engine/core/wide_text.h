#pragma once
#include <cstdint>

// Operations on zero-terminated UTF-16 texts used by the game's text code.

int32_t WTextLength(const char16_t* s);
// 0 equal, -1 when p sorts first, 1 when q does (unsigned units); 1 when either is null.
int32_t WTextCompare(const char16_t* p, const char16_t* q);
// First occurrence of part in text; null when either is null, part is empty or longer than text,
// or part does not occur.
const char16_t* WTextFind(const char16_t* text, const char16_t* part);
// Copies src with its terminator; nothing when either is null. Returns 0.
int32_t WTextCopy(char16_t* dst, const char16_t* src);
void WTextConcat(char16_t* dst, const char16_t* src);
// Appends a narrow text with every byte widened as a signed char (0xE9 gives 0xFFE9) and
// terminates the result; nothing when either is null.
void WTextAppendNarrow(char16_t* dst, const char* src);
// printf-style formatting of UTF-16 texts (as FormatStringW), bounded by the buffer's count.
int32_t FormatText(char16_t* dst, int32_t count, const char16_t* format, ...);
// New text of the decimal value; release it with std::free.
char16_t* IntToText(int32_t n);
// New copy of a narrow text, null for a null or empty text; release it with std::free.
char* DupText(const char* s);
