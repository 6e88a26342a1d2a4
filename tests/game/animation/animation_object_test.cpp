/*
 * Checks what an animation object draws and what it counts as a hit, and how texts are laid out in
 * a box. The objects are built in code, drawn at an origin of (400, 300) on the recording device,
 * and the recorded vertices are then compared with positions worked out by hand. A test calls
 * Frame before the draw it measures and Drawn after it, so that earlier draws do not count. The
 * text tests use a font with equal glyph widths, which makes line widths a matter of counting
 * characters.
 */
#include "tests/game/animation/animation_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/font.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

struct Box {
    float left, top, right, bottom;
};

// Starts inside out, so that the first vertex sets all four sides. With no vertices it stays that
// way, which is why the tests check the vertex count before they use the box.
Box Bounds(const std::vector<host::RecordedVertex>& v) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : v) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

class AnimationObjectTest : public AnimationTest {
protected:
    // A 64 x 32 picture, loaded through the object as the file names it.
    C_AnimationObject* Pictured(float x, float y) {
        // The picture must be on disk before LoadResources looks for it. The object is remembered
        // in the list and deleted in TearDown, so a test that gives it to another owner has to
        // clear the list.
        WritePicture("data/pic.png", 64, 32);
        C_AnimationObject* o = Visible(x, y, 64.0f, 32.0f);
        o->pictureFile = "data\\pic.png";
        o->LoadResources();
        objects_.push_back(o);
        return o;
    }
    void TearDown() override {
        // The objects go first, while the graphics and registries that their pictures came from
        // are still up.
        for (C_AnimationObject* o : objects_) delete o;
        AnimationTest::TearDown();
    }
    std::vector<C_AnimationObject*> objects_;
};

TEST_F(AnimationObjectTest, APictureIsDrawnCentredOnItsPosition) {
    C_AnimationObject* o = Pictured(10.0f, 0.0f);
    ASSERT_NE(o->picture, nullptr);
    Frame();
    o->Draw(0.0f, 1.0f, 400.0f, 300.0f);
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    const Box b = Bounds(v);
    // The centre is the origin plus the position, (410, 300), and the picture reaches half its
    // size to each side: 410 - 32 = 378 and 410 + 32 = 442 across, 300 - 16 = 284 and 300 + 16 =
    // 316 down.
    EXPECT_FLOAT_EQ(b.left, 378.0f);
    EXPECT_FLOAT_EQ(b.top, 284.0f);
    EXPECT_FLOAT_EQ(b.right, 442.0f);
    EXPECT_FLOAT_EQ(b.bottom, 316.0f);
    EXPECT_EQ(v[0].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(grState().cache.stateWord, 0x65010404u);
}

TEST_F(AnimationObjectTest, TheMirrorFactorMirrorsPositionAndPictureUntilItGoes) {
    C_AnimationObject* o = Pictured(10.0f, 0.0f);
    {
        // The factor holds for the life of this variable, so the inner block decides when it
        // returns to 1.
        ScopedAnimationMirror mirrored(-1);
        EXPECT_EQ(AnimationMirror(), -1);
        EXPECT_FLOAT_EQ(o->GetPositionAt(0.0f).x, 390.0f - 400.0f);
        o->ResetTime();
        Frame();
        o->Draw(0.0f, 1.0f, 400.0f, 300.0f);
        const auto v = Drawn();
        ASSERT_EQ(v.size(), 4u);
        const Box b = Bounds(v);
        // The position 10 becomes -10, which puts the centre at 390 and the sides at 390 - 32 =
        // 358 and 390 + 32 = 422.
        EXPECT_FLOAT_EQ(b.left, 358.0f);
        EXPECT_FLOAT_EQ(b.right, 422.0f);
        // Mirrored: the left corner shows the picture's right edge.
        const auto leftmost = std::min_element(v.begin(), v.end(), [](auto& a, auto& c) { return a.x < c.x; });
        EXPECT_GT(leftmost->u, 0.5f);
    }
    EXPECT_EQ(AnimationMirror(), 1);
}

TEST_F(AnimationObjectTest, AChildFollowsItsParentsScaleAndTurn) {
    C_AnimationObject* parent = Visible(0.0f, 0.0f, 10.0f, 10.0f);
    objects_.push_back(parent);
    parent->scaleKeys[0]->value = 2.0f;
    FloatKey(parent->rotationKeys, 0.0f, 1.5707964f);
    C_AnimationObject* child = Visible(0.0f, 20.0f, 16.0f, 8.0f);
    auto* dim = new C_ColorKey();
    dim->color = 0x00FF8080u;
    child->colorKeys.Add(dim);
    child->opacityKeys[0]->value = 0.5f;
    parent->AddChild(child);
    auto* grey = new C_ColorKey();
    grey->color = 0x00808080u;
    parent->colorKeys.Add(grey);

    parent->Draw(0.0f, 1.0f, 400.0f, 300.0f);
    const Vector2f p = parent->GetPositionAt(0.0f);
    const Vector2f c = child->GetPositionAt(0.0f);
    // The child's offset (0, 20) is doubled by the parent's scale to (0, 40), and the quarter turn
    // swings it to (-40, 0). Its size doubles as well, from 16 x 8 to 32 x 16, while its opacity
    // stays 0.5 because the parent's is 1.
    EXPECT_NEAR(c.x, p.x - 40.0f, 1e-4f);
    EXPECT_NEAR(c.y, p.y, 1e-4f);
    EXPECT_FLOAT_EQ(child->GetWidthAt(0.0f), 32.0f);
    EXPECT_FLOAT_EQ(child->GetHeightAt(0.0f), 16.0f);
    EXPECT_FLOAT_EQ(child->GetScaleAt(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(child->GetAlphaAt(0.0f), 0.5f);
    // Channels multiply: red and green 0x80 x 0x80 -> 0x40, blue 0xFF x 0x80 -> 0x80.
    EXPECT_EQ(child->GetColorAt(0.0f), 0x00804040u);
    EXPECT_NEAR(child->GetRotationAt(0.0f), 1.5707964f, 1e-5f);
    const Vector2f axis = child->GetAxisYAt(0.0f);
    EXPECT_NEAR(axis.x, 1.0f, 1e-5f);
    EXPECT_NEAR(axis.y, 0.0f, 1e-5f);
}

TEST_F(AnimationObjectTest, AnAddedPictureCarriesItsOpacityInItsColour) {
    C_AnimationObject* o = Pictured(0.0f, 0.0f);
    o->opacityKeys[0]->value = 0.4f;
    o->pictureBlend = 0;
    Frame();
    o->Draw(0.0f, 1.0f, 400.0f, 300.0f);
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // With blend 0 the opacity scales the colour channels, 255 x 0.4 = 102 = 0x66, and the alpha
    // byte stays full.
    EXPECT_EQ(v[0].diffuse, 0xFF666666u);
    EXPECT_EQ(grState().cache.stateWord, 0x22010402u);

    // Blended normally, the opacity goes into the alpha byte; nothing is drawn at all when it
    // is as good as zero, children included.
    o->pictureBlend = 1;
    // The blend changed since the last draw at time 0, so the object's time is reset before it is
    // drawn at that time again.
    o->ResetTime();
    Frame();
    o->Draw(0.0f, 0.5f, 400.0f, 300.0f);
    // The key's opacity and the one passed to Draw multiply: 0.4 x 0.5 = 0.2, and 255 x 0.2 = 51 =
    // 0x33.
    EXPECT_EQ(Drawn()[0].diffuse, 0x33FFFFFFu);
    o->AddChild(Visible(0.0f, 0.0f, 4.0f, 4.0f));
    o->opacityKeys[0]->value = 0.0f;
    o->ResetTime();
    Frame();
    o->Draw(0.0f, 1.0f, 400.0f, 300.0f);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(AnimationObjectTest, TheFramePhaseChoosesTheFrameTime) {
    C_AnimationObject o;
    FloatKey(o.framePhaseKeys, 0.0f, 2.25f);
    EXPECT_EQ(o.FrameTimeAt(0.0f), 0);  // one frame: always the first
    o.frameCount = 4;
    // The whole part of the phase is dropped and the rest counts in thousandths of a cycle: 2.25
    // gives 250. A negative phase wraps upwards, so -0.25 is the same as 0.75 and gives 750.
    EXPECT_EQ(o.FrameTimeAt(0.0f), 250);
    o.framePhaseKeys[0]->value = -0.25f;
    EXPECT_EQ(o.FrameTimeAt(0.0f), 750);
}

TEST_F(AnimationObjectTest, MoreFramesThanRowsShowThePictureWhole) {
    C_AnimationObject* o = Pictured(0.0f, 0.0f);
    o->frameCount = 4;
    o->LoadResources();
    // The frames share the picture's height, so 32 rows in 4 frames make 8 rows each. With 100000
    // frames there would be less than one row for each, so the count falls back to 1 and a message
    // is logged.
    EXPECT_EQ(o->picture->height, 8);
    o->frameCount = 100000;
    o->LoadResources();
    EXPECT_EQ(o->frameCount, 1);
    EXPECT_TRUE(Logged("100000 frames"));
}

TEST_F(AnimationObjectTest, AHitNeedsTheMaskAndMoreThanHalfOpacity) {
    // Mask bytes: 10 in the left half (not solid), 11 in the right half.
    std::string mask(64 * 32, '\0');
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 64; ++x) mask[static_cast<size_t>(y * 64 + x)] = static_cast<char>(x < 32 ? 10 : 11);
    Write("data/pic.raw", mask);
    C_AnimationObject* o = Pictured(0.0f, 0.0f);
    o->maskFile = "data\\pic.raw";
    // The first load, in Pictured, ran before the mask was named, so the resources are loaded
    // again to bring it in.
    o->LoadResources();
    ASSERT_NE(o->mask, nullptr);
    EXPECT_EQ(o->HitTest(410.0f, 300.0f, 0.0f, 1.0f, 400.0f, 300.0f), 0);  // not hit-testable
    o->hitTestable = 1;
    // The box runs from 368 to 432, so x 410 is column 42, in the solid right half, while 390 is
    // column 22, in the left half.
    EXPECT_EQ(o->HitTest(410.0f, 300.0f, 0.0f, 1.0f, 400.0f, 300.0f), 1);
    EXPECT_EQ(o->HitTest(390.0f, 300.0f, 0.0f, 1.0f, 400.0f, 300.0f), 0);
    EXPECT_EQ(o->HitTest(440.0f, 300.0f, 0.0f, 1.0f, 400.0f, 300.0f), 0);  // outside the box
    // An opacity of exactly 0.5 is not enough; the next call shows that slightly more is.
    EXPECT_EQ(o->HitTest(410.0f, 300.0f, 0.0f, 0.5f, 400.0f, 300.0f), 0);
    EXPECT_EQ(o->HitTest(410.0f, 300.0f, 0.0f, 0.51f, 400.0f, 300.0f), 1);

    C_Animation a("x.anm");
    a.AddObject(o);
    // The animation owns the object now, so it must leave the list or TearDown would delete it a
    // second time.
    objects_.clear();
    EXPECT_EQ(a.HitTest(410.0f, 300.0f, 0.0f, 1.0f, 400.0f, 300.0f), 1);
    EXPECT_EQ(a.HitTest(10.0f, 10.0f, 0.0f, 1.0f, 400.0f, 300.0f), 0);
}

// A font whose glyphs are all 10 pixels wide and 20 high.
class AnimationTextTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The graphics shutdown of each test releases the font's picture and record.
        font_ = new FontRecord();
        gfx_test::MakePicture(1024, 20, font_);
        std::string metrics = "10 20 27\n32 0 0 10\n";
        // Only the space and the letters a to z get a glyph, each 10 wide, so the measured texts
        // below keep to these characters.
        for (int c = 'a'; c <= 'z'; ++c) metrics += std::to_string(c) + " 0 0 10\n";
        fontParseMetrics(font_, reinterpret_cast<const uint8_t*>(metrics.data()), static_cast<int32_t>(metrics.size()));
        ASSERT_EQ(fontHeight(font_), 20);
    }
    FontRecord* font_ = nullptr;
    std::vector<std::u16string> lines_;
    float scale_ = 0.0f;
};

TEST_F(AnimationTextTest, ShortTextsStayOnOneLineAtScaleOne) {
    // Eight characters take 80 of the 200 available, and one line of 20 just fills the height, so
    // the text fits and the result is 1.
    EXPECT_EQ(WrapTextLines(u"ab cd ef", lines_, &scale_, font_, 200.0f, 20.0f, 1.0f), 1);
    EXPECT_EQ(lines_, std::vector<std::u16string>{u"ab cd ef"});
    EXPECT_EQ(scale_, 1.0f);
    FitTextToBox(u"ab cd ef", lines_, &scale_, font_, 200.0f, 20.0f, 1.0f);
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_EQ(scale_, 1.0f);
    // Each paragraph is laid out on its own; the scale stays the start scale, however narrow.
    FitTextToBox(u"a<>b", lines_, &scale_, font_, 5.0f, 20.0f, 1.0f);
    EXPECT_EQ(lines_, (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(scale_, 1.0f);
}

TEST_F(AnimationTextTest, ATextTooLongForTheBoxIsBalancedAndShrunk) {
    const std::u16string text = u"aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa";
    // The text is 39 characters, 390 wide. At scale 1 a line of 100 holds two words, which makes
    // four lines, 80 high in a box of 40; hence the result 0 and the scale 40 / 80 = 0.5.
    EXPECT_EQ(WrapTextLines(text, lines_, &scale_, font_, 100.0f, 40.0f, 1.0f), 0);
    EXPECT_EQ(lines_.size(), 4u);
    EXPECT_FLOAT_EQ(scale_, 0.5f);
    FitTextToBox(text, lines_, &scale_, font_, 100.0f, 40.0f, 1.0f);
    // At half scale the box has room for 200 units, so four words and the space after them fill a
    // line exactly, and two lines are enough. The space at the break stays on the first line.
    EXPECT_EQ(lines_, (std::vector<std::u16string>{u"aaaa aaaa aaaa aaaa ", u"aaaa aaaa aaaa aaaa"}));
    EXPECT_FLOAT_EQ(scale_, 0.5f);
}

TEST_F(AnimationTextTest, AFontWithoutHeightGivesNoLinesAndTheStartScale) {
    // A record without parsed metrics has no height. The output lines must come back empty and the
    // scale must be written, whatever the box width, zero included.
    FontRecord flat;
    for (float w : {100.0f, 0.0f}) {
        FitTextToBox(u"ab cd", lines_, &scale_, &flat, w, 40.0f, 0.75f);
        EXPECT_TRUE(lines_.empty());
        EXPECT_EQ(scale_, 0.75f);
    }
    // An empty text also gives no lines and the start scale, even with a usable font.
    EXPECT_EQ(WrapTextLines(u"", lines_, &scale_, font_, 100.0f, 40.0f, 2.0f), 0);
    EXPECT_EQ(scale_, 2.0f);
}

TEST_F(AnimationTextTest, LinesAreAnchoredByTheAlignment) {
    C_AnimationObject* o = Visible(0.0f, 0.0f, 10.0f, 10.0f);
    o->textKey = "K";
    o->font = font_;
    o->boxWidth = 200.0f;
    o->boxHeight = 100.0f;
    // The lines are set directly, so this test covers the placing alone and not the wrapping.
    o->textLines = {u"abc", u"de"};
    o->alignX = 1;
    o->alignY = -1;
    Frame();
    o->Draw(0.0f, 1.0f, 400.0f, 300.0f);
    const auto v = Drawn();
    // Right-aligned to x 500, from the box's top at y 250: five glyph quads.
    ASSERT_EQ(v.size(), 20u);
    EXPECT_FLOAT_EQ(Bounds(v).right, 500.0f);
    EXPECT_FLOAT_EQ(Bounds(v).top, 250.0f);
    EXPECT_FLOAT_EQ(Bounds(v).bottom, 290.0f);
    // The font is released by the graphics shutdown, so the object lets go of it before it is
    // deleted.
    o->font = nullptr;
    delete o;
}

}  // namespace
