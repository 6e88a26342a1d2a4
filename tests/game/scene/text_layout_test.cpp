/*
 * Checks how the scene registry measures, wraps, scales and draws text. The fixture registers one
 * synthetic font whose sizes make every expected width and height easy to work out by hand. The
 * layout tests pass a text, a box and a largest scale, then read back the lines and the scale that
 * were written. The last test draws through a recording device and inspects the vertices. The
 * fixture's line buffer is reused between calls, so each call has to replace what the previous one
 * left.
 */
#include "tests/game/scene/registry_fixture.h"

#include <string>

#include "engine/core/vec_math.h"
#include "engine/graphics/font.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

// A font whose every glyph, the blank included, is 10 wide and 20 high: a text's width is ten
// times its length.
class TextLayoutTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        auto* record = new FontRecord();
        gfx_test::MakePicture(280, 20, record);
        // The header's 20 is the glyph height and 27 counts the blank plus 26 letters. Letter c
        // starts at x = 10 + 10 * c, so Z covers 260 to 270 and stays inside the 280 wide picture.
        std::string metrics = "0 20 27\n32 0 0 10\n";
        for (int32_t c = 0; c < 26; ++c)
            metrics += std::to_string(65 + c) + " " + std::to_string(10 + 10 * c) + " 0 10\n";
        fontParseMetrics(record, reinterpret_cast<const uint8_t*>(metrics.data()),
                         static_cast<int32_t>(metrics.size()));
        font_ = scene_->AddFont("fake", nullptr, 0);
        // The record is attached by hand, so measuring works without a font file behind the name.
        scene_->GetFontDesc(font_)->font = record;
    }
    std::vector<std::u16string> Lines() const {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < lines_.Count(); ++i) out.push_back(lines_.items[i]);
        return out;
    }
    int32_t font_ = -1;
    TextLines lines_;
    // No test expects a negative scale, so a layout call that forgets to write its result shows
    // up.
    float scale_ = -1.0f;
};

TEST_F(TextLayoutTest, MeasuresInTheRegisteredFont) {
    EXPECT_EQ(scene_->GetTextWidth(font_, u"AB C"), 40.0f);
    EXPECT_EQ(scene_->GetFontHeight(font_), 20.0f);
    EXPECT_EQ(scene_->GetTextWidth(font_, nullptr), 0.0f);
    EXPECT_EQ(scene_->GetTextWidth(7, u"AB"), 0.0f);
    EXPECT_EQ(scene_->GetFontHeight(-1), 0.0f);
}

TEST_F(TextLayoutTest, ABlanklessTextTooWideShrinksToTheBoxAndRoundsDown) {
    // 140 wide in a box 100 wide and three lines high: one line at 100 / 140, rounded to 0.7.
    EXPECT_EQ(scene_->LayoutText(u"AAAAAAAAAAAAAA", &lines_, &scale_, font_, 100.0f, 60.0f, 1.0f), 0);
    EXPECT_EQ(Lines(), std::vector<std::u16string>{u"AAAAAAAAAAAAAA"});
    EXPECT_NEAR(scale_, 0.7f, 1e-6f);
    scene_->LayoutTextBox(u"AAAAAAAAAAAAAA", &lines_, &scale_, font_, 100.0f, 60.0f, 1.0f);
    EXPECT_EQ(Lines(), std::vector<std::u16string>{u"AAAAAAAAAAAAAA"});
    EXPECT_NEAR(scale_, 0.7f, 1e-6f);
}

TEST_F(TextLayoutTest, BlanksBetweenWordsShrinkToOneAndLinesFillToTheTarget) {
    EXPECT_EQ(scene_->LayoutText(u"AB  CD", &lines_, &scale_, font_, 1000.0f, 20.0f, 1.0f), 1);
    EXPECT_EQ(Lines(), std::vector<std::u16string>{u"AB CD"});
    EXPECT_EQ(scale_, 1.0f);
    // Two lines of 30: the first word keeps its blank, the second does not fit behind it.
    EXPECT_EQ(scene_->LayoutText(u"AB  CD", &lines_, &scale_, font_, 30.0f, 40.0f, 1.0f), 1);
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"AB ", u"CD"}));
    EXPECT_EQ(scale_, 1.0f);
}

TEST_F(TextLayoutTest, ABoxWithoutSizeOrAnEmptyTextGivesNoLines) {
    // A leftover line makes the empty result below prove that the call clears the buffer.
    lines_[0] = u"old";
    EXPECT_EQ(scene_->LayoutText(u"AB CD", &lines_, &scale_, font_, 100.0f, 0.0f, 0.8f), 0);
    EXPECT_TRUE(Lines().empty());
    // The scale is written even when there are no lines, and rounding takes 0.8 down to 0.75.
    EXPECT_EQ(scale_, 0.75f);
    scene_->LayoutTextBox(u"AB CD", &lines_, &scale_, font_, 0.0f, 100.0f, 1.0f);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(scale_, 1.0f);
    scene_->LayoutTextBox(u"", &lines_, &scale_, font_, 100.0f, 100.0f, 0.5f);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(scale_, RoundZoom(0.5f));
    EXPECT_EQ(scene_->LayoutText(nullptr, &lines_, &scale_, font_, 100.0f, 100.0f, 1.0f), 0);
    EXPECT_EQ(scene_->LayoutText(u"AB", &lines_, nullptr, font_, 100.0f, 100.0f, 1.0f), 0);
}

TEST_F(TextLayoutTest, ParagraphsStartNewLinesAtTheRoundedMaximumScale) {
    // Each <> ends a paragraph, but the doubled one adds no empty line: three lines come out, not
    // four.
    scene_->LayoutTextBox(u"AB<>CD<><>EF GH", &lines_, &scale_, font_, 1000.0f, 100.0f, 0.95f);
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"AB", u"CD", u"EF GH"}));
    EXPECT_EQ(scale_, RoundZoom(0.95f));
    EXPECT_NEAR(scale_, 0.9f, 1e-6f);
}

TEST_F(TextLayoutTest, ATextFourTimesTooWideForAOneLineBoxIsBalancedOnTwoLinesAtHalfSize) {
    // 200 wide at scale 1 in a box 50 wide and one line high.
    const char16_t* text = u"AAAA AAAA AAAA AAAAA";
    EXPECT_EQ(scene_->LayoutText(text, &lines_, &scale_, font_, 50.0f, 20.0f, 1.0f), 0);
    scene_->LayoutTextBox(text, &lines_, &scale_, font_, 50.0f, 20.0f, 1.0f);
    // At half size each line's ten glyphs are 50 wide and the two lines are 20 high together,
    // which fills the box exactly.
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"AAAA AAAA ", u"AAAA AAAAA"}));
    EXPECT_EQ(scale_, 0.5f);
}

TEST_F(TextLayoutTest, AMissingFontLeavesTheTextOnOneLineAtTheRoundedMaximum) {
    const int32_t missing = scene_->AddFont("data\\no_such_font.png", nullptr, 0);
    for (int32_t font : {missing, 42, -1}) {
        SCOPED_TRACE(font);
        scene_->LayoutTextBox(u"AB CD EF", &lines_, &scale_, font, 100.0f, 40.0f, 0.8f);
        EXPECT_EQ(Lines(), std::vector<std::u16string>{u"AB CD EF"});
        EXPECT_EQ(scale_, 0.75f);
        // A result of 0 does not mean the outputs are untouched: the scale is still written.
        EXPECT_EQ(scene_->LayoutText(u"AB CD EF", &lines_, &scale_, font, 100.0f, 40.0f, 1.0f), 0);
        EXPECT_EQ(scale_, 1.0f);
    }
}

TEST_F(TextLayoutTest, DrawTextTruncatesThePositionAndSkipsWhatCannotBeDrawn) {
    host::RecordingDevice* dev = host::RecordingGfxDevice();
    grBeginFrame();
    // Cleared after the frame begins, so that only vertices from the calls below are counted.
    dev->ClearLog();
    scene_->DrawText(font_, u"AB", 10.9f, 20.7f, 1.0f, 0x65010404, 0xFF112233, 0, -1, -1);
    scene_->DrawText(font_, nullptr, 0.0f, 0.0f, 1.0f, 0x65010404, 0xFFFFFFFF, 0, -1, -1);
    scene_->DrawText(9, u"AB", 0.0f, 0.0f, 1.0f, 0x65010404, 0xFFFFFFFF, 0, -1, -1);
    grEndScene();
    std::vector<host::RecordedVertex> v;
    for (const auto& d : dev->draws) {
        auto part = host::RecordingDevice::Vertices(d);
        v.insert(v.end(), part.begin(), part.end());
    }
    // Four vertices a glyph for AB alone: the null text and the unregistered font 9 add none.
    ASSERT_EQ(v.size(), 8u);  // two glyphs
    EXPECT_EQ(v[0].x, 10.0f);
    EXPECT_EQ(v[0].y, 20.0f);
    EXPECT_EQ(v[0].diffuse, 0xFF112233u);
}

}  // namespace
