/*
 * Checks comparing, copying, converting and formatting of narrow and UTF-16 text, and a reference
 * type that can hold either width. The functions do not share one set of rules: some read bytes
 * above 127 as unsigned and others as signed, and null input is an empty text in one place and a
 * mismatch in another. Where a copy or format takes a size, that size includes the terminator, and
 * text that is too long is cut to fit. IntToText and DupText return memory that the caller
 * releases with free.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/text_ref.h"
#include "engine/core/text_utils.h"
#include "engine/core/wide_text.h"

namespace {

TEST(TextUtilsTest, CompareNoCase) {
    struct Case {
        const char* a;
        const char* b;
        int32_t expected;
    };
    // Null on either side gives 1, even when both are null, so two nulls do not count as equal.
    const Case cases[] = {
        {"main", "MAIN", 0}, {"a", "b", -1},        {"b", "a", 1},         {nullptr, "a", 1},
        {"a", nullptr, 1},   {nullptr, nullptr, 1}, {"Main", "mainx", -1}, {"mainx", "MAIN", 1},
        {"", "", 0},         {"_", "a", 1},  // '_' (95) sorts after 'A' (65) once a is upper-cased
        {"\xE9", "a", -1},                   // bytes above 127 compare as negative signed values
        {"a\xE9", "A", -1},                  // a byte above 127 sorts before the end of the shorter text
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareNoCase(c.a, c.b), c.expected) << (c.a ? c.a : "null") << " vs " << (c.b ? c.b : "null");
}

TEST(TextUtilsTest, CopyTextTruncatesAndReturnsSourcePosition) {
    const char* src = "abcdef";
    char buf[8] = "zzzzzzz";
    // The return value is the place in the source where copying stopped, so a caller can go on
    // with the rest, here "def". With size 1 there is room for the terminator only, nothing is
    // consumed, and src itself comes back.
    EXPECT_EQ(CopyText(buf, src, 4), src + 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(CopyText(buf, src, 8), src + 6);
    EXPECT_STREQ(buf, "abcdef");
    EXPECT_EQ(CopyText(buf, src, 1), src);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(CopyText(nullptr, src, 4), src);
    EXPECT_EQ(CopyText(buf, nullptr, 4), nullptr);

    // AppendText is given no size, so the caller must provide the room: 5 + 7 characters and the
    // terminator need 13 of these 16 bytes.
    char joined[16] = "data\\";
    AppendText(joined, "map.ini");
    EXPECT_STREQ(joined, "data\\map.ini");
    AppendText(joined, nullptr);
    AppendText(nullptr, "x");
    EXPECT_STREQ(joined, "data\\map.ini");
}

TEST(TextUtilsTest, WideningAndNarrowingKeepByteValues) {
    char16_t wide[8];
    WidenInto(wide, "A\xE9");
    EXPECT_EQ(wide[0], u'A');
    // The byte is widened as unsigned; as a signed char it would become 0xFFE9.
    EXPECT_EQ(wide[1], 0x00E9);
    EXPECT_EQ(wide[2], 0);
    EXPECT_EQ(WidenText("\xE9z"), std::u16string(u"\u00E9z"));

    char narrow[8];
    // Narrowing keeps the low byte of each unit, so 0x20AC becomes 0xAC and different characters
    // can end up as the same byte.
    const char16_t units[] = {u'k', 0x01E9, 0x20AC, 0};
    NarrowText(units, narrow);
    EXPECT_EQ(std::string(narrow), std::string("k\xE9\xAC"));
    EXPECT_EQ(NarrowText(units), std::string("k\xE9\xAC"));

    char16_t mixed[] = u"MiXeD 123 \u00C9";
    EXPECT_EQ(LowerCaseW(mixed), mixed);
    EXPECT_EQ(std::u16string(mixed), std::u16string(u"mixed 123 \u00C9"));  // only A-Z change
    EXPECT_EQ(LowerCaseCharW(u'Q'), u'q');
    EXPECT_EQ(LowerCaseCharW(u'['), u'[');

    uint32_t wide32[4] = {7, 7, 7, 7};
    const char16_t ab[] = {u'a', 0xFFFF, 0};
    WideToUnits32(ab, wide32);
    // 0xFFFF must be extended with zeros; with its sign it would be 0xFFFFFFFF.
    EXPECT_EQ(wide32[1], 0xFFFFu);
    EXPECT_EQ(wide32[2], 0u);
    // The way back drops the upper 16 bits and builds no surrogate pair: 0x10041 becomes 0x41,
    // 'A'.
    const uint32_t big[] = {0x10041, 0x42, 0};
    char16_t back[4];
    Units32ToWide(big, back);
    EXPECT_EQ(std::u16string(back), std::u16string(u"AB"));
}

TEST(TextUtilsTest, FormatStringBoundsItsOutput) {
    char buf[8];
    EXPECT_EQ(FormatString(buf, sizeof buf, "%d-%s", 12, "ab"), 5);
    EXPECT_STREQ(buf, "12-ab");
    // Returns the 7 characters kept, not the 10 the full text needs as snprintf would, so the
    // result is also the index of the terminator.
    EXPECT_EQ(FormatString(buf, sizeof buf, "%s", "0123456789"), 7);
    EXPECT_STREQ(buf, "0123456");
}

// Passes variable arguments on to the va_list form, as the callers need. Results beyond 127 units
// would be cut.
std::u16string FormatW(const char16_t* format, ...) {
    char16_t buf[128];
    va_list args;
    va_start(args, format);
    FormatStringWV(buf, 128, format, args);
    va_end(args);
    return buf;
}

TEST(TextUtilsTest, FormatStringWConversions) {
    EXPECT_EQ(FormatW(u"%d|%i|%u", -5, 42, 4000000000u), u"-5|42|4000000000");
    EXPECT_EQ(FormatW(u"%x|%X|%08X|%#x", 255, 255, 0xBEEF, 16), u"ff|FF|0000BEEF|0x10");
    // 3.25 is exact in binary, so one decimal is a true tie and goes to the even 3.2. 2.345f is
    // stored slightly above 2.345 and so rounds up to 2.35.
    EXPECT_EQ(FormatW(u"%f|%.2f|%6.1f|%-6.1f|", 1.5, 2.345f, 3.25, 3.25), u"1.500000|2.35|   3.2|3.2   |");
    EXPECT_EQ(FormatW(u"[%s]=%s\r\n", u"main", u"\u00E9t\u00E9"), u"[main]=\u00E9t\u00E9\r\n");
    // %S and %hs read narrow text, %s and %ls UTF-16; an argument of the wrong width would be read
    // with the wrong unit size.
    EXPECT_EQ(FormatW(u"%S|%hs|%ls", "narrow\xE9", "hs", u"ls"), u"narrow\u00E9|hs|ls");
    EXPECT_EQ(FormatW(u"%5s|%-4s|%.2s|%*d", u"ab", u"c", u"xyz", 4, 7), u"   ab|c   |xy|   7");
    EXPECT_EQ(FormatW(u"%c%c|100%%", u'\u00E9', 'A'), u"\u00E9A|100%");
    // %hd keeps 16 bits, 70000 - 65536 = 4464. In %5.3d the precision first makes 004 and the
    // width then adds two spaces.
    EXPECT_EQ(FormatW(u"%lld|%ld|%hd|%5.3d", -9000000000LL, 7L, 70000, 4), u"-9000000000|7|4464|  004");
    EXPECT_EQ(FormatW(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
    EXPECT_EQ(FormatW(u"%n%q|%"), u"%n%q|%");  // never writes through an argument
}

TEST(TextUtilsTest, FormatStringWTruncates) {
    char16_t buf[6];
    EXPECT_EQ(FormatStringW(buf, 6, u"%d%s", 1234, u"5678"), 5);
    EXPECT_EQ(std::u16string(buf), u"12345");
    EXPECT_EQ(FormatStringW(buf, 1, u"abc"), 0);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(FormatStringW(buf, 0, u"abc"), 0);
    // The number fills its width of five, which uses up the buffer, and the '!' is dropped.
    EXPECT_EQ(FormatText(buf, 6, u"%5.1f!", 2.0), 5);
    EXPECT_EQ(std::u16string(buf), u"  2.0");
}

TEST(TextRefTest, CompareIgnoresCaseSlashesAndWidth) {
    struct Case {
        TextRef a;
        TextRef b;
        int32_t expected;
    };
    // The result says only equal or different: the longer path gives 1 on either side, so it
    // cannot be used for sorting.
    const Case cases[] = {
        {"data/Map.ini", "DATA\\map.ini", 0},
        {"data/map.ini", "data/map.ini2", 1},
        {"data/map.ini2", "data/map.ini", 1},
        {u"Data/Map.INI", "data\\map.ini", 0},
        {u"data\\\u00E9.png", "DATA/\xE9.PNG", 0},  // 0xE9 widened compares with unit 0xE9
        {u"data/\u00C9.png", "data/\xE9.png", 1},   // only a-z fold
        {"", TextRef(), 0},
        {"a", TextRef(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.Compare(c.b), c.expected);
    TextRef wide(u"Sound/A.wav");
    EXPECT_EQ(wide.CompareNarrow("SOUND\\a.WAV"), 0);
    EXPECT_EQ(wide.CompareWide(u"sound\\a.wa"), 1);
}

TEST(TextRefTest, AccessAndCopies) {
    TextRef narrow("ab\xE9");
    EXPECT_EQ(narrow.Length(), 3);
    // Read as an unsigned byte, so a narrow 0xE9 matches the UTF-16 unit of the same value.
    EXPECT_EQ(narrow.CharAt(2), 0xE9);
    TextRef wide;
    EXPECT_TRUE(wide.IsEmpty());
    EXPECT_EQ(wide.Length(), 0);
    wide.SetWide(u"x\u0101yz");
    EXPECT_EQ(wide.wide, 1);
    EXPECT_FALSE(wide.IsEmpty());
    EXPECT_EQ(wide.Length(), 4);
    EXPECT_EQ(wide.CharAt(1), 0x0101);

    char small[3];
    narrow.CopyNarrow(small, 3);
    EXPECT_STREQ(small, "ab");
    wide.CopyNarrow(small, 3);  // a UTF-16 text keeps the low bytes
    EXPECT_EQ(std::string(small), std::string("x\x01"));

    char16_t w[8];
    narrow.CopyToWide(w);
    EXPECT_EQ(std::u16string(w), std::u16string(u"ab\u00E9"));
    wide.CopyToWide(w, 3);
    EXPECT_EQ(std::u16string(w), std::u16string(u"x\u0101"));
}

TEST(WideTextTest, LengthCompareFindCopy) {
    EXPECT_EQ(WTextLength(u"abc"), 3);
    EXPECT_EQ(WTextLength(nullptr), 0);
    EXPECT_EQ(WTextCompare(u"abc", u"abc"), 0);
    EXPECT_EQ(WTextCompare(u"abc", u"abd"), -1);
    EXPECT_EQ(WTextCompare(u"\uFFFF", u"a"), 1);  // units compare unsigned
    EXPECT_EQ(WTextCompare(u"ab", u"abc"), -1);
    EXPECT_EQ(WTextCompare(nullptr, u"a"), 1);

    const char16_t* text = u"one two two";
    EXPECT_EQ(WTextFind(text, u"two"), text + 4);
    // An empty search text is not found, where the standard strstr would return the start of the
    // text.
    EXPECT_EQ(WTextFind(text, u""), nullptr);
    EXPECT_EQ(WTextFind(u"tw", u"two"), nullptr);
    EXPECT_EQ(WTextFind(text, u"three"), nullptr);
    EXPECT_EQ(WTextFind(nullptr, u"a"), nullptr);

    char16_t buf[16];
    EXPECT_EQ(WTextCopy(buf, u"ab"), 0);
    WTextConcat(buf, u"cd");
    // 0xE9 is -23 as a signed char and widens to 0xFFE9, while WidenInto makes 0x00E9 of it. The
    // two are not interchangeable for text above 127.
    WTextAppendNarrow(buf, "e\xE9");
    EXPECT_EQ(std::u16string(buf), std::u16string(u"abcde\uFFE9"));  // narrow bytes widen as signed chars
}

TEST(WideTextTest, IntToTextAndDupText) {
    struct Case {
        int32_t n;
        const char16_t* text;
    };
    // INT32_MIN is listed because its positive counterpart does not fit an int32_t, so negating it
    // in that type would overflow.
    const Case cases[] = {{-45, u"-45"}, {0, u"0"}, {7, u"7"}, {1000, u"1000"}, {INT32_MIN, u"-2147483648"}};
    for (const Case& c : cases) {
        char16_t* t = IntToText(c.n);
        EXPECT_EQ(std::u16string(t), std::u16string(c.text));
        std::free(t);
    }
    EXPECT_EQ(DupText(nullptr), nullptr);
    // An empty text gives null just as null does, so a caller must not count on getting a buffer.
    EXPECT_EQ(DupText(""), nullptr);
    char* copy = DupText("abc");
    EXPECT_STREQ(copy, "abc");
    std::free(copy);
}

}  // namespace
