/*
 * Tests the window controls without a screen or real input: the class factory, sprites and
 * buttons, static and fitted text, and the edit field. Input tests call the key and character
 * handlers directly, then look at the control's state and at the sink, a parent that records which
 * children reported to it. Drawing tests start a frame, draw, and measure the recorded vertices.
 * The test font makes letters 10 wide and 20 high, from which the expected text positions are
 * worked out.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_edit.h"
#include "engine/ui/ui_switch.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using host::RecordedVertex;
using host::RecordingDevice;
using ui_test::CommandSink;
using ui_test::Packed;
using ui_test::UiTest;

class UiControlsTest : public UiTest {
protected:
    // A text field of the given width in the test font, added to a sink.
    UIEditIE* Field(CommandSink& sink, int16_t width, int16_t size = 1024) {
        auto* field = static_cast<UIEditIE*>(sink.AddChild(new UIEditIE()));
        // The font is shared by several windows, so each one takes a reference of its own.
        field->font = static_cast<FontRecord*>(grAddRef(font_));
        field->w = width;
        field->h = 30;
        field->strsize = size;
        return field;
    }
    // Feeds the string through OnChar and returns how many characters were taken. The cast to
    // uint8_t keeps a char above 127 from arriving as a negative code.
    static int32_t Type(UIWnd* wnd, const char* s) {
        int32_t taken = 0;
        for (; *s; ++s) taken += wnd->OnChar(static_cast<uint8_t>(*s), 0);
        return taken;
    }
    FontRecord* font_ = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        font_ = MakeFont(10, 20);
    }
};

UIWnd* NoFactory(const char*) { return nullptr; }
UIWnd* GameFactory(const char* name) { return std::string(name) == "board" ? new UIWnd() : nullptr; }

TEST_F(UiControlsTest, TheFactoryKnowsItsClassesInAnyCase) {
    // The factory hands over a new window, so the unique_ptr deletes it once the check is done.
    auto made = [](const char* name) { return std::unique_ptr<UIWnd>(UICreateByType(name)); };
    EXPECT_NE(dynamic_cast<UIWndSprite*>(made("SPRITE").get()), nullptr);
    EXPECT_NE(dynamic_cast<UIWndButtonIE*>(made("IEBUTTON").get()), nullptr);
    EXPECT_NE(dynamic_cast<UITextStatic*>(made("Text").get()), nullptr);
    EXPECT_NE(dynamic_cast<UISwitchSelect*>(made("SwitchSelect").get()), nullptr);
    EXPECT_NE(dynamic_cast<UIProgress*>(made("PROGRESS").get()), nullptr);
    EXPECT_NE(dynamic_cast<UIEditIE*>(made("ieedit").get()), nullptr);
    auto sw = made("switch");
    EXPECT_NE(dynamic_cast<UISwitchBase*>(sw.get()), nullptr);
    EXPECT_EQ(dynamic_cast<UIProgress*>(sw.get()), nullptr);
    EXPECT_EQ(made("board"), nullptr);
    EXPECT_EQ(made(""), nullptr);
    EXPECT_EQ(made(nullptr), nullptr);
    // The callback is asked for names the built-in classes do not cover. It is global, so the test
    // ends by setting it to null; otherwise later tests would still reach these factories.
    UISetCreateCallback(GameFactory);
    EXPECT_NE(made("board"), nullptr);
    UISetCreateCallback(NoFactory);
    EXPECT_EQ(made("board"), nullptr);
    UISetCreateCallback(nullptr);
}

TEST_F(UiControlsTest, ACentredSpriteStandsInTheMiddleOfItsWindow) {
    UIWndSprite wnd;
    wnd.x = 200;
    wnd.w = 100;
    wnd.h = 40;
    wnd.xalignSpr = 0;
    wnd.sprites[1] = gfx_test::MakePicture(40, 20);
    Frame();
    wnd.Draw();
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // A sprite is one quad of four vertices, the first at its top left and the last at its bottom
    // right: 200 + (100 - 40) / 2 = 230, and 230 + 40 = 270.
    EXPECT_FLOAT_EQ(v[0].x, 230.0f);
    EXPECT_FLOAT_EQ(v[3].x, 270.0f);
}

TEST_F(UiControlsTest, StaticTextBreaksAtSpacesAndKeepsAWideWordWhole) {
    UITextStatic wnd;
    wnd.font = static_cast<FontRecord*>(grAddRef(font_));
    wnd.w = 100;
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> lines;
    };
    // 100 units hold ten letters. A space at a break belongs to neither line, <> forces a break,
    // and a word of 15 letters runs over the edge rather than being split.
    const Case cases[] = {
        {u"abcdefghijklmno", {u"abcdefghijklmno"}},           {u"abcde fghij", {u"abcde", u"fghij"}},
        {u"abcdefghijklmno pq", {u"abcdefghijklmno", u"pq"}}, {u"ab cd<>ef", {u"ab cd", u"ef"}},
        {u"ab cd efgh ij", {u"ab cd efgh", u"ij"}},  // exactly as wide as the window still fits
    };
    for (const Case& c : cases) {
        wnd.SetText(c.text);
        UITextStatic::Line lines[UITextStatic::kMaxLines];
        const int32_t n = wnd.LayoutLines(lines);
        std::vector<std::u16string> got;
        for (int32_t i = 0; i < n; ++i) got.emplace_back(wnd.text + lines[i].start, wnd.text + lines[i].end);
        EXPECT_EQ(got, c.lines);
    }
    std::u16string many;
    for (int32_t i = 0; i < 40; ++i) many += u"abcdefghij ";
    wnd.SetText(many.c_str());
    UITextStatic::Line lines[UITextStatic::kMaxLines];
    // Each word fills a line, so the text needs 40 of them. The layout has to stop at the array's
    // size, and drawing must cope with the text cut off there.
    EXPECT_EQ(wnd.LayoutLines(lines), UITextStatic::kMaxLines);
    Frame();
    EXPECT_EQ(wnd.Draw(), 0);
}

TEST_F(UiControlsTest, AFieldTakesCharactersUpToItsSizeAndWidth) {
    CommandSink sink;
    UIEditIE* field = Field(sink, 1000, 5);
    // The size counts the terminating zero, so a field of 5 keeps four letters.
    EXPECT_EQ(Type(field, "abcdef"), 4);
    EXPECT_EQ(std::u16string(field->text), u"abcd");
    EXPECT_EQ(field->OnChar(7, 0), 0);    // below the printable codes
    EXPECT_EQ(field->OnChar('#', 0), 0);  // no glyph in the font

    // The fifth letter would make the text as wide as the field: it is not kept.
    UIEditIE* narrow = Field(sink, 50);
    EXPECT_EQ(Type(narrow, "abcd"), 4);
    EXPECT_EQ(narrow->OnChar('e', 0), 0);
    EXPECT_EQ(std::u16string(narrow->text), u"abcd");
    EXPECT_EQ(narrow->cursor, 4);
    // With the caret inside the text the refused letter must leave no trace: neither the text nor
    // the caret may have moved.
    narrow->cursor = 1;
    EXPECT_EQ(narrow->OnChar('e', 0), 0);
    EXPECT_EQ(std::u16string(narrow->text), u"abcd");
    EXPECT_EQ(narrow->cursor, 1);
}

TEST_F(UiControlsTest, TheCaretStaysWithinTheText) {
    CommandSink sink;
    UIEditIE* field = Field(sink, 1000);
    Type(field, "abc");
    // A caret key counts as handled even when the caret cannot move. Delete at the end and
    // Backspace at the start return 0, as they have nothing to erase.
    EXPECT_EQ(field->OnKeyDown(ui_key::kRight, 0), 1);
    EXPECT_EQ(field->cursor, 3);
    EXPECT_EQ(field->OnKeyDown(ui_key::kDelete, 0), 0);
    EXPECT_EQ(field->OnKeyDown(ui_key::kHome, 0), 1);
    EXPECT_EQ(field->OnKeyDown(ui_key::kBackspace, 0), 0);
    EXPECT_EQ(field->OnKeyDown(ui_key::kDelete, 0), 1);
    EXPECT_EQ(std::u16string(field->text), u"bc");
    EXPECT_EQ(field->OnKeyDown(ui_key::kEnd, 0), 1);
    EXPECT_EQ(field->OnKeyDown(ui_key::kBackspace, 0), 1);
    EXPECT_EQ(std::u16string(field->text), u"b");
    // Letters arrive through OnChar, so the key code of one is left unhandled here.
    EXPECT_EQ(field->OnKeyDown(65, 0), 0);

    // A caret set past the text, or left behind by a shorter text, types at the end.
    field->SetValue(99.0f);
    EXPECT_EQ(field->cursor, 1);
    field->SetValue(-3.0f);
    EXPECT_EQ(field->cursor, 0);
    // Converting a float this large to an integer is undefined in C++, so the value has to be
    // limited before the cast.
    field->SetValue(1e20f);
    EXPECT_EQ(field->cursor, 1);
    field->SetText(u"wxyz");
    field->cursor = 4;
    field->SetText(u"w");
    EXPECT_EQ(field->OnChar('q', 0), 1);
    EXPECT_EQ(std::u16string(field->text), u"wq");

    EXPECT_EQ(field->OnKeyUp(ui_key::kEnter, 0), 1);
    EXPECT_EQ(sink.reports, std::vector<UIWnd*>{field});
}

TEST_F(UiControlsTest, AClickPutsTheCaretAtTheNearestGapOfTheShownText) {
    CommandSink sink;
    UIEditIE* field = Field(sink, 200);
    field->x = 100;
    field->y = 50;
    field->SetText(u"abcd");  // 40 wide
    struct Case {
        int8_t xalign;
        int32_t px;
        int16_t caret;
    } cases[] = {
        {-1, 100, 0},
        {-1, 104, 0},
        {-1, 106, 1},
        {-1, 121, 2},
        {-1, 139, 4},
        {-1, 299, 4},
        // Centred: the text starts at 100 + (200 - 40) / 2.
        {0, 120, 0},
        {0, 184, 0},
        {0, 199, 2},
        {0, 216, 4},
    };
    for (const Case& c : cases) {
        field->xalign = c.xalign;
        // No case expects 3, so a click that failed to move the caret would show.
        field->cursor = 3;
        EXPECT_EQ(field->OnKeyDown(ui_key::kLeftButton, Packed(c.px, 60)), 1) << c.px;
        EXPECT_EQ(field->cursor, c.caret) << int(c.xalign) << " " << c.px;
    }
    // A click outside the field leaves the caret.
    EXPECT_EQ(field->OnKeyDown(ui_key::kLeftButton, Packed(320, 60)), 0);
    EXPECT_EQ(field->OnKeyDown(ui_key::kLeftButton, Packed(150, 90)), 0);
    EXPECT_EQ(field->cursor, 4);
}

TEST_F(UiControlsTest, ASelectedTextIsReplacedByTypingAndClearedByTheEraseKeys) {
    CommandSink sink;
    UIEditIE* field = Field(sink, 100);
    // Typing replaces it.
    field->SetText(u"Chief");
    field->SelectAll();
    EXPECT_TRUE(field->HasSelection());
    EXPECT_EQ(field->cursor, 5);
    // The first letter replaces the selection and ends it, so the next two are added after it
    // instead of replacing it again.
    EXPECT_EQ(Type(field, "Ada"), 3);
    EXPECT_EQ(std::u16string(field->text), u"Ada");
    EXPECT_FALSE(field->HasSelection());
    // Backspace and Delete empty it, wherever the caret is.
    for (int32_t key : {ui_key::kBackspace, ui_key::kDelete}) {
        field->SetText(u"Chief");
        field->SelectAll();
        EXPECT_EQ(field->OnKeyDown(key, 0), 1) << key;
        EXPECT_EQ(std::u16string(field->text), u"") << key;
        EXPECT_EQ(field->cursor, 0);
    }
    // A caret key or a click drops the selection and edits as usual.
    struct Case {
        int32_t key;
        const char16_t* after;  // after typing "x"
    } cases[] = {{ui_key::kHome, u"xChief"}, {ui_key::kEnd, u"Chiefx"}, {ui_key::kLeft, u"Chiexf"}};
    // The caret starts at 5, after the last letter. Left moves it to 4, so the x lands before the
    // f.
    for (const Case& c : cases) {
        field->SetText(u"Chief");
        field->SelectAll();
        EXPECT_EQ(field->OnKeyDown(c.key, 0), 1);
        EXPECT_FALSE(field->HasSelection());
        Type(field, "x");
        EXPECT_EQ(std::u16string(field->text), c.after) << c.key;
    }
    field->SetText(u"Chief");
    field->SelectAll();
    field->OnKeyDown(ui_key::kLeftButton, Packed(field->x + 1, field->y + 1));
    EXPECT_FALSE(field->HasSelection());
    EXPECT_EQ(field->cursor, 0);
    // A character the field refuses leaves the selected text as it was.
    field->SelectAll();
    // The character has to be judged before the selection is removed; the other order would lose
    // the text to a key that types nothing.
    EXPECT_EQ(field->OnChar('#', 0), 0);
    EXPECT_EQ(field->OnChar(7, 0), 0);
    EXPECT_EQ(std::u16string(field->text), u"Chief");
    EXPECT_TRUE(field->HasSelection());
    // An empty text has nothing to select.
    field->SetText(u"");
    field->SelectAll();
    EXPECT_FALSE(field->HasSelection());
}

TEST_F(UiControlsTest, FittedTextShrinksToTheBox) {
    UIWnd wnd;
    wnd.font = static_cast<FontRecord*>(grAddRef(font_));
    wnd.w = 200;
    wnd.h = 50;
    wnd.xalign = wnd.yalign = -1;
    wnd.SetText(std::u16string(32, u'a').c_str());  // 320 wide
    // The smaller of the two ratios counts: 160 / 320 = 0.5 against 40 / 20 = 2. In the next case
    // the height decides, 10 / 20. The scale stops at 1, so a roomy box does not enlarge the text.
    EXPECT_FLOAT_EQ(FittedTextScale(&wnd, 160, 40), 0.5f);
    EXPECT_FLOAT_EQ(FittedTextScale(&wnd, 400, 10), 0.5f);
    EXPECT_FLOAT_EQ(FittedTextScale(&wnd, 400, 80), 1.0f);
    Frame();
    DrawFittedText(&wnd, 0, 0, 0, 0);  // a box of 0 x 0 is 160 x 40
    const auto v = Drawn();
    // 32 quads show that no letter was dropped; at half scale each measures 5 by 10.
    ASSERT_EQ(v.size(), 32u * 4u);
    EXPECT_FLOAT_EQ(v[3].x - v[0].x, 5.0f);
    EXPECT_FLOAT_EQ(v[3].y - v[0].y, 10.0f);
}

TEST_F(UiControlsTest, AButtonIsPressedAndReportsItsReleaseInside) {
    CommandSink sink;
    auto* button = static_cast<UIWndButtonIE*>(sink.AddChild(new UIWndButtonIE()));
    button->x = 10;
    button->w = 50;
    button->h = 20;
    button->prompt = new UIWndButtonIE();
    EXPECT_EQ(button->OnKeyDown(ui_key::kEnter, 0), 0);  // only an active button is pressed
    sink.SetFocus(0, 0);
    EXPECT_EQ(button->state, ui_state::kActive);
    EXPECT_FALSE(button->prompt->IsHidden());
    EXPECT_EQ(button->OnKeyDown(ui_key::kLeftButton, Packed(20, 5)), 1);
    EXPECT_EQ(button->state, ui_state::kPress);
    // The button spans x from 10 to 60. A release at 200 cancels the press: the button turns
    // active again and the sink hears nothing.
    EXPECT_EQ(button->OnKeyUp(ui_key::kLeftButton, Packed(200, 5)), 0);  // released outside
    EXPECT_EQ(button->state, ui_state::kActive);
    EXPECT_TRUE(sink.reports.empty());
    button->OnKeyDown(ui_key::kEnter, 0);
    EXPECT_EQ(button->OnKeyUp(ui_key::kEnter, 0), 1);
    EXPECT_EQ(sink.reports, std::vector<UIWnd*>{button});
    button->SetState(ui_state::kNormal);
    button->Refresh();
    EXPECT_TRUE(button->prompt->IsHidden());
}

TEST_F(UiControlsTest, AThreePartButtonTilesItsBodyBetweenItsEnds) {
    UIWndButtonIE button;
    button.x = 100;
    button.w = 70;
    button.sprites[1] = gfx_test::MakePicture(16, 10);
    button.sprites[5] = gfx_test::MakePicture(10, 10);
    button.sprites[9] = gfx_test::MakePicture(12, 10);
    Frame();
    button.Draw();
    const auto v = Drawn();
    // 48 between the ends: pieces of 16, 16, 16; then the left and the right end.
    ASSERT_EQ(v.size(), 5u * 4u);
    // The left end takes 100 to 110 and the right end 158 to 170, up to the window's edge. The
    // body is drawn first, so its three pieces come first in the list.
    const float lefts[] = {110, 126, 142, 100, 158};
    const float rights[] = {126, 142, 158, 110, 170};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(v[4 * i].x, lefts[i]) << i;
        EXPECT_FLOAT_EQ(v[4 * i + 3].x, rights[i]) << i;
    }
    // Without a right end the body is stretched over the window's width.
    grFreeTexture(button.sprites[9]);
    // The pointer is cleared because the texture is gone; the next Draw takes a null as having no
    // right end.
    button.sprites[9] = nullptr;
    grBeginFrame();
    // Empties the record so that the vertices read next belong to the second drawing alone.
    Dev()->ClearLog();
    button.Draw();
    const auto s = Drawn();
    ASSERT_EQ(s.size(), 8u);
    // The body starts after the left end and keeps the window's full width of 70, so it reaches
    // from 110 to 180.
    EXPECT_FLOAT_EQ(s[0].x, 110.0f);
    EXPECT_FLOAT_EQ(s[3].x, 180.0f);
}

TEST_F(UiControlsTest, WindowTextLinesStandTwoLineHeightsApart) {
    UIWnd wnd;
    wnd.font = static_cast<FontRecord*>(grAddRef(font_));
    wnd.x = 100;
    wnd.y = 50;
    wnd.w = 200;
    wnd.h = -40;  // the text uses the absolute size
    wnd.yalign = -1;
    wnd.SetText(u"ab<>c");
    Frame();
    wnd.DrawText();
    const auto v = Drawn();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0].x, 190.0f);  // "ab" centred on 200
    EXPECT_FLOAT_EQ(v[0].y, 50.0f);
    // Vertex 8 opens the third letter, the c: 10 wide and centred on 200, it starts at 195. Its
    // line is two heights of 20 lower, 50 + 40 = 90.
    EXPECT_FLOAT_EQ(v[8].x, 195.0f);
    EXPECT_FLOAT_EQ(v[8].y, 90.0f);
}

}  // namespace
