#include "game/ui_base_menu.h"

#include "engine/platform/window.h"

namespace {
// A key held down repeats its key-down with this bit of the parameter set.
constexpr uint32_t kBaseMenuKeyWasDown = 1u << 30;
}  // namespace

UIBaseMenu::UIBaseMenu() { timeSleep(10); }

int32_t UIBaseMenu::OnKeyDown(int32_t code, int32_t param) {
    if (time == 0) return 1;
    if (code == ui_key::kEscape) {
        // Only the first key-down counts: Esc held on the map opens the pause menu, and its
        // repeats must not close it again.
        if ((static_cast<uint32_t>(param) & kBaseMenuKeyWasDown) != 0) return 1;
        UIWnd escape;
        escape.SetName(kEscapeCommand);
        if (const int32_t taken = OnCommand(&escape)) return taken;
    }
    // A click lands on the control under it. The focus follows pointer moves, but a screen that
    // opens under a resting pointer hears of none (the system sends no move for a click where the
    // pointer already is), and the keys may have moved the focus since the last one.
    if (ui_key::IsMouseButton(code)) FocusChildUnderMouse(0, param);
    return UIWndSprite::OnKeyDown(code, param);
}

int32_t UIBaseMenu::OnKeyUp(int32_t code, int32_t param) {
    if (time == 0) return 1;
    if (const int32_t taken = UIWndSprite::OnKeyUp(code, param)) return taken;
    switch (code) {
        case ui_key::kUp:
            SetFocus(focus - 1, -1);
            return 1;
        case ui_key::kDown:
            SetFocus(focus + 1, 1);
            return 1;
        case ui_key::kHome:
            SetFocus(0, 1);
            return 1;
        case ui_key::kEnd:
            SetFocus(ChildCount() - 1, -1);
            return 1;
        default:
            return 0;
    }
}

int32_t UIBaseMenu::OnMouseMove(int32_t code, int32_t param) {
    FocusChildUnderMouse(code, param);
    if (UIWnd* focused = FocusedChild()) focused->OnMouseMove(code, param);
    return 0;
}

int32_t UIBaseMenu::Update(int32_t ms) {
    UIWnd::Update(ms);
    return 1;
}

int32_t UIBaseMenu::Draw() {
    UIWndSprite::Draw();
    return 1;
}
