#pragma once
#include "engine/ui/ui_sprite.h"

class UIWndButtonIE;

// A button that shows a prompt window (another section of its layout) while it is active or
// pressed.
class UIWndButtonPrompt : public UIWndSprite {
public:
    ~UIWndButtonPrompt() override;
    void Load(const char* iniPath, const char* section) override;
    void Refresh() override;
    int32_t Draw() override;

    UIWndButtonIE* prompt = nullptr;  // owned
};

// A three-part button: the state's body sprite between a left and a right end (sprites 4-7 and
// 8-11), tiled when both ends exist and stretched otherwise.
class UIWndButtonIE : public UIWndButtonPrompt {
public:
    UIWndButtonIE() = default;
    ~UIWndButtonIE() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t Draw() override;

    // The body, the ends, the text, the outline and the prompt.
    void DrawButton();
    // The body and the ends only.
    void DrawButtonBody();
};
