// The profile screen: its list, its name entry and its commands.
#include "menus/frontend/menu_player.h"

#include <cstring>

#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/core/wide_text.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/font.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_edit.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

int32_t g_playerNameEntry = 0;

namespace {

constexpr const char* kPlayerLayout = "data/player.ini";
constexpr int32_t kPlayerMaxNameUnits = 14;  // a character is taken while the box holds at most this many
constexpr float kPlayerMaxNameWidth = 275.0f;
constexpr int32_t kPlayerLockedCount = 4;  // from this many profiles on, no profile is made here
constexpr int32_t kPlayerDimAlpha = 196;
constexpr uint32_t kPlayerDimColour = 0x000020;
constexpr int32_t kPlayerNoProfileCreateX = 400;
// The refusal's line: its bottom this far above the name box, in a warm light yellow.
constexpr int32_t kPlayerRefusalGap = 6;
constexpr uint32_t kPlayerRefusalColour = 0xFFE49A;
constexpr const char* kPlayerNameEmpty = "PLAYER_NAME_EMPTY";
constexpr const char* kPlayerNameRefused = "PLAYER_NAME_REFUSED";

// The character as the name takes it, 0 when names do not take it: letters, digits, underscore
// and the blank. A name is kept in UTF-8 (profile sections, the current player, the save file
// names) and drawn in the interface fonts, which hold the letters up to 255: a letter above is
// refused; a lower-case letter becomes its capital where those letters hold one.
char16_t PlayerNameKey(int32_t code) {
    if (code >= 'a' && code <= 'z') return static_cast<char16_t>(code - 'a' + 'A');
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == '_' || code == ' ')
        return static_cast<char16_t>(code);
    // The accented letters: capitals from 0xC0, small letters 0x20 above their capitals; the
    // multiplication and division signs sit among them. Sharp s (0xDF) and y with diaeresis (0xFF)
    // have no capital there and stay as they are.
    constexpr int32_t kTimes = 0xD7, kDivide = 0xF7, kYDiaeresis = 0xFF;
    if (code < 0xC0 || code > 0xFF || code == kTimes || code == kDivide) return 0;
    if (code >= 0xE0 && code != kYDiaeresis) return static_cast<char16_t>(code - 0x20);
    return static_cast<char16_t>(code);
}

void PlayerShow(UIWnd* window, bool shown) {
    if (window) window->SetHidden(!shown);
}

// The profile's own volumes, each defaulting to the master volume now set.
void PlayerApplyVolumes(const char* name) {
    float sound = sndGetMasterVolume(0), music = sndGetMasterVolume(1);
    profGetFloat(name, "SoundVolume", &sound, 0.0f, 1.0f, sndGetMasterVolume(0));
    profGetFloat(name, "MusicVolume", &music, 0.0f, 1.0f, sndGetMasterVolume(1));
    sndSetMasterVolume(sound, 0);
    sndSetMasterVolume(music, 1);
}

int32_t PlayerCaret(UIWnd* box) {
    auto* edit = dynamic_cast<UIEditIE*>(box);
    return edit ? edit->ClampedCursor() : WTextLength(box->text);
}

// The keys a text field edits with; while a name is typed they belong to the name box.
bool PlayerEditKey(int32_t code) {
    return code == ui_key::kLeft || code == ui_key::kRight || code == ui_key::kHome || code == ui_key::kEnd ||
           code == ui_key::kBackspace || code == ui_key::kDelete;
}

// Focuses a child of the screen by its window.
void PlayerFocus(UIWnd& screen, const UIWnd* child) {
    for (int32_t i = 0; child && screen.Child(i); ++i)
        if (screen.Child(i) == child) screen.SetFocus(i, 0);
}

}  // namespace

UIMenuPlayer::UIMenuPlayer() {
    // "profile.ini" and the settings are read afresh.
    iniFreeAll();
    BuildFromIni(kPlayerLayout);
    SetColor(ScreenFadeColour(0.0f));
}

UIMenuPlayer::~UIMenuPlayer() { grFreeTexture(namesFont); }

void UIMenuPlayer::BuildFromIni(const char* iniFile) {
    SetName("MENU_PLAYER");
    static constexpr struct {
        const char* section;
        int32_t state;
    } kPlayerChildren[] = {{"windows", 0}, {"players", 0}, {"text", 1},   {"newname", 1},
                           {"back", 1},    {"create", 1},  {"delete", 1}, {"ok", 1}};
    for (const auto& c : kPlayerChildren) CreateChildFromIni(iniFile, c.section, c.state, 0);
    g_playerNameEntry = 0;
    playerCount = 0;
    vSpace = iniGetInt(iniFile, "additional", "v_space", 0);
    namesY = iniGetInt(iniFile, "additional", "names_y", 0);
    namesX = iniGetInt(iniFile, "additional", "names_x", 0);
    grFreeTexture(namesFont);
    const char* fontFile = iniGetString(iniFile, "player", "font", "");
    namesFont = fontFile && *fontFile ? grLoadFont(fontFile, nullptr) : nullptr;

    playerCount = ListedPlayerNames(names, kMaxListed);
    if (playerCount >= kMaxListed)
        if (UIWnd* create = LayoutChild("create")) RemoveChild(create);
    UIWnd* box = LayoutChild("newname");
    if (playerCount == 0) {
        char defaultName[256] = {};
        NarrowPlayerName(g_pScene ? g_pScene->GetTextByKey("DEFAULT_PLAYER_NAME", "GlobalText") : nullptr, defaultName,
                         static_cast<int32_t>(sizeof defaultName));
        CheckPlayerName(defaultName, "DEFAULT_PLAYER_NAME");
        if (box) box->SetText(WideFromUtf8(defaultName).c_str());
        // The field has the keys from the start, its default name selected so that typing replaces it.
        if (auto* edit = dynamic_cast<UIEditIE*>(box)) {
            PlayerFocus(*this, edit);
            edit->SelectAll();
            edit->keyTarget = true;
        }
        if (UIWnd* create = LayoutChild("create")) create->x = kPlayerNoProfileCreateX;
        for (const char* hidden : {"ok", "delete", "back"}) PlayerShow(LayoutChild(hidden), false);
    }
    char current[256] = {};
    cfgGetString("main", "cur_player", current, sizeof current);
    CheckPlayerName(current, "cur_player");
    CopyText(currentName, current, kNameBytes);

    const int32_t width = iniGetInt(iniFile, "player", "xs", 0), height = iniGetInt(iniFile, "player", "ys", 0);
    const int32_t xalign = iniGetInt(iniFile, "player", "xalign", 0),
                  yalign = iniGetInt(iniFile, "player", "yalign", 0);
    for (int32_t i = 0; i < playerCount; ++i) {
        auto* button = new UIWndButtonIE();
        if (!AddChild(button)) {
            delete button;
            break;
        }
        button->SetName(names[i]);
        button->SetText(WideFromUtf8(names[i]).c_str());
        grFreeTexture(button->font);
        button->font = static_cast<FontRecord*>(grAddRef(namesFont));
        button->x = static_cast<int16_t>(namesX);
        button->y = static_cast<int16_t>(namesY + vSpace * i);
        button->w = static_cast<int16_t>(width);
        button->h = static_cast<int16_t>(height);
        button->xalign = static_cast<int8_t>(xalign);
        button->yalign = static_cast<int8_t>(yalign);
        button->SetHidden(false);
        button->state = ui_state::kNormal;
        nameButtons_[i] = button;
    }
    if (playerCount > 0) {
        if (box) box->SetText(WideFromUtf8(currentName).c_str());
        PlayerShow(LayoutChild("back"), false);
        PlayerShow(LayoutChild("create"), false);
    }
    state = 0;
    fade = 0.0f;
    fadeInTime = kFadeIn;
    fadeOutTime = kFadeOut;
    timer = 0.0f;
}

UIWnd* UIMenuPlayer::LayoutChild(const char* childName) const {
    for (int32_t i = 0; Child(i); ++i)
        if (NameButtonIndex(Child(i)) < 0 && CompareNoCase(Child(i)->name, childName) == 0) return Child(i);
    return nullptr;
}

int32_t UIMenuPlayer::NameButtonIndex(const UIWnd* window) const {
    if (!window) return -1;
    for (int32_t i = 0; i < kMaxListed; ++i)
        if (nameButtons_[i] == window) return i;
    return -1;
}

UIEditIE* UIMenuPlayer::TypingBox() const {
    auto* box = dynamic_cast<UIEditIE*>(LayoutChild("newname"));
    return box && box->keyTarget && g_playerNameEntry && playerCount < kPlayerLockedCount && !box->IsHidden() ? box
                                                                                                              : nullptr;
}

void UIMenuPlayer::ShowListMode() {
    refusal = nullptr;
    if (UIWnd* box = LayoutChild("newname")) box->SetText(WideFromUtf8(currentName).c_str());
    if (auto* edit = dynamic_cast<UIEditIE*>(LayoutChild("newname"))) {
        edit->keyTarget = false;
        edit->selectedAll = false;
    }
    g_playerNameEntry = 0;
    PlayerShow(LayoutChild("create"), false);
    PlayerShow(LayoutChild("back"), false);
    PlayerShow(LayoutChild("ok"), true);
    PlayerShow(LayoutChild("delete"), true);
}

int32_t UIMenuPlayer::Update(int32_t ms) {
    UIWnd* create = LayoutChild("create");
    if (create && !create->IsHidden()) g_playerNameEntry = 1;
    fade = ScreenFadeAlpha(state, timer, fadeInTime, fadeOutTime);
    SetColor(ScreenFadeColour(fade));
    if (playerCount >= kPlayerLockedCount) {
        PlayerShow(create, false);
        PlayerShow(LayoutChild("ok"), true);
        PlayerShow(LayoutChild("delete"), true);
        PlayerShow(LayoutChild("back"), false);
        g_playerNameEntry = 1;
    }
    UIWnd* box = LayoutChild("newname");
    if (box && FocusedChild() == box && !g_playerNameEntry && playerCount > 0) {
        // Entry mode: the box empties for a new name.
        box->SetTextA("");
        box->SetValue(0.0f);
        if (auto* edit = dynamic_cast<UIEditIE*>(box)) edit->keyTarget = true;
        g_playerNameEntry = 1;
        refusal = nullptr;
        PlayerShow(create, true);
        PlayerShow(LayoutChild("ok"), false);
        PlayerShow(LayoutChild("delete"), false);
        PlayerShow(LayoutChild("back"), true);
    }
    RequestMenuMusic();
    UIAppRoot* root = GetAppRoot();
    UIWnd* beneath = root ? root->ScreenBeneath(root->FocusedChild()) : nullptr;
    if (beneath && beneath != this) beneath->Update(ms);
    StepShownScreenFade(this, &state, &timer, fadeInTime, fadeOutTime, ms);
    return 1;
}

int32_t UIMenuPlayer::Draw() {
    UIAppRoot* root = GetAppRoot();
    UIWnd* beneath = root ? root->ScreenBeneath(root->FocusedChild()) : nullptr;
    if (UIWnd* further = beneath ? root->ScreenBeneath(beneath) : nullptr) further->Draw();
    if (beneath && beneath != this) beneath->Draw();
    const float shown = fade < 0.0f ? 0.0f : fade > 1.0f ? 1.0f : fade;
    const auto alpha = static_cast<uint32_t>(shown * static_cast<float>(kPlayerDimAlpha));
    grDrawRect(0, 0, ScaleXInt(1024), ScaleYInt(768), alpha << 24 | kPlayerDimColour);
    UIWndSprite::Draw();
    DrawRefusal();
    return 1;
}

void UIMenuPlayer::DrawRefusal() {
    UIWnd* box = LayoutChild("newname");
    const char16_t* text = refusal && g_pScene ? g_pScene->GetTextByKey(refusal, "GlobalText") : nullptr;
    if (!box || !box->font || !text || !*text) return;
    const float shown = fade < 0.0f ? 0.0f : fade > 1.0f ? 1.0f : fade;
    const uint32_t colour = static_cast<uint32_t>(shown * 255.0f) << 24 | kPlayerRefusalColour;
    fontDrawTextW(UIStateWord(colour), box->font, box->x + box->w / 2, box->y - kPlayerRefusalGap, 1.0f, 1.0f, text,
                  colour, 0, 0, 1);
}

int32_t UIMenuPlayer::OnChar(int32_t code, int32_t param) {
    UIWnd* create = LayoutChild("create");
    if (create && !create->IsHidden() && code == ui_key::kEnter) {
        OnCommand(create);
        return 1;
    }
    UIWnd* box = LayoutChild("newname");
    if (!g_playerNameEntry || playerCount >= kPlayerLockedCount || !box) return 1;
    const char16_t key = PlayerNameKey(code);
    if (!key) return 1;
    // The name is shown in the box's font and in the list's: a letter either lacks is refused.
    for (const FontRecord* shownIn :
         {static_cast<const FontRecord*>(box->font), static_cast<const FontRecord*>(namesFont)})
        if (shownIn && fontGetGlyphWidth(shownIn, key) <= 0) return 1;
    // A selected name is replaced by the character, so the limits measure the empty box.
    auto* edit = dynamic_cast<UIEditIE*>(box);
    const bool replacing = edit && edit->HasSelection();
    const int32_t length = replacing ? 0 : WTextLength(box->text);
    if (key == u' ') {
        const int32_t caret = replacing ? 0 : PlayerCaret(box);
        if (length == 0 || caret == 0 || box->text[caret - 1] == u' ' || box->text[caret] == u' ') return 1;
    }
    if (length > kPlayerMaxNameUnits) return 1;
    if (!replacing && g_pScene && g_pScene->GetTextWidth(0, box->text) > kPlayerMaxNameWidth) return 1;
    // While a name is typed the box takes the characters wherever the pointer rests.
    UIEditIE* typing = TypingBox();
    const int32_t taken = typing ? typing->OnChar(key, param) : UIWnd::OnChar(key, param);
    if (taken) refusal = nullptr;
    return taken;
}

int32_t UIMenuPlayer::OnKeyDown(int32_t code, int32_t param) {
    if (time != 0 && PlayerEditKey(code))
        if (UIEditIE* typing = TypingBox()) {
            typing->OnKeyDown(code, param);
            refusal = nullptr;
            return 1;
        }
    return UIBaseMenu::OnKeyDown(code, param);
}

int32_t UIMenuPlayer::OnKeyUp(int32_t code, int32_t param) {
    // Home and End edit the name instead of moving the focus.
    if (time != 0 && PlayerEditKey(code) && TypingBox()) return 1;
    return UIBaseMenu::OnKeyUp(code, param);
}

int32_t UIMenuPlayer::OnCommand(UIWnd* sender) {
    if (!sender || state == 2) return UIWnd::OnCommand(sender);
    // A name button is known by itself, whatever the profile is called.
    const int32_t listed = NameButtonIndex(sender);
    if (listed >= 0) {
        CopyText(currentName, names[listed], kNameBytes);
        ShowListMode();
        return 1;
    }
    if (CompareNoCase(sender->name, "back") == 0) {
        CommandBack();
        return 1;
    }
    // Esc is the Back button while that is shown; the list and the first name have none.
    if (CompareNoCase(sender->name, kEscapeCommand) == 0) {
        UIWnd* back = LayoutChild("back");
        if (back && !back->IsHidden()) CommandBack();
        return 1;
    }
    if (CompareNoCase(sender->name, "ok") == 0) {
        CommandOk();
        return 1;
    }
    if (CompareNoCase(sender->name, "delete") == 0) {
        if (UIAppRoot* root = GetAppRoot()) root->AddScreen(new UIMenuPlayerConfirm(currentName));
        return 1;
    }
    if (CompareNoCase(sender->name, "create") == 0) {
        CommandCreate();
        return 1;
    }
    if (CompareNoCase(sender->name, "strcaption") == 0) return 1;
    return UIWnd::OnCommand(sender);
}

void UIMenuPlayer::CommandBack() {
    ShowListMode();
    if (UIWnd* ok = LayoutChild("ok")) {
        for (int32_t i = 0; Child(i); ++i)
            if (Child(i) == ok) SetFocus(i, 0);
    }
}

void UIMenuPlayer::CommandOk() {
    char previous[kNameBytes] = {};
    cfgGetString("main", "cur_player", previous, sizeof previous);
    cfgSetString("main", "cur_player", currentName);
    profSetPlayer(currentName);
    PlayerApplyVolumes(currentName);
    timer = 0.0f;
    state = 2;
    if (std::strcmp(previous, currentName) != 0) PlayerWorldChanged(currentName);
}

void UIMenuPlayer::CommandCreate() {
    // Not while fading in, and once per fade-out time.
    if (timer < fadeOutTime) return;
    timer = 0.0f;
    UIWnd* box = LayoutChild("newname");
    if (!box) return;
    char name[256] = {};
    NarrowPlayerName(box->text, name, static_cast<int32_t>(sizeof name));
    const bool typed = name[0] != 0;
    CheckPlayerName(name, "the name box");
    if (IsReservedPlayerName(name)) {
        filesLog("a profile may not be called %s", name);
        name[0] = 0;
    }
    if (!name[0]) {
        // Refused: the screen fades in again, with the reason above the name box.
        refusal = typed ? kPlayerNameRefused : kPlayerNameEmpty;
        state = 0;
        return;
    }
    profSetPlayer(name);
    float sound = 0.0f, music = 0.0f;
    cfgGetFloat("main", "SoundVolume", &sound);
    cfgGetFloat("main", "MusicVolume", &music);
    profSetFloat(name, "SoundVolume", sound);
    profSetFloat(name, "MusicVolume", music);
    sndSetMasterVolume(sound, 0);
    sndSetMasterVolume(music, 1);
    cfgSetString("main", "cur_player", name);
    state = 2;
    PlayerWorldChanged(name);
}
