#include "menus/frontend/ui_app_root.h"

#include "menus/frontend/menu_logo.h"

UIAppRoot::UIAppRoot() { AddChild(new MenuLogo()); }
