/*
 * Cycles through item windows of which only the focused one is updated and drawn. A key or click
 * puts the switch and its current item into the pressed state; the release moves the focus one
 * item on or back, wrapping at the ends, and reports through OnCommand. The selector adds two
 * arrows outside the child list, so it moves, colours and draws them itself and copies its state
 * to them. Its arrows must be loaded before its items, whose width depends on them.
 */
#include "engine/ui/ui_switch.h"

#include <cstdio>

#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"
#include "engine/ui/ui_text_limits.h"

namespace {

bool SwitchClickInside(UIWnd* wnd, int32_t code, int32_t param) {
    return code == ui_key::kLeftButton && wnd->HitTest(UIPackedX(param), UIPackedY(param));
}

// An item or arrow takes the control's state without touching the focus of its owner.
void SwitchTakeState(UIWnd* wnd, int32_t s) {
    if (!wnd) return;
    // The sound is chosen from the old and the new state, so this call has to come before the
    // assignment.
    wnd->PlayStateSound(wnd->state, s);
    wnd->state = static_cast<uint8_t>(s);
}

// The section of item i (the key "0" to "9"); empty when the key is missing.
std::string SwitchItemSection(const char* iniPath, const char* section, int32_t i) {
    char key[4];
    std::snprintf(key, sizeof key, "%d", i);
    return UIReadName(iniPath, section, key, 31);
}

}  // namespace

// Each item is loaded before AddChild, so the sizes, font and state that UISwitchSelect::AddChild
// sets replace the loaded ones. A refused item still belongs to this method and is deleted here.
void UISwitchBase::LoadItems(const char* iniPath, const char* section) {
    for (int32_t i = 0; i < 10; ++i) {
        const std::string itemSection = SwitchItemSection(iniPath, section, i);
        if (itemSection.empty()) break;
        auto* item = new UIWndSprite();
        item->Load(iniPath, itemSection.c_str());
        if (!AddChild(item)) {
            delete item;
            break;
        }
    }
}

void UISwitchBase::Load(const char* iniPath, const char* section) {
    UIWndButtonPrompt::Load(iniPath, section);
    for (int32_t i = 0; i < 10; ++i) {
        const std::string itemSection = SwitchItemSection(iniPath, section, i);
        if (itemSection.empty()) break;
        auto* item = new UIWndSprite();
        if (!UIWnd::AddChild(item)) {
            delete item;
            break;
        }
        item->Load(iniPath, itemSection.c_str());
        // Sizes are shared both ways. If the switch has w = 0 and item "0" has 120, the switch
        // becomes 120, and a later item with w = 0 gets 120 too.
        if (w == 0)
            w = item->w;
        else if (item->w == 0)
            item->w = w;
        if (h == 0)
            h = item->h;
        else if (item->h == 0)
            item->h = h;
        // Item positions count from the switch: one loaded at x = 5 in a switch at 200 ends up at
        // 205.
        item->Move(x, y);
        if (!item->font) item->font = static_cast<FontRecord*>(grAddRef(font));
        // SetFocus only accepts children in the normal state, so an item left in another one would
        // be skipped when stepping.
        item->state = ui_state::kNormal;
    }
}

// Only the current item's clock runs; the others stand still until they are focused.
int32_t UISwitchBase::Update(int32_t ms) {
    if (IsHidden()) return 0;
    time += ms;
    UIWnd* item = FocusedChild();
    return item ? item->Update(ms) : 0;
}

int32_t UISwitchBase::Draw() {
    if (IsHidden()) return 0;
    UIWnd* item = FocusedChild();
    return item ? item->Draw() : 0;
}

int32_t UISwitchBase::OnKeyDown(int32_t code, int32_t param) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (state != ui_state::kActive) return 0;
    if (code == ui_key::kEnter || code == ui_key::kLeft || code == ui_key::kRight ||
        SwitchClickInside(this, code, param)) {
        SetState(ui_state::kPress);
        // In UISwitchSelect, SetState has already passed the state to the item. This call then
        // sees equal states and plays no second sound.
        SwitchTakeState(FocusedChild(), state);
        return 1;
    }
    return 0;
}

// With 3 items, stepping on from 2 gives 3 and wraps to 0, and stepping back from 0 gives -1 and
// wraps to 2. Without items the focus stays -1, but the command is still sent.
int32_t UISwitchBase::StepItem(int32_t direction) {
    const int32_t n = ChildCount();
    int32_t index = focus + direction;
    if (index >= n) index = 0;
    if (index < 0) index = n - 1;
    SetFocus(index, 0);
    SwitchTakeState(FocusedChild(), state);
    return OnCommand(this);
}

int32_t UISwitchBase::OnKeyUp(int32_t code, int32_t param) {
    if (IsUiEditMode()) return EditModeKey(code, param);
    if (IsHidden() || state == ui_state::kIgnore) return 0;
    if (InputBlocked()) return 1;
    if (state != ui_state::kPress) return 0;
    if (code == ui_key::kEnter || code == ui_key::kRight || SwitchClickInside(this, code, param)) return StepItem(1);
    if (code == ui_key::kLeft) return StepItem(-1);
    // Releasing some other key, or the button outside the switch, drops the press without a step.
    state = ui_state::kActive;
    return 0;
}

UISwitchSelect::UISwitchSelect() {
    // The arrows never pass through AddChild, so their parent is set by hand; without it their
    // commands would end at the arrow.
    left.parent = this;
    right.parent = this;
}

void UISwitchSelect::Load(const char* iniPath, const char* section) {
    UIWndButtonIE::Load(iniPath, section);
    left.Load(iniPath, "left");
    left.Move(x, y);
    right.Load(iniPath, "right");
    right.Move(x + w - right.w, y);
    for (UIWndSprite* arrow : {&left, &right}) {
        if (!arrow->font) arrow->font = static_cast<FontRecord*>(grAddRef(font));
        arrow->state = ui_state::kNormal;
    }
    // This comes last because AddChild subtracts the arrow widths.
    LoadItems(iniPath, section);
}

UIWnd* UISwitchSelect::AddChild(UIWnd* child) {
    if (!UIWnd::AddChild(child)) return nullptr;
    // Items fill the gap between the arrows: with w = 200 and arrows of 20 each, an item is 160
    // wide and shifted by 20.
    child->w = static_cast<int16_t>(w - left.w - right.w);
    child->h = h;
    child->Move(x + left.w, y);
    grFreeTexture(child->font);
    child->font = static_cast<FontRecord*>(grAddRef(font));
    child->state = ui_state::kNormal;
    return child;
}

void UISwitchSelect::SetState(int32_t newState) {
    UIWnd::SetState(newState);
    SwitchTakeState(FocusedChild(), state);
    SwitchTakeState(&left, state);
    SwitchTakeState(&right, state);
}

int32_t UISwitchSelect::OnKeyDown(int32_t code, int32_t param) {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    if (state == ui_state::kActive) {
        // The arrows get Enter in place of the real key, because a sprite window is pressed by
        // Enter or a click but not by the cursor keys.
        if (code == ui_key::kRight || SwitchClickInside(&right, code, param))
            right.OnKeyDown(ui_key::kEnter, param);
        else if (code == ui_key::kLeft || SwitchClickInside(&left, code, param))
            left.OnKeyDown(ui_key::kEnter, param);
    }
    return UISwitchBase::OnKeyDown(code, param);
}

int32_t UISwitchSelect::OnKeyUp(int32_t code, int32_t param) {
    if (IsUiEditMode()) return EditModeKey(code, param);
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    // Arrow clicks must be handled before the base class, which takes a click anywhere inside the
    // switch as a step forward, even on the left arrow.
    if (state == ui_state::kPress) {
        if (code == ui_key::kRight || SwitchClickInside(&right, code, param)) {
            right.OnKeyUp(ui_key::kEnter, param);
            return StepItem(1);
        }
        if (code == ui_key::kLeft || SwitchClickInside(&left, code, param)) {
            left.OnKeyUp(ui_key::kEnter, param);
            return StepItem(-1);
        }
    }
    return UISwitchBase::OnKeyUp(code, param);
}

// UIWnd::Move reaches only children, so the arrows have to be moved here to stay with the switch.
int32_t UISwitchSelect::Move(int32_t dx, int32_t dy) {
    left.Move(dx, dy);
    right.Move(dx, dy);
    return UIWnd::Move(dx, dy);
}

int32_t UISwitchSelect::Draw() {
    if (IsHidden()) return 0;
    if (InputBlocked()) return 1;
    left.color = right.color = color;
    DrawButton();
    left.Draw();
    right.Draw();
    DrawOutline(w, h);
    if (prompt) prompt->Draw();
    UIWnd* item = FocusedChild();
    return item ? item->Draw() : 0;
}
