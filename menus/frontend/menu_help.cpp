/*
 * Shows the numbered help pages over another screen. The constructor builds all windows at once
 * from the ini file: one background per page, the buttons, and the page texts, which stay hidden
 * and are kept by page and number. Commands only change `page` or start the fade-out; Update
 * advances the fade, keeps the screen beneath running and takes this screen off the root at the
 * end. Draw lets the base class draw the visible children, then puts the page label and the
 * current page's texts on top.
 */
#include "menus/frontend/menu_help.h"

#include <cstdio>
#include <string>

#include "engine/core/format_args.h"
#include "engine/core/text_utils.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/texture_record.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

namespace {

constexpr const char* kHelpIni = "data/help.ini";
constexpr uint32_t kHelpTextWord = 0x65010204;
// The label holds at most this many characters and its end.
constexpr int32_t kHelpLabelSize = 256;
// On the first page the texts from this number on are drawn by the screen in white.
constexpr int32_t kHelpFirstWhiteText = 12;

// The byte of an alpha: clamped to 0..1, times 255, truncated.
uint32_t HelpAlphaByte(float alpha) { return ScreenFadeColour(alpha) >> 24; }

// Used with one number or two: snprintf ignores surplus arguments, so "back%d" with 3 and 0 gives
// "back3", and "text%d_%d" with 2 and 5 gives "text2_5".
std::string HelpSection(const char* format, int32_t a, int32_t b) {
    char section[32];
    std::snprintf(section, sizeof section, format, a, b);
    return section;
}

}  // namespace

UIMenuHelp::UIMenuHelp(int32_t) {
    SetName("MAIN_HELP");
    if (g_pScene) font = static_cast<FontRecord*>(grAddRef(g_pScene->GetFontImage(3)));
    for (int32_t p = 1; p <= kPageCount; ++p) {
        const std::string back = HelpSection("back%d", p, 0);
        CreateChildFromIni(kHelpIni, back.c_str(), 0, 0);
        // Only the first page's background starts visible, matching the initial value of `page`.
        if (UIWnd* background = FindChild(back.c_str())) background->SetHidden(p != 1);
    }
    CreateChildFromIni(kHelpIni, "prev", 1, 0);
    CreateChildFromIni(kHelpIni, "next", 1, 0);
    CreateChildFromIni(kHelpIni, "back", 1, 0);
    CreateChildFromIni(kHelpIni, "title", 0, 0);
    for (int32_t p = 1; p <= kPageCount; ++p) {
        const int32_t count = iniGetInt(kHelpIni, "Count", HelpSection("back%d", p, 0).c_str(), 0);
        for (int32_t n = 1; n <= count; ++n) {
            // A grown child count is the sign that the text window was made; it is then the last
            // child.
            const int32_t before = ChildCount();
            CreateChildFromIni(kHelpIni, HelpSection("text%d_%d", p, n).c_str(), 0, 0);
            UIWnd* text = ChildCount() > before ? Child(ChildCount() - 1) : nullptr;
            if (text) text->SetHidden(true);
            // A missing window is stored as null so that positions keep matching numbers: without
            // text2_3, pageTexts[1][2] is null and text2_4 still sits at index 3.
            pageTexts[p - 1].push_back(text);
        }
    }
    if (g_pScene) labelText = g_pScene->FindText("#HELP_PAGE", "", 1);
    SetColor(ScreenFadeColour(0.0f));
}

UIWnd* UIMenuHelp::PageText(int32_t pageNumber, int32_t number) const {
    if (pageNumber < 1 || pageNumber > kPageCount) return nullptr;
    const std::vector<UIWnd*>& texts = pageTexts[pageNumber - 1];
    return number >= 1 && number <= static_cast<int32_t>(texts.size()) ? texts[number - 1] : nullptr;
}

// Works on the current `page`, so turning a page takes two calls: one with true before `page`
// changes, one with false after it.
void UIMenuHelp::ShowPage(bool hidden) {
    if (UIWnd* background = FindChild(HelpSection("back%d", page, 0).c_str())) background->SetHidden(hidden);
    for (UIWnd* text : pageTexts[page - 1])
        if (text) text->SetHidden(true);
}

int32_t UIMenuHelp::OnCommand(UIWnd* sender) {
    // During the fade-out the page can no longer turn, and a second `back` cannot restart the
    // timer.
    if (!sender || fadeState == 2) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "next") == 0) {
        ShowPage(true);
        // From page 9 the sum is 10, which exceeds kPageCount, so page 1 follows.
        page = page + 1 > kPageCount ? 1 : page + 1;
        ShowPage(false);
        return UIWnd::OnCommand(sender);
    }
    if (CompareNoCase(sender->name, "prev") == 0) {
        ShowPage(true);
        page = page - 1 <= 0 ? kPageCount : page - 1;
        ShowPage(false);
        return UIWnd::OnCommand(sender);
    }
    if (CompareNoCase(sender->name, "back") == 0 || CompareNoCase(sender->name, kEscapeCommand) == 0) {
        timer = 0.0f;
        fadeState = 2;
        return 1;
    }
    return UIWnd::OnCommand(sender);
}

int32_t UIMenuHelp::Update(int32_t ms) {
    RequestMenuMusic();
    UIAppRoot* root = GetAppRoot();
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Update(ms);
    timer += static_cast<float>(ms) * 0.001f;
    if (fadeState == 0) {
        // With the 0.4 s fade, a timer of 0.1 s gives an alpha of 0.25.
        alpha = timer / fadeInTime;
        if (timer >= fadeInTime) {
            fadeState = 1;
            alpha = 1.0f;
            timer = 0.0f;
        }
        SetColor(ScreenFadeColour(alpha));
    }
    // A fade-in that ends in this step already updates the children.
    if (fadeState == 2) {
        alpha = 1.0f - timer / fadeOutTime;
        if (timer >= fadeOutTime) {
            alpha = 0.0f;
            timer = 0.0f;
            // No member is touched after the screen has been taken off the root.
            if (root) root->RemoveScreen(this);
        } else {
            SetColor(ScreenFadeColour(alpha));
        }
    } else if (fadeState == 1) {
        alpha = 1.0f;
        SetColor(0xFFFFFFFFu);
        // The children are updated only while the screen is fully shown, not during either fade.
        UIWnd::Update(ms);
    }
    return 1;
}

// Gives an empty string when there is no scene or no text for the label, and Draw then leaves the
// label out.
std::u16string UIMenuHelp::PageLabel() const {
    const char16_t* format = g_pScene ? g_pScene->GetText(labelText) : nullptr;
    if (!format) return std::u16string();
    // Only the page and the page count are there to be read, however the text is written.
    const TextFormatArg args[] = {TextFormatArg::Number(page), TextFormatArg::Number(kPageCount)};
    char16_t label[kHelpLabelSize] = {};
    FormatTextArgs(label, kHelpLabelSize, format, args, 2);
    return label;
}

int32_t UIMenuHelp::Draw() {
    UIWndSprite::Draw();
    if (!g_pScene) return 1;
    const uint32_t alphaByte = HelpAlphaByte(alpha);
    const std::u16string label = PageLabel();
    if (!label.empty())
        g_pScene->DrawText(0, label.c_str(), 516.0f, 70.0f, 0.6f, kHelpTextWord, alphaByte << 24 | 0xFFFFFFu, 0, 0, 0);
    const int32_t count = static_cast<int32_t>(pageTexts[page - 1].size());
    for (int32_t n = 1; n <= count; ++n) {
        UIWnd* text = PageText(page, n);
        if (!text) continue;
        if (page == 1 && n >= kHelpFirstWhiteText) {
            // Even numbers get the full alpha and odd ones half of it: at alpha 1, text 12 is
            // drawn with 255 and text 13 with 127.
            const uint32_t byte = n % 2 == 0 ? alphaByte : HelpAlphaByte(alpha * 0.5f);
            g_pScene->DrawText(0, text->text, static_cast<float>(text->x), static_cast<float>(text->y), 0.5f,
                               kHelpTextWord, byte << 24 | 0xFFFFFFu, 0, 0, 0);
            continue;
        }
        // Shown for its own drawing only: the pass over the children leaves the texts out.
        text->SetColor(alphaByte << 24);
        text->SetHidden(false);
        text->Draw();
        text->SetHidden(true);
    }
    return 1;
}
