#include "menus/frontend/ui_app_root.h"

#include "engine/files/file_log.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "menus/frontend/menu_achive.h"
#include "menus/frontend/menu_artifact.h"
#include "menus/frontend/menu_game.h"
#include "menus/frontend/menu_logo.h"

namespace {
constexpr int32_t kRootKeyEnter = 13, kRootKeyAlt = 18;
constexpr uint32_t kRootKeyWasDown = 1u << 30;
}  // namespace

// Screens removed while a call of the root runs stay alive until the outermost call returns:
// their own handlers (a button's key release, an update step) may still be on the stack.
class UIAppRoot::CallScope {
public:
    explicit CallScope(UIAppRoot* root) : root_(root) { ++root_->callDepth_; }
    ~CallScope() {
        if (--root_->callDepth_ == 0) root_->DeleteRemovedScreens();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    UIAppRoot* root_;
};

namespace {
// The HUD's pause menu and collection screens open over the game on the root of the moment.
void OpenScreenOverGame(HudScreen screen) {
    UIAppRoot* root = GetAppRoot();
    if (!root) return;
    switch (screen) {
        case HudScreen::kGameMenu:
            root->AddScreen(new UIMenuGame());
            break;
        case HudScreen::kArtifacts:
            root->AddScreen(new UIMenuArtifact());
            break;
        case HudScreen::kAchievements:
            root->AddScreen(new UIMenuAchive());
            break;
    }
}
}  // namespace

UIAppRoot* GetAppRoot() { return static_cast<UIAppRoot*>(GetRootWindow()); }

UIAppRoot::UIAppRoot() {
    HudScreens().open = OpenScreenOverGame;
    AddScreen(new MenuLogo());
}

UIAppRoot::~UIAppRoot() {
    callDepth_ = 0;
    DeleteRemovedScreens();
}

void UIAppRoot::DeleteRemovedScreens() {
    while (removed_.Count() > 0) {
        UIWnd* screen = removed_[removed_.Count() - 1];
        removed_.RemoveAt(removed_.Count() - 1);
        delete screen;
    }
}

int32_t UIAppRoot::OnKeyDown(int32_t code, int32_t param) {
    CallScope scope(this);
    if (code == kRootKeyEnter) enterDown = 1;
    if (code == kRootKeyAlt) altDown = 1;
    // A key held down repeats its key-down (the previous-state bit set); only the first counts.
    const bool fresh = (static_cast<uint32_t>(param) & kRootKeyWasDown) == 0;
    if (fresh && (code == kRootKeyEnter || code == kRootKeyAlt) && altDown && enterDown) switchAsked = 1;
    return UIWnd::OnKeyDown(code, param);
}

int32_t UIAppRoot::OnKeyUp(int32_t code, int32_t param) {
    CallScope scope(this);
    if (code == kRootKeyEnter) enterDown = 0;
    if (code == kRootKeyAlt) altDown = 0;
    return UIWnd::OnKeyUp(code, param);
}

int32_t UIAppRoot::OnChar(int32_t code, int32_t param) {
    CallScope scope(this);
    return UIWnd::OnChar(code, param);
}

// The focused screen gets each move once.
int32_t UIAppRoot::OnMouseMove(int32_t buttons, int32_t param) {
    CallScope scope(this);
    return UIWnd::OnMouseMove(buttons, param);
}

int32_t UIAppRoot::Update(int32_t ms) {
    CallScope scope(this);
    SwitchDisplayModeWhenAsked();
    return UIWnd::Update(ms);
}

int32_t UIAppRoot::Draw() {
    CallScope scope(this);
    const int32_t drawn = UIWnd::Draw();
    // A notice over the game (a save that failed while playing) stays in sight over a screen that
    // covers the game.
    if (g_pScene) g_pScene->DrawNoticesOnTop();
    return drawn;
}

// Alt and Enter pressed together, in either order: the other display mode is stored and the next
// frame applies it. One press switches once, however short it was.
void UIAppRoot::SwitchDisplayModeWhenAsked() {
    if (!switchAsked) return;
    switchAsked = 0;
    altDown = 0;
    enterDown = 0;
    int32_t width = 0, height = 0, bits = 0, fullScreen = 0;
    grGetMode(&width, &height, &bits, &fullScreen);
    cfgSetInt("main", "fullscreen", fullScreen ? 0 : 1);
    RequestFullScreenSwitch();
}

void UIAppRoot::AddScreen(UIWnd* screen) {
    if (!screen) return;
    if (!AddChild(screen)) delete screen;
}

void UIAppRoot::RemoveScreen(UIWnd* screen) {
    if (!screen) return;
    const int32_t n = ChildCount();
    int32_t at = -1;
    for (int32_t i = 0; i < n && at < 0; ++i)
        if (children[i] == screen) at = i;
    if (at < 0) {
        filesLog("root: %s is not one of its screens, left alone", screen->name);
        return;
    }
    UIWnd* remembered = FocusedChild();
    for (int32_t i = at; i < n; ++i) children[i] = children[i + 1];
    const int32_t count = n - 1;
    if (focus >= count) {
        focus = static_cast<int8_t>(count - 1);
        if (focus >= 0 && children[focus] != remembered) Refresh();
    }
    if (callDepth_ > 0)
        removed_.Add(screen);
    else
        delete screen;
}

UIWnd* UIAppRoot::ScreenBeneath(const UIWnd* screen) const {
    for (int32_t i = 1; screen && children[i]; ++i)
        if (children[i] == screen) return children[i - 1];
    return nullptr;
}

uint32_t ScreenFadeColour(float alpha) {
    if (!(alpha > 0.0f)) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    uint32_t byte = static_cast<uint32_t>(alpha * 255.0f);
    if (byte > 255) byte = 255;
    return byte << 24 | 0xFFFFFFu;
}
