#pragma once
#include "engine/ui/ui_sprite.h"

// The first screen of the root. Until the front-end screens exist it shows the controls of the
// options layout and the profile screen's name field, focusing the control under the pointer.
class MenuLogo : public UIWndSprite {
public:
    MenuLogo();
    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;
};
