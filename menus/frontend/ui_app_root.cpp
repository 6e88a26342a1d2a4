#include "menus/frontend/ui_app_root.h"

#include "game/ui_game.h"
#include "menus/frontend/menu_logo.h"

// Until the front end exists the game screen lies under the first screen, which takes the input.
UIAppRoot::UIAppRoot() {
    AddChild(new UIGame());
    AddChild(new MenuLogo());
}
