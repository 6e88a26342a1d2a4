#include "interaction/hint_boxes.h"
#include "tests/interaction/hud_fixture.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/map_hit_test_desc.h"

namespace {

using hud_test::Quad;

class HintBoxesTest : public hud_test::HudTest {
protected:
    // The frame's rectangle from its first and last corner pieces, with the first's colour.
    struct Frame {
        float x1, y1, x2, y2;
        uint32_t colour;
    };
    Frame FrameOf(const std::vector<Quad>& q) {
        const auto first = OfPicture(q, map_.HintPictures.button[0][0]);
        const auto last = OfPicture(q, map_.HintPictures.button[0][8]);
        EXPECT_EQ(first.size(), 1u);
        EXPECT_EQ(last.size(), 1u);
        if (first.empty() || last.empty()) return {};
        return {first[0].x1, first[0].y1, last[0].x2, last[0].y2, first[0].colour};
    }
};

TEST_F(HintBoxesTest, AlphaZeroDrawsNothingAndHalfAlphaGivesTextAQuarter) {
    EXPECT_EQ(DrawHintBox(map_.Fonts, map_.HintPictures, map_.Economy, 0.0f, 500, 300, 1, nullptr, u"AB"), 1);
    EXPECT_EQ(DrawHintText(map_.Fonts, map_.HintPictures, 0.0f, 500, 300, 1, u"AB", 0, 0, 0), 1);
    EXPECT_EQ(DrawHintSmall(map_.Fonts, map_.HintPictures, -1.0f, 500, 300, 1, u"AB"), 1);
    EXPECT_EQ(DrawTextBox(0.0f, 500, 300, 1, u"AB", 0, 0), 1);
    EXPECT_TRUE(Quads().empty());

    DrawHintText(map_.Fonts, map_.HintPictures, 0.5f, 500, 300, 1, u"AB", 0, 0, 0);
    std::vector<Quad> q = Quads();
    EXPECT_EQ(FrameOf(q).colour >> 24, 89u);  // the frame at 0.35
    EXPECT_EQ(TextOf(q), "AB");
    for (const Quad& t : q) {
        if (t.glyph) {
            EXPECT_EQ(t.colour, 0x3FFFFFFFu);
        }
    }
    DrawHintSmall(map_.Fonts, map_.HintPictures, 0.5f, 500, 300, 1, u"AB");
    q = Quads();
    EXPECT_EQ(FrameOf(q).colour >> 24, 127u);                                        // full alpha for the small box
    DrawHintText(map_.Fonts, map_.HintPictures, 1.0f, 500, 300, 1, u"AB", 0, 0, 1);  // red text
    q = Quads();
    for (const Quad& t : q) {
        if (t.glyph) {
            EXPECT_EQ(t.colour, 0xFFFF0000u);
        }
    }
}

// The comics' "Press any key" fades in and out over a dark screen: its light words fade with their
// frame and are never fainter than it, so that a half-faded box does not hold dark words.
TEST_F(HintBoxesTest, TheSmallHintsWordsAreNeverFainterThanTheirFrame) {
    for (const float alpha : {0.15f, 0.5f, 1.0f}) {
        SCOPED_TRACE(alpha);
        DrawHintSmall(map_.Fonts, map_.HintPictures, alpha, 500, 300, 1, u"AB");
        const std::vector<Quad> q = Quads();
        const uint32_t frame = FrameOf(q).colour >> 24;
        int32_t glyphs = 0;
        for (const Quad& t : q) {
            if (!t.glyph) continue;
            ++glyphs;
            EXPECT_EQ(t.colour & 0xFFFFFFu, 0xFFFFFFu);
            EXPECT_GE(t.colour >> 24, frame);
        }
        EXPECT_EQ(glyphs, 2);
    }
}

TEST_F(HintBoxesTest, BoxesShiftAtTheRightEdgeAndStickAtTheTop) {
    DrawTextBox(1.0f, 1020, 300, 1, u"AB", 0, 0);
    Frame f = FrameOf(Quads());
    EXPECT_EQ(f.x2, 1024);
    EXPECT_EQ(f.x1, 1024 - 34);
    EXPECT_EQ(f.y1, 300);
    DrawTextBox(1.0f, 500, 20, -1, u"AB", 0, 0);  // above the point, but no room
    f = FrameOf(Quads());
    EXPECT_EQ(f.y1, 0);
    EXPECT_EQ(f.y2, 30);
    DrawHintText(map_.Fonts, map_.HintPictures, 1.0f, 1020, 300, 1, u"AB", 0, 0, 0);
    f = FrameOf(Quads());
    EXPECT_EQ(f.x2, 1024);
    DrawHintText(map_.Fonts, map_.HintPictures, 1.0f, 500, 10, -1, u"AB", 0, 0, 0);
    f = FrameOf(Quads());
    EXPECT_EQ(f.y1, 0);
}

TEST_F(HintBoxesTest, AMaximumWidthShrinksTheTextAndSizesTheFrame) {
    DrawHintText(map_.Fonts, map_.HintPictures, 1.0f, 500, 300, 1, u"ABCDEFGHIJ", 50, 0, 0);
    const std::vector<Quad> q = Quads();
    const Frame f = FrameOf(q);
    EXPECT_EQ(f.x2 - f.x1, 64);  // the maximum plus the margins
    EXPECT_EQ(f.y2 - f.y1, 32);  // 22 for the line, 10 for the margins
    float left = 1e9f, right = -1e9f;
    for (const Quad& t : q)
        if (t.glyph) {
            left = std::min(left, t.x1);
            right = std::max(right, t.x2);
        }
    EXPECT_LE(right - left, 51.0f);
}

TEST_F(HintBoxesTest, TheTextBoxDefaultFollowsTheScreenHeight) {
    SetScreenScaleSize(2048, 768);  // twice as wide, as high: the text area stays 250 across
    DrawTextBox(1.0f, 1000, 300, 1, u"ABCDEFGHIJKLMNOPQRST ABCDEFGHIJKLMNOPQRST", 0, 0);
    const Frame f = FrameOf(Quads());
    EXPECT_LE(f.x2 - f.x1, 250 + 28);  // 250 from the height, the margin from the width
    EXPECT_EQ(f.y2 - f.y1, 2 * 20 + 10);
}

// A text box says what is still missing ("research it first"): its words in the bold tips font at
// its own size, in a frame that fits the lines, however large the text area it may take.
TEST_F(HintBoxesTest, ATextBoxFitsItsLinesInTheBoldTipsFont) {
    struct Case {
        const char16_t* text;
        int32_t areaW, areaH;
        int32_t boxW, boxH;
        size_t lines;
    };
    const Case cases[] = {
        {u"AB", 0, 0, 20 + 14, 20 + 10, 1},
        // Two lines of the default area: "RESEARCH BUILDING " (18 glyphs with its blank) over "CRAFT FIRST".
        {u"RESEARCH BUILDING CRAFT FIRST", 0, 0, 180 + 14, 2 * 20 + 10, 2},
        {u"RESEARCH IT FIRST", 300, 130, 170 + 14, 20 + 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        DrawTextBox(1.0f, 500, 300, 1, c.text, c.areaW, c.areaH);
        const std::vector<Quad> q = Quads();
        const Frame f = FrameOf(q);
        EXPECT_EQ(f.x2 - f.x1, c.boxW);
        EXPECT_EQ(f.y2 - f.y1, c.boxH);
        std::vector<float> tops;
        for (const Quad& t : q) {
            if (!t.glyph) continue;
            EXPECT_EQ(t.texture, fontTextures_[4]) << "a glyph not of the bold tips font";
            EXPECT_EQ(t.h(), 20.0f) << "a glyph not at the font's own size";
            EXPECT_GE(t.y1, f.y1);
            EXPECT_LE(t.y2, f.y2);
            if (std::find(tops.begin(), tops.end(), t.y1) == tops.end()) tops.push_back(t.y1);
        }
        EXPECT_EQ(tops.size(), c.lines);
    }
}

TEST_F(HintBoxesTest, AmountsAreGreenWhenTheStockCoversThem) {
    for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k, 0));
    map_.Economy.Resources[9]->Stock = 12;
    TArray<CResource*> list;
    list.Add(new CResource(9, 12));
    list.Add(nullptr);
    list.Add(new CResource(9, 13));
    DrawHintBox(map_.Fonts, map_.HintPictures, map_.Economy, 1.0f, 500, 300, 1, &list, u"AB");
    const std::vector<Quad> q = Quads();
    std::string green, red;
    for (const Quad& t : q) {
        if (t.glyph && t.colour == 0xFF00FF00u) green += t.glyph;
        if (t.glyph && t.colour == 0xFFFF0000u) red += t.glyph;
    }
    EXPECT_EQ(green, "12");
    EXPECT_EQ(red, "13");
    EXPECT_EQ(TextOf(q).substr(0, 2), "AB");
    for (int32_t k = 0; k < list.count; ++k) delete list[k];
    list.Free();
    // Without a list: a title box of full height.
    DrawHintBox(map_.Fonts, map_.HintPictures, map_.Economy, 1.0f, 500, 300, 1, nullptr, u"AB");
    const Frame f = FrameOf(Quads());
    EXPECT_EQ(f.y2 - f.y1, 19 + 27 + 10);
}

// A clicked map object's name label: its word in the bold tips font, dark brown on the light panel,
// not in the small white hints font.
TEST_F(HintBoxesTest, AMapObjectsLabelWritesItsNameBoldAndWhiteAsTheTextHints) {
    WriteTexts("HINT=AB\r\n");
    auto* stone = new CMapHitTestDesc();
    stone->TextId = Text(-1, "HINT");
    map_.HitTesting.MapHitTestDescs.Add(stone);
    CMapHighSelObjectDesc label;
    label.object.kind = 7;
    label.object.object = stone;
    label.selected = 1;
    label.anchorX = 500;
    label.anchorY = 400;
    label.Draw(1.0f);
    int32_t glyphs = 0;
    for (const Quad& q : Quads()) {
        if (!q.glyph) continue;
        ++glyphs;
        EXPECT_EQ(q.texture, fontTextures_[4]) << q.glyph << " is not in the bold tips font";
        EXPECT_EQ(q.colour, 0xFFFFFFFFu) << q.glyph;
    }
    EXPECT_EQ(glyphs, 2);
}

}  // namespace
