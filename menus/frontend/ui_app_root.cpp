#include "menus/frontend/ui_app_root.h"

// The first screen joins here once the front end exists.
UIAppRoot::UIAppRoot() = default;
