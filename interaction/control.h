#pragma once
#include <cstdint>

// A button of the HUD: its picture, hint text, place and state, and what a press does.
class CControl {
public:
    using Callback = int32_t (*)(CControl* control);
    CControl() = default;
    virtual ~CControl() = default;

    int32_t value = 0;  // the tab number of the two tab controls
    int32_t selected = 0;
    int32_t pressable = 1;
    int32_t enabled = 1;
    int32_t visible = 1;
    int32_t picture = -1;   // icon texture index
    int32_t hintText = -1;  // hint text index
    int32_t x = 0, y = 0;   // screen coordinates
    int32_t width = 0, height = 0;
    Callback onPress = nullptr;
};

// The press callback of the two HUD tabs: 0 shows the building and road buttons, 1 the resource
// slots. Always 1.
int32_t OnHudTabButton(CControl* control);
