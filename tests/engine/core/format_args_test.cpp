// Formats from data filled with typed arguments: a directive takes an argument only when it fits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/format_args.h"

namespace {
// Formats into a buffer of exactly count units, filled with '#' beforehand so that a missing
// terminator is noticed: the unit at the returned length must be 0. For a count of zero or less
// one unit is still allocated, to have a valid pointer, but there is no text to read back.
std::u16string FormatArgs(const char16_t* format, const std::vector<TextFormatArg>& args, int32_t count = 256) {
    std::vector<char16_t> buf(static_cast<size_t>(count > 0 ? count : 1), u'#');
    const int32_t n = FormatTextArgs(buf.data(), count, format, args.data(), static_cast<int32_t>(args.size()));
    if (count <= 0) return u"(none)";
    EXPECT_EQ(buf[static_cast<size_t>(n)], 0);
    return std::u16string(buf.data(), static_cast<size_t>(n));
}
}  // namespace

TEST(FormatArgsTest, DirectivesTakeOnlyArgumentsThatFit) {
    const TextFormatArg seven = TextFormatArg::Number(7), minus = TextFormatArg::Number(-70000);
    const TextFormatArg text = TextFormatArg::Text(u"2 min");
    struct Case {
        const char16_t* format;
        std::vector<TextFormatArg> args;
        const char16_t* expected;
    };
    // A directive without a fitting argument is written out as it stands and uses nothing up, so
    // in the second row the 7 is still there for %d. The short forms cut -70000 to their width: 16
    // bits give -70000 + 65536 = -4464, 8 bits give -112, and %u shows 4294967296 - 70000.
    const Case cases[] = {
        {u"%d trees, hold %s", {seven, text}, u"7 trees, hold 2 min"},
        {u"%s then %d", {seven, text}, u"%s then 7"},  // a text directive skips a number
        {u"%d and %d", {seven}, u"7 and %d"},          // nothing left for the second
        {u"%5d|%-4d|%03d", {seven, seven, seven}, u"    7|7   |007"},
        {u"%hd %hhd %x %u", {minus, minus, seven, minus}, u"-4464 -112 7 4294897296"},
        {u"%ld %lld %zd", {seven, seven, seven}, u"7 7 7"},
        {u"%*d %.*s", {seven, text}, u"%*d %.*s"},  // star widths never read an argument
        {u"%f %p %n %d", {seven}, u"%f %p %n 7"},
        {u"100%% of %s", {text}, u"100% of 2 min"},
        {u"%.3s|%6s", {text, text}, u"2 m| 2 min"},
        {u"%c%S", {TextFormatArg::Number(u'A'), text}, u"A2 min"},
        {u"ends in %", {seven}, u"ends in %"},
        {u"%s", {TextFormatArg::Text(nullptr)}, u""},
    };
    // The label is made of the first three units. The shortest format, "%s", has its terminator as
    // the third, so the range stays inside the literal.
    for (const Case& c : cases)
        EXPECT_EQ(FormatArgs(c.format, c.args), c.expected) << std::string(c.format, c.format + 3);
}

TEST(FormatArgsTest, OutputStaysInsideTheBuffer) {
    const TextFormatArg big = TextFormatArg::Number(123456);
    // Six units hold five characters and the terminator: "ab " takes three, which leaves two
    // digits of the number.
    EXPECT_EQ(FormatArgs(u"ab %d cd", {big}, 6), u"ab 12");
    EXPECT_EQ(FormatArgs(u"%4000d", {big}, 8), u"       ");
    EXPECT_EQ(FormatArgs(u"abc", {}, 1), u"");
    EXPECT_EQ(FormatArgs(u"abc", {}, 0), u"(none)");
    EXPECT_EQ(FormatTextArgs(nullptr, 4, u"x", nullptr, 0), 0);
    // A null format still terminates the buffer, so a caller can read it as an empty text.
    char16_t buf[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(FormatTextArgs(buf, 4, nullptr, nullptr, 0), 0);
    EXPECT_EQ(buf[0], 0);
}
