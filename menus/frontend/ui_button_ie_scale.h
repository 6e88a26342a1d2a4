#pragma once
#include <cstdint>

#include "engine/ui/ui_button.h"

// A three-part button whose text is scaled down to fit a box of its own, placed at an offset
// inside the button ("textW", "textH", "textDX", "textDY"; a box side below 1 is 0.8 of the
// button's).
class UIWndButtonIEScale : public UIWndButtonIE {
public:
    UIWndButtonIEScale() = default;
    ~UIWndButtonIEScale() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t Draw() override;

    int32_t textW = 0, textH = 0;
    int32_t textDX = 0, textDY = 0;
};
