#pragma once
#include "engine/ui/ui_button.h"

// A one-line text field. The caret (`cursor`) counts UTF-16 units before it and stays within the
// text; a character is taken only while the text with it stays narrower than the field. A click
// inside puts the caret at the gap nearest to the pointer. The whole text may be selected: the
// next character replaces it, Backspace or Delete clears it, and a caret key or a click drops the
// selection.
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
    // Selects the whole text (nothing when it is empty) with the caret at its end.
    void SelectAll();
    // The whole text is selected and not empty.
    bool HasSelection() const { return selectedAll && TextLength() > 0; }
    // The gap between units nearest to a screen x, where a click puts the caret.
    int32_t CaretAtX(int32_t px) const;

    int16_t cursor = 0;
    int16_t strsize = 1024;                         // room for the text and its terminator
    uint8_t cursorColor[4] = {255, 255, 255, 255};  // blue, green, red, alpha
    bool selectedAll = false;
    // The owner sends the keys here even while the pointer has moved the focus to another control:
    // the caret is shown then too.
    bool keyTarget = false;

private:
    // The x where the text starts: the field's left, or the centred start when `xalign` is 0.
    int32_t TextLeft() const;
    // Empties a selected text; true when there was one.
    bool ClearSelectedText();
    // Inserts at the caret when the text stays within its size and narrower than the field; 1 when kept.
    int32_t InsertChar(char16_t code);
};
