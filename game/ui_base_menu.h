#pragma once
#include "engine/ui/ui_sprite.h"

// The common base of the screens the UI root holds. A screen swallows keys until its first
// non-zero update step (a key released while it opens cannot press one of its controls), moves the
// focus among its children with the arrow, Home and End keys, and reports every update and draw as
// taken, so the root updates and draws only the topmost screen. Esc reaches the screen as the
// command `escape`, which a screen takes as its Back or Cancel button.
class UIBaseMenu : public UIWndSprite {
public:
    // The name of the command the Esc key sends to the screen.
    static constexpr const char* kEscapeCommand = "escape";

    // Pauses the calling thread for 10 ms.
    UIBaseMenu();
    ~UIBaseMenu() override = default;

    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnMouseMove(int32_t code, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;
};
