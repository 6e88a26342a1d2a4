/*
 * Covers the base window: drawing order, hiding, focus, adding and removing children, hit tests,
 * effects, text, fonts and moving. Most tests build a Tree, whose probes record the calls the root
 * passes down, and then compare those records with the root's focus. Children belong to their
 * parent once added, so tests delete just the windows that were refused. Many tests write state or
 * focus directly to set a starting point without the side effects of SetState and SetFocus.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using ui_test::Packed;
using ui_test::ProbeWnd;
using ui_test::UiTest;

class UiWndTest : public UiTest {};

// A window with n probe children.
struct Tree {
    UIWnd root;
    std::vector<ProbeWnd*> kids;
    explicit Tree(int32_t n) {
        // The root owns the probes, and kids holds plain pointers to them, so an entry dangles
        // once its window is removed. Each added child takes the focus, which leaves it at n - 1.
        for (int32_t i = 0; i < n; ++i) kids.push_back(static_cast<ProbeWnd*>(root.AddChild(new ProbeWnd())));
    }
};

TEST_F(UiWndTest, DrawingStopsAtTheFirstChildThatCoversTheFrame) {
    Tree t(3);
    t.kids[1]->drawResult = 1;
    EXPECT_EQ(t.root.Draw(), 1);
    // The root draws from the newest child back. The result 1 from kids[1] ends the loop, so
    // kids[0] is never drawn and the root itself answers 1.
    EXPECT_EQ(ProbeWnd::drawOrder(), (std::vector<UIWnd*>{t.kids[2], t.kids[1]}));

    // A sprite window draws every child from the oldest and ignores their results.
    UIWndSprite sprite;
    ProbeWnd* a = static_cast<ProbeWnd*>(sprite.AddChild(new ProbeWnd()));
    ProbeWnd* b = static_cast<ProbeWnd*>(sprite.AddChild(new ProbeWnd()));
    a->drawResult = 1;
    // The list is shared by all probes and still holds the entries of the first tree.
    ProbeWnd::drawOrder().clear();
    EXPECT_EQ(sprite.Draw(), 0);
    EXPECT_EQ(ProbeWnd::drawOrder(), (std::vector<UIWnd*>{a, b}));
}

TEST_F(UiWndTest, AHiddenWindowNeitherUpdatesNorDrawsNorHits) {
    Tree t(1);
    // The size makes (1, 1) a hit for a visible window, so the 0 below can come from the hiding
    // alone.
    t.root.w = t.root.h = 10;
    t.root.SetHidden(true);
    EXPECT_EQ(t.root.Update(25), 0);
    EXPECT_EQ(t.root.time, 0);
    EXPECT_EQ(t.root.Draw(), 0);
    EXPECT_TRUE(ProbeWnd::drawOrder().empty());
    EXPECT_EQ(t.root.HitTest(1, 1), 0);
    t.root.SetHidden(false);
    EXPECT_EQ(t.root.Update(25), 0);
    EXPECT_EQ(t.root.time, 25);
}

TEST_F(UiWndTest, SetFocusWrapsAndSkipsChildrenThatCannotTakeIt) {
    Tree t(4);
    t.root.focus = -1;
    t.root.SetFocus(5, 1);
    // Index 5 wraps to 5 mod 4 = 1.
    EXPECT_EQ(t.root.focus, 1);
    EXPECT_EQ(t.kids[1]->state, ui_state::kActive);
    EXPECT_EQ(t.kids[1]->refreshes, 1);  // the window refreshes its children

    t.kids[2]->state = ui_state::kIgnore;
    t.root.SetFocus(2, 1);
    // Child 2 ignores input, so the search goes on to 3 and the child that loses the focus returns
    // to normal.
    EXPECT_EQ(t.root.focus, 3);
    EXPECT_EQ(t.kids[1]->state, ui_state::kNormal);

    // The focused child held down stays as it is.
    t.kids[3]->state = ui_state::kPress;
    t.root.SetFocus(3, 1);
    EXPECT_EQ(t.kids[3]->state, ui_state::kPress);

    // States are assigned directly. SetState on the focused child would clear the root's focus by
    // itself and leave nothing for SetFocus to prove. With no child able to take the focus, the
    // search must end at -1 and not circle forever.
    for (ProbeWnd* k : t.kids) k->state = ui_state::kIgnore;
    t.root.SetFocus(0, 1);
    EXPECT_EQ(t.root.focus, -1);
}

TEST_F(UiWndTest, StateZeroOnTheFocusedChildClearsTheFocus) {
    Tree t(2);
    ASSERT_EQ(t.root.focus, 1);
    // The child tells its parent about the change; kIgnore on the focused child leaves the parent
    // with no focus instead of passing it to a sibling.
    t.kids[1]->SetState(ui_state::kIgnore);
    EXPECT_EQ(t.root.focus, -1);
}

TEST_F(UiWndTest, RemovingTheFocusedLastChildFocusesTheNewLastOne) {
    Tree t(3);
    ASSERT_EQ(t.root.focus, 2);
    t.root.RemoveChild(t.kids[2]);
    EXPECT_EQ(t.root.ChildCount(), 2);
    EXPECT_EQ(t.root.focus, 1);
    // The remaining children are refreshed after a removal, including one whose own state did not
    // change.
    EXPECT_EQ(t.kids[0]->refreshes, 1);

    // A focus before the removed child keeps its index.
    t.root.focus = 1;
    t.root.RemoveChild(t.kids[0]);
    // Removing slot 0 shifts kids[1] from slot 1 to slot 0, and the focus index moves with it, so
    // the same window keeps the focus.
    EXPECT_EQ(t.root.focus, 0);
    EXPECT_EQ(t.root.Child(0), t.kids[1]);
}

TEST_F(UiWndTest, RemovingAWindowThatIsNotAChildLeavesItAlone) {
    Tree t(1);
    ProbeWnd stranger;
    t.root.RemoveChild(&stranger);  // it lives on the stack: destroying it would crash
    EXPECT_EQ(t.root.ChildCount(), 1);
    EXPECT_TRUE(Logged("not a child"));
}

TEST_F(UiWndTest, A128thChildIsRefused) {
    UIWnd root;
    for (int32_t i = 0; i < UIWnd::kMaxChildren; ++i) ASSERT_NE(root.AddChild(new UIWnd()), nullptr);
    auto* extra = new UIWnd();
    EXPECT_EQ(root.AddChild(extra), nullptr);
    EXPECT_EQ(root.ChildCount(), UIWnd::kMaxChildren);
    EXPECT_EQ(root.Child(UIWnd::kMaxChildren), nullptr);
    EXPECT_TRUE(Logged("refused"));
    // A refused window stays with the caller, so it has to be deleted here.
    delete extra;
}

TEST_F(UiWndTest, HitTestUsesTheAbsoluteSize) {
    UIWnd wnd;
    wnd.x = 100;
    wnd.y = 10;
    // A negative width counts by its magnitude: the window covers 100 to 139 across and 10 to 29
    // down, with the far edges left out.
    wnd.w = -40;
    wnd.h = 20;
    EXPECT_EQ(wnd.HitTest(99, 15), 0);
    EXPECT_EQ(wnd.HitTest(100, 15), 1);
    EXPECT_EQ(wnd.HitTest(139, 29), 1);
    EXPECT_EQ(wnd.HitTest(140, 15), 0);
}

TEST_F(UiWndTest, AStillEffectTakesEveryEventWhileTheChildrenDraw) {
    Tree t(1);
    // A default effect does not accept input, so the window reports events as taken and passes
    // none of them to its children.
    t.root.effect = new UIEffect();
    EXPECT_EQ(t.root.OnKeyDown(65, 0), 1);
    EXPECT_EQ(t.root.OnChar(65, 0), 1);
    EXPECT_EQ(t.root.OnMouseMove(0, 0), 1);
    EXPECT_EQ(t.kids[0]->keys + t.kids[0]->chars, 0);
    t.root.Draw();
    EXPECT_EQ(ProbeWnd::drawOrder().size(), 1u);
    // Without it, events reach the focused child.
    delete t.root.effect;
    // The pointer has to be cleared with the delete, because the next OnKeyDown looks at the
    // effect again.
    t.root.effect = nullptr;
    EXPECT_EQ(t.root.OnKeyDown(65, 0), 1);
    // The count is 1, not 2: the key taken during the effect was dropped, not kept for later.
    EXPECT_EQ(t.kids[0]->keys, 1);
}

TEST_F(UiWndTest, TextsAreBoundedBothWays) {
    UIWnd wnd;
    std::u16string longText(2000, u'x');
    wnd.SetText(longText.c_str());
    // The buffer holds 1023 characters and a terminator; the rest of the 2000 is cut.
    EXPECT_EQ(std::u16string(wnd.text).size(), 1023u);
    wnd.SetTextA("Ada\xE9");
    // The byte must widen without its sign; a signed conversion would give 0xFFE9.
    EXPECT_EQ(wnd.text[3], 0xE9);
    char small[3];
    // Three bytes hold two characters and the terminator, and the result counts the characters
    // alone.
    EXPECT_EQ(wnd.GetTextA(small, sizeof small), 2);
    EXPECT_STREQ(small, "Ad");
    wnd.SetTextF("%d-%s", 7, "x");
    EXPECT_EQ(std::u16string(wnd.text), u"7-x");
}

TEST_F(UiWndTest, ChildrenShareTheParentsFontAndAreFoundByName) {
    FontRecord* font = MakeFont();
    UIWnd root;
    // The root takes a reference of its own, separate from the one the test holds.
    root.font = static_cast<FontRecord*>(grAddRef(font));
    UIWnd* a = root.AddChildFromIni(new UIWnd(), nullptr, "Same", 0, 2);
    UIWnd* b = root.AddChildFromIni(new UIWnd(), nullptr, "same", 1, -1);
    EXPECT_EQ(a->font, font);
    // One reference each for the test, the root and the two children. Removing a child gives its
    // reference back, which leaves 3.
    EXPECT_EQ(font->refCount, 4);
    EXPECT_EQ(a->StyleOffset(), 2);
    EXPECT_EQ(b->StyleOffset(), 0);
    // Names are compared without regard to case, and the earlier of two matching children wins.
    EXPECT_EQ(root.FindChild("SAME"), a);
    EXPECT_EQ(root.FindChildIndex("none"), -1);
    root.RemoveChild(a);
    EXPECT_EQ(font->refCount, 3);
}

TEST_F(UiWndTest, MovingAWindowMovesItsChildren) {
    Tree t(1);
    t.kids[0]->x = 5;
    t.root.Move(10, -3);
    EXPECT_EQ(t.root.x, 10);
    EXPECT_EQ(t.root.y, -3);
    // Children store screen positions, not offsets from the parent, so a move has to be added to
    // each: 5 + 10 = 15.
    EXPECT_EQ(t.kids[0]->x, 15);
}

TEST_F(UiWndTest, DraggingOffAHeldChildReleasesItWithoutAReport) {
    Tree t(2);
    for (int32_t i = 0; i < 2; ++i) {
        t.kids[i]->x = static_cast<int16_t>(i * 100);
        t.kids[i]->w = t.kids[i]->h = 50;
    }
    // The children cover 0 to 49 and 100 to 149 across, both 50 high. The point (10, 10) hits the
    // first, which takes the focus from the second.
    t.root.FocusChildUnderMouse(1, Packed(10, 10));
    EXPECT_EQ(t.root.focus, 0);
    t.kids[0]->state = ui_state::kPress;
    // At y = 300 no child is hit. The focus stays where it was, and the held child falls back from
    // pressed to active.
    t.root.FocusChildUnderMouse(1, Packed(10, 300));
    EXPECT_EQ(t.root.focus, 0);
    EXPECT_EQ(t.kids[0]->state, ui_state::kActive);
}

}  // namespace
