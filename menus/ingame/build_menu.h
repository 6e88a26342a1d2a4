#pragma once
#include <cstdint>

#include "menus/ingame/menu.h"

// The building shop (type 1): a full-screen window listing the building kinds of one of five
// category tabs, four cards per page.
class CBuildMenu : public CMenu {
public:
    CBuildMenu();
};
