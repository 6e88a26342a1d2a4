// The UTF-16 printf: wchar_t is 32 bits on this platform, so the wide C library functions cannot
// format char16_t texts. Numbers are formatted by the narrow C library and widened.
#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/core/text_utils.h"

namespace {

// Bounded output for all conversions. Units beyond room are dropped without an error, so stored
// counts what is in the buffer and not, as snprintf's result does, the length the whole text would
// have had.
struct WideSink {
    char16_t* buf;
    int32_t room;  // units that may still be stored, the terminator excluded
    int32_t stored = 0;

    void Put(char16_t unit) {
        if (stored < room) buf[stored++] = unit;
    }
    void PutNarrow(const char* s, int32_t n) {
        // Going through unsigned char prevents sign extension: byte 0xE9 becomes 0x00E9, not
        // 0xFFE9.
        for (int32_t i = 0; i < n; ++i) Put(static_cast<char16_t>(static_cast<unsigned char>(s[i])));
    }
    void Pad(int32_t n) {
        for (; n > 0; --n) Put(u' ');
    }
};

// One parsed directive. Width and precision are -1 when absent, since a precision of 0 has its own
// meaning. A '-' is kept twice: in flags for the narrow library, and in leftAlign for texts and
// characters, which are padded here.
struct Conversion {
    std::string flags;
    int32_t width = -1;
    int32_t precision = -1;
    bool leftAlign = false;
};

// Formats one number with the narrow library; `conv` holds the length modifier and conversion.
template <typename V>
void PutNumber(WideSink& out, const Conversion& conversion, const char* conv, V value) {
    // Rebuilds the directive in narrow form: "%+6.2hd" becomes "%+6.2lld". V must be the type conv
    // names, because snprintf cannot check it.
    std::string fmt = "%" + conversion.flags;
    if (conversion.width >= 0) fmt += std::to_string(conversion.width);
    if (conversion.precision >= 0) fmt += "." + std::to_string(conversion.precision);
    fmt += conv;
    char small[128];
    int n = std::snprintf(small, sizeof small, fmt.c_str(), value);
    if (n < 0) return;
    // snprintf returns the full length without the terminator, so 127 still fits, while 128 was
    // cut and is formatted again into a string of the right size.
    if (n < static_cast<int>(sizeof small)) {
        out.PutNarrow(small, n);
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt.c_str(), value);
    out.PutNarrow(big.data(), n);
}

// Padding is spaces even with the 0 flag. For "%-8.3s" and "house", len is 3 and pad 5: "hou" and
// five spaces.
template <typename Unit>
void PutText(WideSink& out, const Conversion& conversion, const Unit* text) {
    static const char kNull[] = "(null)";
    int32_t len = 0;
    if (text) {
        while (text[len] && (conversion.precision < 0 || len < conversion.precision)) ++len;
    } else {
        // The precision shortens "(null)" too: %.3s gives "(nu".
        len = conversion.precision >= 0 && conversion.precision < 6 ? conversion.precision : 6;
    }
    int32_t pad = conversion.width > len ? conversion.width - len : 0;
    if (!conversion.leftAlign) out.Pad(pad);
    for (int32_t i = 0; i < len; ++i) {
        char16_t unit = text ? static_cast<char16_t>(static_cast<std::make_unsigned_t<Unit>>(text[i]))
                             : static_cast<char16_t>(kNull[i]);
        out.Put(unit);
    }
    if (conversion.leftAlign) out.Pad(pad);
}

}  // namespace

// Walks the format once, taking arguments in the order the directives ask for them. Their types
// must match the conversions and length modifiers, since nothing here can check them. The caller
// must not read on from args afterwards.
int32_t FormatStringWV(char16_t* buf, int32_t count, const char16_t* format, va_list args) {
    if (!buf || count <= 0) return 0;
    WideSink out{buf, count - 1};
    const char16_t* p = format;
    // A full buffer does not end the loop: later directives still take their arguments, but the
    // sink drops their output.
    while (p && *p) {
        if (*p != u'%') {
            out.Put(*p++);
            continue;
        }
        const char16_t* start = p++;
        Conversion conversion;
        for (; *p == u'-' || *p == u'+' || *p == u' ' || *p == u'0' || *p == u'#'; ++p) {
            if (*p == u'-') conversion.leftAlign = true;
            conversion.flags.push_back(static_cast<char>(*p));
        }
        if (*p == u'*') {
            // As in C, a negative '*' width asks for left alignment: -8 becomes the flag '-' and
            // width 8.
            int w = va_arg(args, int);
            if (w < 0) {
                conversion.leftAlign = true;
                conversion.flags.push_back('-');
                w = -w;
            }
            conversion.width = w;
            ++p;
        } else {
            for (; *p >= u'0' && *p <= u'9'; ++p)
                conversion.width = (conversion.width < 0 ? 0 : conversion.width) * 10 + (*p - u'0');
        }
        if (*p == u'.') {
            ++p;
            // A '.' without digits means precision 0; a negative '*' precision counts as none
            // given.
            conversion.precision = 0;
            if (*p == u'*') {
                int prec = va_arg(args, int);
                conversion.precision = prec < 0 ? -1 : prec;
                ++p;
            } else {
                for (; *p >= u'0' && *p <= u'9'; ++p) conversion.precision = conversion.precision * 10 + (*p - u'0');
            }
        }
        // Keep absurd widths from turning one conversion into megabytes of padding.
        if (conversion.width > 4096) conversion.width = 4096;
        if (conversion.precision > 4096) conversion.precision = 4096;

        // ll is stored as 'q', which leaves 'L' for long double alone.
        char length = 0;  // 'H' hh, 'h', 'l', 'L' ll or long double, 'z', 'j', 't'
        if (*p == u'h') {
            length = 'h';
            if (*++p == u'h') {
                length = 'H';
                ++p;
            }
        } else if (*p == u'l') {
            length = 'l';
            if (*++p == u'l') {
                length = 'q';
                ++p;
            }
        } else if (*p == u'L' || *p == u'z' || *p == u'j' || *p == u't') {
            length = static_cast<char>(*p++);
        }

        char16_t conv = *p;
        if (conv == 0) {
            // A lone '%' at the end is written as it stands.
            for (const char16_t* q = start; q < p; ++q) out.Put(*q);
            break;
        }
        ++p;
        switch (conv) {
            // Flags and width have no effect here: "%5%" gives a single '%'.
            case u'%':
                out.Put(u'%');
                break;
            case u'd':
            case u'i': {
                // va_arg must name the type the caller passed, so the length picks it; the value
                // then widens to long long and one "lld" serves all lengths.
                long long v;
                if (length == 'q' || length == 'j')
                    v = va_arg(args, long long);
                else if (length == 'l')
                    v = va_arg(args, long);
                else if (length == 'z' || length == 't')
                    v = va_arg(args, ptrdiff_t);
                else
                    v = va_arg(args, int);
                // Short types arrive promoted to int and are cut back after the read: 300 with
                // %hhd gives 44.
                if (length == 'h') v = static_cast<short>(v);
                if (length == 'H') v = static_cast<signed char>(v);
                PutNumber(out, conversion, "lld", v);
                break;
            }
            case u'u':
            case u'x':
            case u'X':
            case u'o': {
                unsigned long long v;
                if (length == 'q' || length == 'j')
                    v = va_arg(args, unsigned long long);
                else if (length == 'l')
                    v = va_arg(args, unsigned long);
                else if (length == 'z' || length == 't')
                    v = va_arg(args, size_t);
                else
                    v = va_arg(args, unsigned int);
                // This cut makes -1 with %hx print ffff instead of ffffffff.
                if (length == 'h') v = static_cast<unsigned short>(v);
                if (length == 'H') v = static_cast<unsigned char>(v);
                const char* c = conv == u'u' ? "llu" : conv == u'x' ? "llx" : conv == u'X' ? "llX" : "llo";
                PutNumber(out, conversion, c, v);
                break;
            }
            case u'f':
            case u'F':
            case u'e':
            case u'E':
            case u'g':
            case u'G':
            case u'a':
            case u'A': {
                // Holds an optional 'L', the conversion letter and a closing 0. A float arrives
                // promoted to double, so only 'L' changes the type read.
                char c[3] = {0, 0, 0};
                if (length == 'L') {
                    c[0] = 'L';
                    c[1] = static_cast<char>(conv);
                    PutNumber(out, conversion, c, va_arg(args, long double));
                } else {
                    c[0] = static_cast<char>(conv);
                    PutNumber(out, conversion, c, va_arg(args, double));
                }
                break;
            }
            case u'p':
                PutNumber(out, conversion, "p", va_arg(args, void*));
                break;
            case u'c':
            case u'C': {
                // A char16_t is promoted to int in variable arguments. One unit is written, so a
                // surrogate pair takes two directives.
                char16_t unit = static_cast<char16_t>(va_arg(args, int));
                int32_t pad = conversion.width > 1 ? conversion.width - 1 : 0;
                if (!conversion.leftAlign) out.Pad(pad);
                out.Put(unit);
                if (conversion.leftAlign) out.Pad(pad);
                break;
            }
            // %s reads UTF-16 unless h is given; %S is the reverse, narrow unless l is given.
            case u's':
                if (length == 'h')
                    PutText(out, conversion, va_arg(args, const char*));
                else
                    PutText(out, conversion, va_arg(args, const char16_t*));
                break;
            case u'S':
                if (length == 'l')
                    PutText(out, conversion, va_arg(args, const char16_t*));
                else
                    PutText(out, conversion, va_arg(args, const char*));
                break;
            default:
                // Unknown conversions (and %n, which would write through an argument) are copied
                // as text and consume no argument.
                for (const char16_t* q = start; q < p; ++q) out.Put(*q);
                break;
        }
    }
    buf[out.stored] = 0;
    return out.stored;
}

// A result of count - 1 can mean that the text was cut.
int32_t FormatStringW(char16_t* buf, int32_t count, const char16_t* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t r = FormatStringWV(buf, count, format, args);
    va_end(args);
    return r;
}
