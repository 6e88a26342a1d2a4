#pragma once
#include "engine/ui/ui_wnd.h"

// A window that draws the sprite of its state, its text and all its children (oldest first), and
// is pressed by Enter or a click while active. Screens and most controls build on it.
class UIWndSprite : public UIWnd {
public:
    ~UIWndSprite() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t Draw() override;

    // The state sprite and the text, without effect, outline or children.
    void DrawStateSprite();

    int16_t xsSpr = 0, ysSpr = 0;           // drawn size of the sprite; 0 = its frame size
    int8_t xalignSpr = -1, yalignSpr = -1;  // sprite in the window: < 0 left / top, 0 centred, > 0 right / bottom
};

// A static text laid out in lines that fit the window's width, scaled by xFont and yFont.
class UITextStatic : public UIWndSprite {
public:
    static constexpr int32_t kMaxLines = 32;

    ~UITextStatic() override = default;
    void Load(const char* iniPath, const char* section) override;
    int32_t Draw() override;

    // The lines of the text as [start, end) ranges, at most 32.
    struct Line {
        int32_t start, end;
    };
    int32_t LayoutLines(Line out[kMaxLines]) const;

    float xFont = 1.0f, yFont = 1.0f;
    float spacing = 1.0f;
};
