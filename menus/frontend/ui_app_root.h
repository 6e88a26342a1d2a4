#pragma once
#include "engine/ui/ui_wnd.h"

// The root window: every front-end screen and the game screen are its children.
class UIAppRoot : public UIWnd {
public:
    UIAppRoot();
};
