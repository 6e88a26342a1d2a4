/*
 * Drives the switch, the arrow selector and the progress bar with keys, clicks and elapsed time.
 * Each control is created from the shared ini text as a child of a CommandSink, which records the
 * controls that report a change. The tests then compare focus, state, position, value and the
 * recorded reports. A control's place under the sink matters, since sink_.SetFocus addresses it by
 * index.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_switch.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using ui_test::CommandSink;
using ui_test::Packed;
using ui_test::UiTest;

// Numbered keys in a control's section name the sections of its items, counted from 0. In a
// progress bar they are the track, the fill and the knob. No key in [sel] names [left] or [right],
// whose widths still shape the selector.
const char kSwitches[] =
    "[three]\r\ntype=switch\r\nx=10\r\ny=10\r\nxs=100\r\nys=20\r\n0=i0\r\n1=i1\r\n2=i2\r\n"
    "[gap]\r\ntype=switch\r\n0=i0\r\n2=i2\r\n"
    "[i0]\r\nx=1\r\n[i1]\r\n[i2]\r\n"
    "[bar]\r\ntype=progress\r\nx=100\r\ny=0\r\nxs=300\r\nys=20\r\n0=track\r\n1=fill\r\n2=knob\r\n"
    "[track]\r\n[fill]\r\nx=10\r\nxs=200\r\n[knob]\r\n"
    "[empty]\r\ntype=progress\r\n"
    "[sel]\r\ntype=switchselect\r\nxs=200\r\nys=30\r\n0=i0\r\n1=i1\r\n"
    "[left]\r\nxs=20\r\nys=30\r\n[right]\r\nxs=20\r\nys=30\r\n";

class UiSwitchTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WriteText("ui.ini", kSwitches);
    }
    // The cast is unchecked, so T must match the type written in the section. The new control is
    // taken to be the sink's last child, which holds as long as creation succeeds.
    template <typename T>
    T* Make(const char* section) {
        sink_.CreateChildFromIni("ui.ini", section, 1, 0);
        return static_cast<T*>(sink_.Child(sink_.ChildCount() - 1));
    }
    // Focuses the control, then presses and releases a key on it.
    static int32_t Step(UIWnd* control, int32_t code, int32_t param = 0) {
        // The result of the press is dropped and the caller sees that of the release. The focus is
        // not touched here, so callers run sink_.SetFocus first.
        control->OnKeyDown(code, param);
        return control->OnKeyUp(code, param);
    }
    CommandSink sink_;
};

TEST_F(UiSwitchTest, ASwitchStartsOnItsLastItemAndSteps) {
    auto* sw = Make<UISwitchBase>("three");
    ASSERT_EQ(sw->ChildCount(), 3);
    // Each added item takes the focus, which leaves it on the last one. Stepping right from item 2
    // therefore wraps to 0, and a step left goes to 1.
    EXPECT_EQ(sw->focus, 2);
    EXPECT_EQ(sw->Child(0)->x, 11);   // items move with the switch
    EXPECT_EQ(sw->Child(1)->w, 100);  // and take its size
    sink_.SetFocus(0, 0);
    ASSERT_EQ(sw->state, ui_state::kActive);
    EXPECT_EQ(Step(sw, ui_key::kRight), 1);
    EXPECT_EQ(sw->focus, 0);
    EXPECT_EQ(sw->state, ui_state::kPress);
    EXPECT_EQ(sw->Child(0)->state, ui_state::kPress);
    EXPECT_EQ(sink_.reports, std::vector<UIWnd*>{sw});

    auto* other = Make<UISwitchBase>("three");
    sink_.SetFocus(1, 0);
    EXPECT_EQ(Step(other, ui_key::kLeft), 1);
    EXPECT_EQ(other->focus, 1);

    // Any other key while pressed lets go without a step.
    EXPECT_EQ(other->OnKeyUp(65, 0), 0);
    EXPECT_EQ(other->state, ui_state::kActive);
}

// Keys 0 and 2 exist but 1 does not, so reading ends after the first item and i2 is never added.
TEST_F(UiSwitchTest, ItemsStopAtTheFirstMissingKey) {
    auto* sw = Make<UISwitchBase>("gap");
    EXPECT_EQ(sw->ChildCount(), 1);
}

TEST_F(UiSwitchTest, ASelectorStepsByItsArrows) {
    auto* sel = Make<UISwitchSelect>("sel");
    ASSERT_EQ(sel->ChildCount(), 2);
    EXPECT_EQ(sel->Child(0)->x, 21);  // after the left arrow (the item's own 1 kept)
    // The selector is 200 wide and each arrow 20, which leaves 200 - 20 - 20 = 160 for the item
    // and puts the right arrow at 200 - 20 = 180.
    EXPECT_EQ(sel->Child(0)->w, 160);
    EXPECT_EQ(sel->right.x, 180);
    sink_.SetFocus(0, 0);
    EXPECT_EQ(sel->right.state, ui_state::kActive);
    // The point (190, 10) falls on the right arrow, and with two items the step from 1 wraps to 0.
    EXPECT_EQ(Step(sel, ui_key::kLeftButton, Packed(190, 10)), 1);
    EXPECT_EQ(sel->focus, 0);
    // The arrow reports itself through the selector, then the selector reports its step.
    EXPECT_EQ(sink_.reports, (std::vector<UIWnd*>{&sel->right, sel}));
    sel->Move(5, 0);
    EXPECT_EQ(sel->left.x, 5);
    // Item i1 has no x of its own, so it started at 20, just after the left arrow, and moves to
    // 25.
    EXPECT_EQ(sel->Child(1)->x, 25);
}

TEST_F(UiSwitchTest, AHeldArrowRepeatsEvery200Ms) {
    auto* bar = Make<UIProgress>("bar");
    bar->Update(25);
    EXPECT_EQ(bar->OnKeyDown(ui_key::kRight, 0), 1);
    // The press itself steps by 0.1 at once, without waiting for the first repeat.
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.1f);
    EXPECT_EQ(bar->state, ui_state::kPress);
    // Repeats fall due at 200 and 400 ms after the press, so 450 ms adds two steps: 0.1 + 0.2 =
    // 0.3.
    for (int32_t i = 0; i < 18; ++i) bar->Update(25);  // 450 ms
    EXPECT_NEAR(bar->GetValue(), 0.3f, 1e-6);
    bar->OnKeyUp(ui_key::kRight, 0);
    for (int32_t i = 0; i < 20; ++i) bar->Update(25);
    EXPECT_NEAR(bar->GetValue(), 0.3f, 1e-6);
    // Every change stays within 0 and 1.
    bar->SetValue(0.95f);
    bar->OnKeyDown(ui_key::kRight, 0);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    // The key is still held, so repeats go on arriving at the upper limit and must not push the
    // value past it.
    for (int32_t i = 0; i < 20; ++i) bar->Update(25);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    bar->SetValue(0.05f);
    bar->OnKeyDown(ui_key::kLeft, 0);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
}

TEST_F(UiSwitchTest, ValuesAreLimitedAndClicksFollowTheFilledPart) {
    auto* bar = Make<UIProgress>("bar");
    bar->SetValue(1.3f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    bar->SetValue(-0.2f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    EXPECT_EQ(bar->OnKeyDown(ui_key::kLeftButton, Packed(160, 5)), 1);
    // The fill starts at 100 + 10 = 110 and is 200 wide, so a click at 160 gives (160 - 110) / 200
    // = 0.25. The bar's own width of 300 plays no part.
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.25f);
    // The two SetValue calls above left no entry: a value set from code is not reported, a click
    // is.
    EXPECT_EQ(sink_.reports, std::vector<UIWnd*>{bar});
    // This is past the fill's end at 310 but still on the bar, so 240 / 200 = 1.2 is limited to 1.
    bar->OnKeyDown(ui_key::kLeftButton, Packed(350, 5));
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    EXPECT_EQ(bar->OnKeyDown(ui_key::kLeftButton, Packed(450, 5)), 1);  // outside: taken, no change
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    // Dragging with the left button moves the value while pressed.
    EXPECT_EQ(bar->OnMouseMove(1, Packed(210, 5)), 1);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    // The first argument holds the mouse button bits. With 2 the left button is up, so the value
    // stays at 0.5 instead of going to 0.75.
    EXPECT_EQ(bar->OnMouseMove(2, Packed(260, 5)), 1);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);

    // A bar without track, fill or knob has no filled part to measure against. It must still take
    // the click, keep its value at 0 and draw without relying on its items.
    auto* empty = Make<UIProgress>("empty");
    EXPECT_EQ(empty->OnKeyDown(ui_key::kLeftButton, Packed(0, 0)), 1);
    EXPECT_FLOAT_EQ(empty->GetValue(), 0.0f);
    Frame();
    EXPECT_EQ(empty->Draw(), 0);
}

}  // namespace
