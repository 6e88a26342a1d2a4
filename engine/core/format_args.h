#pragma once
#include <cstdint>

// Formatting of UTF-16 texts that come from data (translations), with arguments whose types are
// known: a directive takes the next argument only when its conversion fits that argument, so a
// format from a file can never read an argument as something it is not.

struct TextFormatArg {
    enum Type : int32_t { kNumber, kText };
    Type type = kNumber;
    int32_t number = 0;
    const char16_t* text = nullptr;

    static TextFormatArg Number(int32_t n) { return TextFormatArg{kNumber, n, nullptr}; }
    static TextFormatArg Text(const char16_t* t) { return TextFormatArg{kText, 0, t}; }
};

// At most count - 1 units and a terminating 0; returns the units stored. Flags (- + space 0 #),
// a width and a precision in digits and the length modifiers h hh l ll z j t are understood.
// d i u x X o c take a number, s S a text; a directive that does not fit the next argument, has a
// '*' width or precision, or finds no argument left is copied as it stands and takes none.
// "%%" is a percent sign.
int32_t FormatTextArgs(char16_t* buf, int32_t count, const char16_t* format, const TextFormatArg* args,
                       int32_t argCount);
