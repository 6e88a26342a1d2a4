/*
 * Expands a UTF-16 printf format against a list of typed arguments. A directive is parsed here,
 * checked against the type of the next argument and rebuilt without its length modifier;
 * FormatStringW then formats that one directive into a scratch buffer, and the result is appended
 * as far as the room allows. Directives that fail the check come out as their own text.
 */
#include "engine/core/format_args.h"

#include <string>

#include "engine/core/text_utils.h"

namespace {

// Room for one formatted directive: widths and precisions are cut to 4096 by the formatter.
constexpr int32_t kFormatArgsPiece = 8192 + 64;

bool FormatArgsIsFlag(char16_t c) { return c == u'-' || c == u'+' || c == u' ' || c == u'0' || c == u'#'; }
bool FormatArgsIsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Appends units up to the room left.
void FormatArgsPut(char16_t* buf, int32_t room, int32_t* stored, const char16_t* from, const char16_t* to) {
    for (const char16_t* q = from; q < to && *stored < room; ++q) buf[(*stored)++] = *q;
}

}  // namespace

int32_t FormatTextArgs(char16_t* buf, int32_t count, const char16_t* format, const TextFormatArg* args,
                       int32_t argCount) {
    // Nothing is written here, not even a terminator; with count 1 the loop is skipped and only
    // the terminator is stored.
    if (!buf || count <= 0) return 0;
    const int32_t room = count - 1;
    int32_t stored = 0;
    int32_t next = 0;
    std::u16string piece(kFormatArgsPiece, u'\0');
    const char16_t* p = format;
    while (p && *p && stored < room) {
        if (*p != u'%') {
            buf[stored++] = *p++;
            continue;
        }
        const char16_t* start = p++;
        // The directive rebuilt without its length modifier, for the formatter.
        std::u16string directive = u"%";
        // A '*' would need a further argument, so it is only noted here and makes the fit test
        // below fail.
        bool starred = false;
        while (FormatArgsIsFlag(*p)) directive.push_back(*p++);
        if (*p == u'*') {
            starred = true;
            ++p;
        }
        while (FormatArgsIsDigit(*p)) directive.push_back(*p++);
        if (*p == u'.') {
            directive.push_back(*p++);
            if (*p == u'*') {
                starred = true;
                ++p;
            }
            while (FormatArgsIsDigit(*p)) directive.push_back(*p++);
        }
        int32_t shortBits = 0;  // 16 for h, 8 for hh
        if (*p == u'h') {
            shortBits = 16;
            if (*++p == u'h') {
                shortBits = 8;
                ++p;
            }
        } else if (*p == u'l') {
            if (*++p == u'l') ++p;
        } else if (*p == u'z' || *p == u'j' || *p == u't') {
            ++p;
        }
        const char16_t conv = *p;
        if (conv == 0) {
            FormatArgsPut(buf, room, &stored, start, p);
            break;
        }
        ++p;
        // Only a bare "%%" collapses; "%5%" fails the fit test and is copied whole.
        if (conv == u'%' && p - start == 2) {
            buf[stored++] = u'%';
            continue;
        }
        const bool numberConv = conv == u'd' || conv == u'i' || conv == u'u' || conv == u'x' || conv == u'X' ||
                                conv == u'o' || conv == u'c';
        const bool textConv = conv == u's' || conv == u'S';
        const TextFormatArg* arg = next < argCount && args ? &args[next] : nullptr;
        const bool fits =
            !starred && arg &&
            ((numberConv && arg->type == TextFormatArg::kNumber) || (textConv && arg->type == TextFormatArg::kText));
        // next stays where it is, so "%d %s" with the single text "Ann" gives "%d Ann".
        if (!fits) {
            FormatArgsPut(buf, room, &stored, start, p);
            continue;
        }
        ++next;
        int32_t n = 0;
        if (numberConv) {
            int32_t v = arg->number;
            // The modifier was dropped from the directive, so its narrowing happens here: 70000
            // with %hd becomes 4464, -1 with %hhu becomes 255.
            if (shortBits == 16) v = conv == u'd' || conv == u'i' ? static_cast<int16_t>(v) : static_cast<uint16_t>(v);
            if (shortBits == 8) v = conv == u'd' || conv == u'i' ? static_cast<int8_t>(v) : static_cast<uint8_t>(v);
            directive.push_back(conv == u'i' ? u'd' : conv);
            if (conv == u'u' || conv == u'x' || conv == u'X' || conv == u'o')
                n = FormatStringW(piece.data(), kFormatArgsPiece, directive.c_str(), static_cast<unsigned int>(v));
            else
                n = FormatStringW(piece.data(), kFormatArgsPiece, directive.c_str(), static_cast<int>(v));
        } else {
            // %S would make the formatter read narrow characters, so both conversions go out as
            // %s, which reads UTF-16.
            directive.push_back(u's');
            // A null text counts as empty here, where the formatter would print "(null)".
            n = FormatStringW(piece.data(), kFormatArgsPiece, directive.c_str(), arg->text ? arg->text : u"");
        }
        FormatArgsPut(buf, room, &stored, piece.data(), piece.data() + n);
    }
    buf[stored] = 0;
    return stored;
}
