#pragma once
#include <cstdint>

// A button of the HUD: its picture, hint text, place and state, and what a press does.
class CControl {
public:
    using Callback = int32_t (*)(CControl* control);
    CControl() = default;
    virtual ~CControl() = default;

    int32_t Value = 0;  // the tab number of the two tab controls
    int32_t Selected = 0;
    int32_t Pressable = 1;
    int32_t Enabled = 1;
    int32_t Visible = 1;
    int32_t Picture = -1;   // icon texture index
    int32_t HintText = -1;  // hint text index
    int32_t X = 0, Y = 0, Width = 0, Height = 0;  // screen coordinates
    Callback OnPress = nullptr;
};

// The press callback of the two HUD tabs: 0 shows the building and road buttons, 1 the resource
// slots. Always 1.
int32_t OnHudTabButton(CControl* control);
