#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

class UIEditIE;

// The profile screen ("MENU_PLAYER", layout "data/player.ini"): lists the player profiles of
// "profile.ini", chooses one with `ok`, creates one from the typed name with `create`, and opens
// the delete confirmation with `delete`. Choosing, creating or deleting applies the profile's
// volumes, loads its achievement progress and marks the world in memory as another player's.
class UIMenuPlayer : public UIBaseMenu {
public:
    static constexpr int32_t kMaxListed = 5;
    static constexpr int32_t kNameBytes = 32;
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    UIMenuPlayer();
    ~UIMenuPlayer() override;

    int32_t OnChar(int32_t code, int32_t param) override;
    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;
    // Builds the layout's children, the name buttons and the list from the ini file.
    virtual void BuildFromIni(const char* iniFile);

    // The layout child of that name (never a name button), null when the layout lacks it.
    UIWnd* LayoutChild(const char* childName) const;
    // The name box while a name is typed into it: it takes the characters and editing keys
    // wherever the pointer has moved the focus. Null otherwise.
    UIEditIE* TypingBox() const;
    // The index of the name button in `names`, -1 for any other window.
    int32_t NameButtonIndex(const UIWnd* window) const;

    float fade = 0.0f;
    int32_t playerCount = 0;
    char names[kMaxListed][kNameBytes] = {};
    char currentName[kNameBytes] = {};
    int32_t vSpace = 0, namesX = 0, namesY = 0;
    FontRecord* namesFont = nullptr;  // one reference, for the name buttons
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;
    int32_t state = 0;  // 0 fading in, 1 shown, 2 fading out
    // The key (section "GlobalText") of why `create` refused the typed name, shown above the name
    // box until the name changes; null when there is nothing to say.
    const char* refusal = nullptr;

private:
    // Shows the chosen profile in the name box and the list mode's buttons.
    void ShowListMode();
    void DrawRefusal();
    void CommandOk();
    void CommandCreate();
    void CommandBack();

    UIWnd* nameButtons_[kMaxListed] = {};
};

// The delete confirmation ("PLAYER_DELETE", layout "data/player_delete.ini") over the profile
// screen: `ok` deletes the profile and rebuilds the profile screen, `cancel` fades it out.
class UIMenuPlayerConfirm : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.2f;

    explicit UIMenuPlayerConfirm(const char* profileName);
    ~UIMenuPlayerConfirm() override = default;

    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    int32_t state = 0;  // 0 fading in, 1 shown, 2 fading out
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;
    float fade = 0.0f;
    char playerName[36] = {};
};

// While set the profile screen's name box is in entry mode: characters may reach it and `create`
// is the button that acts. One flag for the whole program.
extern int32_t g_playerNameEntry;

// The profile names usable as sections and save names, in the order of "profile.ini": at most
// `capacity`, each of at most 31 bytes; a section that fails the name check is skipped and logged.
int32_t ListedPlayerNames(char (*out)[UIMenuPlayer::kNameBytes], int32_t capacity);
// A name the profile screen may not create: a command of its layout, compared without case.
bool IsReservedPlayerName(const char* name);
// The name as a profile name: the text kept when it passes the name check, else emptied with a
// log line that names its origin.
void CheckPlayerName(char* name, const char* origin);
// The UTF-16 text as a name in UTF-8: units above 255 are dropped (no interface font draws them),
// and a character that would not fit whole in `size` - 1 bytes ends the name.
void NarrowPlayerName(const char16_t* text, char* out, int32_t size);
// The world in memory is another player's now: nothing is saved until a game is loaded again,
// Play loads the level anew, and the player's achievement progress is loaded.
void PlayerWorldChanged(const char* name);
