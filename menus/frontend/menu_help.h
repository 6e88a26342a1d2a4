#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui_base_menu.h"

// The help screen ("MAIN_HELP"): nine pages, each a background picture with its own texts, turned
// with `next` and `prev` (round from the last to the first and back) and closed with `back`. It
// covers the whole screen and keeps the screen beneath it running.
class UIMenuHelp : public UIBaseMenu {
public:
    static constexpr int32_t kPageCount = 9;
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    // The argument is not used.
    explicit UIMenuHelp(int32_t unused = 0);
    ~UIMenuHelp() override = default;

    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // Hides or shows the current page's background; its texts are hidden either way (the screen
    // draws them itself).
    void ShowPage(bool hidden);
    // The page label ("#HELP_PAGE" with the page and the page count), at most 255 characters.
    std::u16string PageLabel() const;
    // The text window `number` (from 1) of the page (from 1), or null.
    UIWnd* PageText(int32_t pageNumber, int32_t number) const;

    int32_t drawBeneath = 1;  // 1: the screen beneath is not drawn
    float alpha = 0.0f;
    int32_t page = 1;
    int32_t labelText = -1;  // the scene's text of "#HELP_PAGE"
    int32_t fadeState = 0;   // 0 fading in, 1 shown, 2 fading out
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;
    // Per page, its text windows in the order of their numbers (null where one is missing).
    std::vector<UIWnd*> pageTexts[kPageCount];
};
