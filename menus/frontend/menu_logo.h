#pragma once
#include "game/ui_base_menu.h"

// The first screen of the root. Until the front-end screens exist it shows the controls of the
// options layout and the profile screen's name field, focusing the control under the pointer.
class MenuLogo : public UIBaseMenu {
public:
    MenuLogo();
    int32_t Update(int32_t ms) override;
};
