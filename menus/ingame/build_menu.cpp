#include "menus/ingame/build_menu.h"

CBuildMenu::CBuildMenu() {
    type = MENU_TYPE_BUILD;
    opaque = 1;
    dimmed = 0;
}
