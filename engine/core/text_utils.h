#pragma once
#include <cstdarg>
#include <cstdint>
#include <string>

// Small text operations shared by the engine and the game. None depends on a code page:
// widening turns each byte into the UTF-16 unit of the same value, narrowing keeps the low byte.

// ASCII case-insensitive compare of 8-bit texts: 0 equal, -1 when a sorts first, 1 when b does;
// 1 when either is null. Characters other than a-z compare as signed bytes.
int32_t CompareNoCase(const char* a, const char* b);

// Copies at most n - 1 characters and a terminating 0; returns the source position after the
// last copied character (the source itself when nothing could be copied).
const char* CopyText(char* dst, const char* src, int32_t n);

// Appends src behind dst's last character; dst must have room.
void AppendText(char* dst, const char* src);

// printf into buf: at most size - 1 characters and a terminating 0; returns the characters stored.
int32_t FormatString(char* buf, int32_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int32_t FormatStringV(char* buf, int32_t size, const char* format, va_list args);

// printf-style formatting of UTF-16 texts: at most count - 1 units and a terminating 0; returns
// the units stored. Conversions: d i u x X o f F e E g G a A p c C s S %%, with flags
// (- + space 0 #), width and precision (also *), and the length modifiers h hh l ll z j t L.
// %s and %ls take a UTF-16 text, %S and %hs an 8-bit text (widened); %c takes a UTF-16 unit.
int32_t FormatStringW(char16_t* buf, int32_t count, const char16_t* format, ...);
int32_t FormatStringWV(char16_t* buf, int32_t count, const char16_t* format, va_list args);

// Byte-by-byte widening with a terminating 0; nothing when either is null.
void WidenInto(char16_t* dst, const char* src);
// Byte-by-byte widening into dst (which must have room), with a terminating 0.
void WidenText(const char* src, char16_t* dst);
std::u16string WidenText(const char* src);
// Keeps the low byte of every unit, with a terminating 0; dst must have room.
void NarrowText(const char16_t* src, char* dst);
std::string NarrowText(const char16_t* src);

// A-Z to a-z in place; returns the text.
char16_t* LowerCaseW(char16_t* text);
char16_t LowerCaseCharW(char16_t unit);

// Every unit and the terminator into 32-bit units and back (low 16 bits kept); nothing for a
// null or empty text.
void WideToUnits32(const char16_t* src, uint32_t* dst);
void Units32ToWide(const uint32_t* src, char16_t* dst);
