#pragma once
#include "engine/ui/ui_button.h"

// A control that cycles through item windows: its children, loaded from the sections named by
// the keys "0" to "9"; the focused child is the current item. Each step reports the switch to
// the screen through OnCommand.
class UISwitchBase : public UIWndButtonIE {
public:
    ~UISwitchBase() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // Loads the items "0" to "9" up to the first missing key, each added with AddChild.
    void LoadItems(const char* iniPath, const char* section);
    int32_t StepItem(int32_t direction);
};

// A switch with a left and a right arrow window (the sections "left" and "right" of its layout).
// The arrows belong to the selector but are not among its children.
class UISwitchSelect : public UISwitchBase {
public:
    UISwitchSelect();
    ~UISwitchSelect() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t Move(int32_t dx, int32_t dy) override;
    int32_t Draw() override;
    UIWnd* AddChild(UIWnd* child) override;
    void SetState(int32_t newState) override;

    UIWndSprite left, right;
};

// A value from 0 to 1 shown as a track, a filled part and a knob (items "0", "1" and "2"), set by
// a click, a drag, or the arrow keys (0.1 a press, and 0.1 every 200 ms while held).
class UIProgress : public UISwitchBase {
public:
    ~UIProgress() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;
    void SetValue(float v) override;
    float GetValue() override;

    // The filled part's place and width (else the track's, else the bar's own).
    void FillGeometry(int32_t* x0, int32_t* y0, int32_t* w0, int32_t* h0) const;
    // Sets the value from a pointer position; false when the bar has no length to divide by.
    bool FollowPointer(int32_t px, int32_t py);

    float value = 0.0f;
    int32_t repeat = 0;  // +clock while the right arrow is held, -clock for the left, 0 idle
    int32_t vertical = 0;
};
