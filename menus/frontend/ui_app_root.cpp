#include "menus/frontend/ui_app_root.h"

#include "game/ui_game.h"

// Until the front end exists the game screen is the one screen.
UIAppRoot::UIAppRoot() { AddChild(new UIGame()); }
