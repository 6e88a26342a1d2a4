#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/ui/ui_wnd.h"

// The root window: every front-end screen and the game screen are its children. The screen added
// last lies on top, holds the focus and takes all input; the root updates and draws from the top
// down and stops at the first screen that reports the step taken. Alt+Enter switches between
// windowed and full screen.
class UIAppRoot : public UIWnd {
public:
    // Opens on the logo splashes.
    UIAppRoot();
    ~UIAppRoot() override;

    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnChar(int32_t code, int32_t param) override;
    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // Puts the screen on top with the focus; a null screen adds nothing, and a screen the root
    // has no room for is destroyed.
    void AddScreen(UIWnd* screen);
    // Takes the screen out of the list at once and destroys it: when the root's current input,
    // update or draw call returns, or at once outside one (a screen may remove itself from its own
    // handlers). A window the root does not hold is refused with a log line.
    void RemoveScreen(UIWnd* screen);
    // The screen directly beneath the given one; null for the bottom screen or a stranger.
    UIWnd* ScreenBeneath(const UIWnd* screen) const;

    uint8_t altDown = 0;    // Alt (key code 18) is held
    uint8_t enterDown = 0;  // Enter (key code 13) is held
    // A fresh press of Alt or Enter found the other key held: the next update switches, even when
    // the keys were let go before it ran.
    uint8_t switchAsked = 0;

private:
    // Counts the root's calls in progress; screens removed meanwhile wait in `removed_`.
    class CallScope;
    void SwitchDisplayModeWhenAsked();
    void DeleteRemovedScreens();

    int32_t callDepth_ = 0;
    TArray<UIWnd*> removed_;
};

// The shell's root window as the UI root (null before the game starts).
UIAppRoot* GetAppRoot();

// The colour that shows a screen at a fade alpha: the alpha, clamped to 0..1, as the top byte of
// white (the byte truncated).
uint32_t ScreenFadeColour(float alpha);
