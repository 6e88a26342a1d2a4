#pragma once
#include "engine/ui/ui_button.h"

// A one-line text field. The caret (`cursor`) counts UTF-16 units before it and stays within the
// text; a character is taken only while the text with it stays narrower than the field.
class UIEditIE : public UIWndButtonIE {
public:
    ~UIEditIE() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnChar(int32_t code, int32_t param) override;
    int32_t Draw() override;
    // Puts the caret at the rounded value, within the text.
    void SetValue(float value) override;

    int32_t TextLength() const;
    // The caret brought back within the text (a shorter text may have been set).
    int32_t ClampedCursor();

    int16_t cursor = 0;
    int16_t strsize = 1024;  // room for the text and its terminator
    uint8_t cursorColor[4] = {255, 255, 255, 255};  // blue, green, red, alpha
};
