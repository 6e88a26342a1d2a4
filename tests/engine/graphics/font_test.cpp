/*
 * Checks the font code through the recording device: metrics text is parsed into a font record,
 * and the tests then read widths from it or look at the vertices that drawing produced. Each font
 * gets its picture first and its metrics second, because the accepted glyphs depend on the
 * picture's size. Log lines from the engine are collected in one shared list, so a test can count
 * the metrics lines that were refused. The last test needs no device and covers only how a path's
 * extension is replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/file_log.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/path_names.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::RecordingGraphics;
using host::RecordedVertex;
using host::RecordingDevice;

// One list shared by the whole test program: the log sink is a lambda without captures, so it can
// reach the lines only through a function like this. SetUp empties it, or one test's lines would
// count in the next.
std::vector<std::string>& FontLogs() {
    static std::vector<std::string> lines;
    return lines;
}

void ParseInto(FontRecord* font, const std::string& text) {
    fontParseMetrics(font, reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()));
}

// The metrics example: A 12 wide, B 10 wide with 1 before and 2 after, in a 48-pixel picture.
const char kTwoGlyphs[] = "10 24 2\r\n65 0 0 12\r\n66 12 0 1 10 2\r\n";

class FontTest : public RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        ASSERT_EQ(Init(), 0);
        // Cleared after Init, so the list starts empty for the test's own parsing.
        FontLogs().clear();
        filesSetLogSink([](const char* line) { FontLogs().emplace_back(line); });
    }
    void TearDown() override {
        // The sink goes before the engine is shut down, so lines logged during the shutdown are
        // not collected.
        filesSetLogSink(nullptr);
        RecordingGraphics::TearDown();
    }
    // A font picture in its own device texture with the given metrics.
    static FontRecord* MakeFont(int16_t w, int16_t h, const std::string& metrics) {
        // Not deleted by the tests: MakePicture registers the record in the engine's list, which
        // releases it. The picture must come before the parsing, since a glyph reaching past its
        // edge is dropped.
        auto* font = new FontRecord();
        gfx_test::MakePicture(w, h, font);
        ParseInto(font, metrics);
        return font;
    }
};

TEST_F(FontTest, MetricsOfTheTwoGlyphExample) {
    FontRecord* font = MakeFont(64, 48, kTwoGlyphs);
    EXPECT_EQ(fontHeight(font), 24);
    EXPECT_EQ(fontSpaceWidth(font), 12);
    EXPECT_EQ(fontStyleCount(font), 2);
    // The table is indexed by character code, so its size is the highest code plus one: 66 + 1.
    EXPECT_EQ(font->tableSize, 67);
    EXPECT_EQ(font->glyphCount, 2);
    // A takes 12 and B takes 1 + 10 + 2 = 13, together 25. A count of -1 measures the whole
    // string.
    EXPECT_EQ(fontTextWidth(font, u"AB", -1), 25);
    EXPECT_EQ(fontTextWidthA(font, "AB", 1), 12);
    EXPECT_EQ(fontTextWidthA(font, "A B", -1), 37);      // no glyph for the space: half the line height
    EXPECT_EQ(fontTextWidth(font, u"A\u0100", -1), 12);  // beyond the table: nothing
    // The running widths are 12, 25 and 37. Counting stops once the limit is reached, so 25 gives
    // two characters, while 26 also counts the third, which only partly fits.
    EXPECT_EQ(fontFitChars(font, "ABAB", 25), 2);
    EXPECT_EQ(fontFitChars(font, "ABAB", 26), 3);
    int32_t x, y, w, lh, before, after;
    fontGetGlyph(font, 66, &x, &y, &w, &lh, &before, &after);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(FontLogs().empty());
}

TEST_F(FontTest, ASpaceGlyphWithAWidthIsMeasuredAndDrawn) {
    FontRecord* font = MakeFont(64, 24, "0 24 2\n32 30 0 7\n65 0 0 12\n");
    EXPECT_EQ(fontSpaceWidth(font), 7);
    // 12 + 7 + 12: the glyph's own width replaces the half line height of 12.
    EXPECT_EQ(fontTextWidthA(font, "A A", -1), 31);
    Frame();
    fontDrawTextA(0x65010202, font, 0, 0, " ", 0xFFFFFFFF, 0, -1, -1);
    EXPECT_EQ(Drawn().size(), 4u);
}

TEST_F(FontTest, BadMetricsLinesAreSkippedWithALogLine) {
    const std::string longLine(300, '7');
    // The refused lines are the overlong one, a code too high, a negative code, one with too few
    // numbers and one with an 18-digit value. Only the line for 66 is good.
    const std::string text =
        "0 20 7\n" + longLine + "\n70000 0 0 5\n-3 0 0 5\n65 0 0\n67 0 0 1 1 166666666666666666\n66 4 0 5\n";
    FontRecord* font = MakeFont(64, 20, text + "");
    // Still 66 + 1: the refused lines for 67 and 70000 did not enlarge the table.
    EXPECT_EQ(font->tableSize, 67);
    EXPECT_EQ(fontGetGlyphWidth(font, 66), 5);
    EXPECT_EQ(fontGetGlyphWidth(font, 65), 0);
    EXPECT_EQ(fontGetGlyphWidth(font, 67), 0);
    // Five refused lines, then the file ends before the seventh glyph.
    EXPECT_EQ(FontLogs().size(), 6u);
}

TEST_F(FontTest, MissingMetricsGiveOneStyleAndNoHeight) {
    FontRecord* font = MakeFont(64, 48, "");
    EXPECT_EQ(fontHeight(font), 0);
    EXPECT_EQ(fontStyleCount(font), 1);
    EXPECT_EQ(font->tableSize, 0);
    EXPECT_EQ(fontTextWidth(font, u"abc", -1), 0);
}

TEST_F(FontTest, AGlyphReachingPastThePictureIsDropped) {
    // A covers columns 0 to 12 of the 20; B would end at 12 + 10 = 22, so its entry stays zero.
    FontRecord* font = MakeFont(20, 24, "0 24 2\n65 0 0 12\n66 12 0 10\n");
    EXPECT_EQ(fontGetGlyphWidth(font, 65), 12);
    EXPECT_EQ(fontGetGlyphWidth(font, 66), 0);
    EXPECT_EQ(fontGetGlyphX(font, 66), 0);
}

TEST_F(FontTest, CentredTextAtScaleTwoStartsHalfItsScaledWidthLeft) {
    FontRecord* font = MakeFont(64, 48, kTwoGlyphs);
    Frame();
    fontDrawTextW(0x65010202, font, 100, 50, 2.0f, 2.0f, u"AB", 0xFFFFFFFF, 0, 0, -1);
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 8u);
    // The halving is in whole numbers: 25 / 2 gives 12, so the text starts 24 to the left, not 25.
    EXPECT_FLOAT_EQ(v[0].x, 76.0f);   // 100 - 2 x (25 / 2)
    EXPECT_FLOAT_EQ(v[3].x, 100.0f);  // A is 24 wide at scale 2
    EXPECT_FLOAT_EQ(v[3].y, 98.0f);   // 48 high
    EXPECT_FLOAT_EQ(v[4].x, 102.0f);  // B after A's advance and its own 2 before
}

TEST_F(FontTest, StylesPickTheirBand) {
    FontRecord* font = MakeFont(64, 48, kTwoGlyphs);
    struct Case {
        int32_t flags;
        float top;  // texel row of the glyph's top, as a share of the picture
        float y;
    };
    // Value 2 selects the lower band, which starts at 24 of 48 rows. Value 1 alone changes nothing
    // here; together with 2 it moves the glyph one unit down.
    const Case cases[] = {{0, 0.0f, 10.0f}, {1, 0.0f, 10.0f}, {2, 0.5f, 10.0f}, {3, 0.5f, 11.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Frame();
        fontDrawTextA(0x65010202, font, 10, 10, "A", 0xFFFFFFFF, c.flags, -1, -1);
        const auto v = Drawn();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].v, c.top);
        EXPECT_FLOAT_EQ(v[0].y, c.y);
        grBeginFrame();
    }
}

TEST(ChangeExtension, ReplacesOnlyTheFileNamesExtension) {
    struct Case {
        const char* path;
        const char* ext;
        const char* expected;
    };
    // A dot in a folder name does not count as an extension. A null extension keeps an existing
    // one but still adds a dot to a name without one, while an empty extension leaves just the
    // dot.
    const Case cases[] = {
        {"data\\font\\big.png", "fh", "data\\font\\big.fh"},
        {"data/v1.2/big", "fh", "data/v1.2/big.fh"},
        {"data/big.png", nullptr, "data/big.png"},
        {"data/v1.2/big", nullptr, "data/v1.2/big."},
        {"data/big.png", "", "data/big."},
        {"big", "xml", "big.xml"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeExtension(c.path, c.ext), c.expected) << c.path;
    // The result is cut to 255 characters.
    EXPECT_EQ(ChangeExtension(std::string(300, 'a').c_str(), "fh").size(), 255u);
}

}  // namespace
