#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

// The title screen ("MENU_MAIN"), reached when the start-up loader is done.
class UIMenuMain : public UIBaseMenu {
public:
    UIMenuMain();
    ~UIMenuMain() override = default;

    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;
};
