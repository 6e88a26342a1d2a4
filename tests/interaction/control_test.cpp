/*
 * Checks one control of the interface through its whole life: pointer tests and presses, the
 * timing of its hint, the choice of the picture it draws, and the hint box. The fixture places a
 * control of 40 by 20 at 100, 50 with a partly transparent picture, two sounds and two counting
 * callbacks. Tests set its public fields directly, move the pointer or step the time, and then
 * compare return values, counters, played sounds or drawn quads. Several run table cases on the
 * same control, so each case has to set again what an earlier one may have changed.
 */
#include "tests/interaction/hud_fixture.h"

namespace {

using hud_test::PlayedSounds;
using hud_test::Quad;

// The callbacks are plain functions without access to the fixture, so their counts live at file
// level and must be reset before they are compared.
int32_t g_controlPresses = 0;
int32_t g_controlRefusals = 0;
int32_t CountPress(CControl*) { return ++g_controlPresses; }
int32_t CountRefusal(CControl*) { return ++g_controlRefusals; }

class ControlTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        g_controlPresses = g_controlRefusals = 0;
        // Solid on its left 30 columns, transparent (mask value 10) on the rest.
        picture_ = Picture("interface/button.png", 40, 20, true, [](int32_t x, int32_t) { return x < 30; });
        // The control covers x 100 to 139 and y 50 to 69. With the mask above, x 100 to 129 is
        // solid and 130 to 139 lets the pointer through.
        c_.x = 100;
        c_.y = 50;
        c_.width = 40;
        c_.height = 20;
        c_.Sprite(CControl::kNormal, CControl::kLeft) = picture_;
        c_.SetPressSound("press");
        c_.SetRefusalSound("refuse");
        c_.onPress = CountPress;
        c_.onPressDisabled = CountRefusal;
        c_.hintFont = fontIndex_[1];
    }
    int32_t picture_ = -1;
    CControl c_;
};

// A press is checked for five effects at once: the result, the two callbacks, the sound and the
// hover flag. A result of 1 means that the control consumed the press. A disabled control returns
// 0 even though it plays its refusal and calls back.
TEST_F(ControlTest, PressTable) {
    struct Case {
        const char* name;
        int32_t enabled, visible, code, px, py;
        int32_t result, presses, refusals;
        const char* sound;
        int32_t hovered;
    };
    // The point 110, 55 is column 10 of the picture and solid, while 135 is column 35 and
    // transparent. The points 140 and 70 lie just outside, as the right and bottom edges do not
    // belong to the control.
    const Case cases[] = {
        {"enabled left on a solid pixel", 1, 1, 1, 110, 55, 1, 1, 0, "press", 1},
        {"enabled right: consumed, nothing done", 1, 1, 2, 110, 55, 1, 0, 0, nullptr, 1},
        {"enabled middle: consumed, nothing done", 1, 1, 4, 110, 55, 1, 0, 0, nullptr, 1},
        {"disabled left: refused and passed on", 0, 1, 1, 110, 55, 0, 0, 1, "refuse", 1},
        {"disabled right: refused too", 0, 1, 2, 110, 55, 0, 0, 1, "refuse", 1},
        {"transparent pixel", 1, 1, 1, 135, 55, 0, 0, 0, nullptr, 0},
        {"on x + width", 1, 1, 1, 140, 55, 0, 0, 0, nullptr, 0},
        {"on y + height", 1, 1, 1, 110, 70, 0, 0, 0, nullptr, 0},
        {"hidden", 1, 0, 1, 110, 55, 0, 0, 0, nullptr, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g_controlPresses = g_controlRefusals = 0;
        // Sounds add up over the cases, so the list is emptied before the next press.
        PlayedSounds().clear();
        c_.enabled = k.enabled;
        c_.visible = k.visible;
        c_.hovered = 7;  // a hidden control leaves it as it was
        PointerAt(k.px, k.py);
        EXPECT_EQ(c_.OnPress(k.code, 0), k.result);
        EXPECT_EQ(g_controlPresses, k.presses);
        EXPECT_EQ(g_controlRefusals, k.refusals);
        EXPECT_EQ(PlayedSounds(), k.sound ? std::vector<std::string>{k.sound} : std::vector<std::string>{});
        EXPECT_EQ(c_.hovered, k.hovered);
    }
}

TEST_F(ControlTest, ReleaseAndMoveTestsTheSamePixels) {
    PointerAt(110, 55);
    EXPECT_EQ(c_.HitTest(1, 0), 1);
    EXPECT_EQ(c_.OnMouseMove(0, 0), 1);
    // Disabling changes the answer to a release but not to a move: the control still reports the
    // pointer and stays hovered.
    c_.enabled = 0;
    EXPECT_EQ(c_.HitTest(1, 0), 0);  // the release of a disabled control is not swallowed
    EXPECT_EQ(c_.OnMouseMove(0, 0), 1);
    EXPECT_EQ(c_.hovered, 1);
    PointerAt(135, 55);
    EXPECT_EQ(c_.OnMouseMove(0, 0), 0);
    // Neither a release nor a move may play a sound, and the pointer has crossed the control with
    // both by now.
    EXPECT_TRUE(PlayedSounds().empty());
    // No mask: never solid.
    c_.Sprite(CControl::kNormal, CControl::kLeft) = Picture("interface/bare.png", 40, 20, false);
    PointerAt(110, 55);
    EXPECT_EQ(c_.OnMouseMove(0, 0), 0);
}

TEST_F(ControlTest, AThreePieceControlTestsEachPieceAndTheMiddlesFirstColumn) {
    // With a width of 100 the left piece covers 100 to 109, the middle 110 to 189 and the right
    // 190 to 199.
    c_.threePart = 1;
    c_.width = 100;
    const int32_t left = Picture("interface/l.png", 10, 20);
    const int32_t middle =
        Picture("interface/m.png", 8, 20, true, [](int32_t x, int32_t y) { return x == 0 && y < 10; });
    const int32_t right = Picture("interface/r.png", 10, 20, true, [](int32_t x, int32_t) { return x >= 5; });
    c_.Sprite(CControl::kNormal, CControl::kLeft) = left;
    c_.Sprite(CControl::kNormal, CControl::kMiddle) = middle;
    c_.Sprite(CControl::kNormal, CControl::kRight) = right;
    struct Case {
        int32_t px, py, hovered;
    };
    // At 150 the rows 5 and 15 fall inside and outside the solid part of the middle. On the right
    // piece, 192 is column 2 and transparent, 196 is column 6 and solid.
    for (const Case k : {Case{105, 55, 1}, Case{150, 55, 1}, Case{150, 65, 0}, Case{192, 55, 0}, Case{196, 55, 1}}) {
        PointerAt(k.px, k.py);
        EXPECT_EQ(c_.OnMouseMove(0, 0), k.hovered) << k.px << "," << k.py;
    }
    c_.Sprite(CControl::kNormal, CControl::kRight) = -1;  // a missing piece fails the test
    // The pointer is over the left piece, which is present and solid, and the test still fails
    // because the right one is gone.
    PointerAt(105, 55);
    EXPECT_EQ(c_.OnMouseMove(0, 0), 0);
}

TEST_F(ControlTest, HintWaitsFadesInAndOutAndComesBackAtOnce) {
    // A sixteenth of a second is exact in binary, so the sums below carry no rounding error of
    // their own and many values can be compared for equality.
    const float dt = 0.0625f;
    c_.hovered = 1;
    for (int32_t k = 0; k < 4; ++k) c_.Update(dt);  // 0.25 s of rest
    EXPECT_EQ(c_.hintAlpha, 0.0f);
    // The fifth step makes 0.3125 s, which is held at 0.3. The same step already fades in at 2 per
    // second: 2 x 0.0625 = 0.125.
    c_.Update(dt);  // past 0.3 s: the fade-in starts
    EXPECT_EQ(c_.hoverTime, 0.3f);
    EXPECT_EQ(c_.hintAlpha, 0.125f);
    // Six more steps reach 7 x 0.125 = 0.875, and the eighth completes the fade.
    for (int32_t k = 0; k < 6; ++k) c_.Update(dt);
    EXPECT_LT(c_.hintAlpha, 1.0f);
    c_.Update(dt);  // 0.5 s after it began
    EXPECT_EQ(c_.hintAlpha, 1.0f);

    c_.hovered = 0;
    // Fading out runs at 3 per second, so a step takes 0.1875 and two of them leave 1 - 0.375 =
    // 0.625.
    for (int32_t k = 0; k < 2; ++k) c_.Update(dt);
    EXPECT_FLOAT_EQ(c_.hintAlpha, 0.625f);
    EXPECT_EQ(c_.hoverTime, 0.3f);  // kept while fading
    c_.hovered = 1;
    c_.Update(dt);  // back at once, no new wait
    EXPECT_FLOAT_EQ(c_.hintAlpha, 0.75f);
    c_.Update(dt);
    c_.Update(dt);
    EXPECT_EQ(c_.hintAlpha, 1.0f);

    c_.hovered = 0;
    // Five steps leave 1 - 5 x 0.1875 = 0.0625. The sixth would go below zero and must stop there,
    // and with the hint gone the waiting time starts over.
    for (int32_t k = 0; k < 5; ++k) c_.Update(dt);
    EXPECT_GT(c_.hintAlpha, 0.0f);
    c_.Update(dt);  // 3 per second: gone within a third of a second from full
    EXPECT_EQ(c_.hintAlpha, 0.0f);
    EXPECT_EQ(c_.hoverTime, 0.0f);

    c_.hovered = 1;
    c_.hintAlpha = 0.5f;
    // Hiding the control drops the hint at once without a fade, even while it is still marked as
    // hovered.
    c_.visible = 0;
    c_.Update(dt);
    EXPECT_EQ(c_.hintAlpha, 0.0f);
    EXPECT_EQ(c_.hoverTime, 0.0f);
}

TEST_F(ControlTest, TheDrawnStateHoverBeatsHighlightAndADisabledHighlightKeepsItsLabel) {
    const int32_t normal = picture_;
    const int32_t hover = Picture("interface/hover.png", 40, 20);
    const int32_t disabled = Picture("interface/disabled.png", 40, 20);
    const int32_t highlight = Picture("interface/highlight.png", 40, 20);
    WriteTexts("LABEL=AB\r\n");
    c_.labelFont = fontIndex_[3];
    c_.labelText = Text(-1, "LABEL");
    c_.labelMaxWidth = 200;
    c_.labelMaxHeight = 25;
    struct Case {
        const char* name;
        int32_t enabled, hovered, allowed, highlighted, hoverPicture, disabledPicture;
        int32_t drawn;
        uint32_t labelAlpha;
    };
    // The rows fix the order of choice. An enabled control takes hover, then an allowed highlight,
    // then normal. A disabled one takes its own picture first, then the highlight, then normal,
    // and in that last case alone the label is drawn at half alpha to show the state.
    const Case cases[] = {
        {"plain", 1, 0, 1, 0, hover, disabled, normal, 0xFF},
        {"highlighted", 1, 0, 1, 1, hover, disabled, highlight, 0xFF},
        {"highlight not allowed", 1, 0, 0, 1, hover, disabled, normal, 0xFF},
        {"hover beats highlight", 1, 1, 1, 1, hover, disabled, hover, 0xFF},
        {"disabled", 0, 1, 1, 1, hover, disabled, disabled, 0xFF},
        {"disabled, highlighted, no disabled picture", 0, 0, 1, 1, hover, -1, highlight, 0xFF},
        {"disabled, no disabled picture", 0, 0, 1, 0, hover, -1, normal, 0x7F},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c_.enabled = k.enabled;
        c_.hovered = k.hovered;
        c_.highlightAllowed = k.allowed;
        c_.highlighted = k.highlighted;
        c_.Sprite(CControl::kHover, CControl::kLeft) = k.hoverPicture;
        c_.Sprite(CControl::kDisabled, CControl::kLeft) = k.disabledPicture;
        c_.Sprite(CControl::kHighlighted, CControl::kLeft) = highlight;
        c_.Draw(1.0f);
        const std::vector<Quad> q = Quads();
        // One quad for the picture and one for each of the two letters. The check stops the test
        // before q[0] is read from an empty list.
        ASSERT_GE(q.size(), 3u);
        EXPECT_TRUE(Is(q[0], k.drawn));
        EXPECT_EQ(q[0].x1, 100);
        EXPECT_EQ(q[0].x2, 140);
        EXPECT_EQ(q[0].colour, 0xFFFFFFFFu);
        EXPECT_EQ(TextOf(q).substr(0, 2), "AB");
        for (const Quad& t : q) {
            // Additive glyphs are left out, as the expected alpha applies to the normally blended
            // label.
            if (t.glyph && !t.additive) {
                EXPECT_EQ(t.colour >> 24, k.labelAlpha);
            }
        }
    }
}

TEST_F(ControlTest, WithoutAHoverPictureAHoveredControlGlowsAdditively) {
    c_.hovered = 1;
    c_.alpha = 0.5f;
    c_.Draw(1.0f);
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FALSE(q[0].additive);
    // Half of 255 is 127.5, cut to 127, which is 7F in the alpha byte.
    EXPECT_EQ(q[0].colour, 0x7FFFFFFFu);
    // The glow is the same picture drawn again over the first. Its strength sits in the colour
    // channels, 25 being 19 in hex, while the alpha byte stays full.
    EXPECT_TRUE(q[1].additive);
    EXPECT_EQ(q[1].colour, 0xFF191919u);  // trunc(0.25 x 0.4 x 255) = 25
    EXPECT_EQ(q[1].x1, q[0].x1);
    c_.visible = 0;
    c_.Draw(1.0f);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(ControlTest, ATiledMiddleDrawsEnoughCopiesToFillTheGap) {
    c_.threePart = 1;
    c_.tileMiddle = 1;
    // The two ends of 10 leave a gap of 20 pixels.
    c_.width = 40;
    const int32_t left = Picture("interface/l.png", 10, 20);
    const int32_t middle = Picture("interface/m.png", 7, 20);
    const int32_t right = Picture("interface/r.png", 10, 20);
    c_.Sprite(CControl::kNormal, CControl::kLeft) = left;
    c_.Sprite(CControl::kNormal, CControl::kMiddle) = middle;
    c_.Sprite(CControl::kNormal, CControl::kRight) = right;
    c_.Draw(1.0f);
    std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 5u);  // 20 free pixels: ceil(20 / 7) = 3 copies
    EXPECT_TRUE(Is(q[0], left));
    EXPECT_TRUE(Is(q[1], right));
    EXPECT_EQ(q[1].x1, 130);
    // The copies start at 110, 117 and 124 and keep their full width of 7. The last one ends at
    // 131 and so covers one pixel of the right piece, which is drawn before it.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Is(q[2 + i], middle));
        EXPECT_EQ(q[2 + i].x1, 110 + 7 * i);
        EXPECT_EQ(q[2 + i].w(), 7);
    }
    // Without tiling a single copy is stretched from 7 to the 20 pixels of the gap.
    c_.tileMiddle = 0;
    c_.Draw(1.0f);
    q = Quads();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[2].x1, 110);
    EXPECT_EQ(q[2].w(), 20);
}

TEST_F(ControlTest, TheHintBoxHangsUnderOrOverTheControlAndStaysOnTheScreen) {
    WriteTexts("HINT=ABCD\r\n");
    c_.hintText = Text(-1, "HINT");
    c_.hintAlpha = 1.0f;
    // The 20-pixel line is scaled to 16.
    const int32_t bw = static_cast<int32_t>(scene_->GetTextWidth(fontIndex_[1], u"ABCD") * 0.8f + 14.0f), bh = 26;
    // Side 1 hangs the box below: 50 + 20 + 3 = 73. Side -1 puts it above: 50 - 26 - 3 = 21. The
    // centre is 100 + 20 = 120. The last three cases would leave the screen at the right, at the
    // top (10 - 29 = -19) and at the bottom (773 + 26), and are moved back to its edge.
    struct Case {
        int32_t x, y, side;
        float left, top;
    };
    // The gap is 3.
    const Case cases[] = {{100, 50, 1, float(120 - bw / 2), 73},
                          {100, 50, -1, float(120 - bw / 2), float(50 - bh - 3)},
                          {1000, 50, 1, float(1024 - bw), 73},
                          {100, 10, -1, float(120 - bw / 2), 0},
                          {100, 750, 1, float(120 - bw / 2), float(768 - bh)}};
    for (const Case& k : cases) {
        c_.x = k.x;
        c_.y = k.y;
        c_.hintSide = k.side;
        c_.DrawHint(1.0f);
        const std::vector<Quad> q = Quads();
        const std::vector<Quad> corner = OfPicture(q, map_.HintPictures.button[0][0]);
        ASSERT_EQ(corner.size(), 1u) << k.x << "," << k.y;
        EXPECT_EQ(corner[0].x1, k.left);
        EXPECT_EQ(corner[0].y1, k.top);
        EXPECT_EQ(TextOf(q), "ABCD");
        for (const Quad& t : q) {
            if (!t.glyph) continue;
            EXPECT_EQ(t.colour, 0xFFFFFFFFu);
            // The text starts 5 below the frame's top, half of the 10 pixels of vertical margin.
            EXPECT_EQ(t.y1, k.top + 5);
        }
    }
    c_.hintAlpha = 0.0f;
    c_.DrawHint(1.0f);
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
