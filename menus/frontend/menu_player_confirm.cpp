// The delete confirmation over the profile screen.
#include "engine/core/text_utils.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_player.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

namespace {
constexpr const char* kPlayerDeleteLayout = "data/player_delete.ini";
}

UIMenuPlayerConfirm::UIMenuPlayerConfirm(const char* profileName) {
    SetName("PLAYER_DELETE");
    CreateChildFromIni(kPlayerDeleteLayout, "windows", 0, 0);
    CreateChildFromIni(kPlayerDeleteLayout, "text", 1, 0);
    CreateChildFromIni(kPlayerDeleteLayout, "ok", 1, 0);
    CreateChildFromIni(kPlayerDeleteLayout, "cancel", 1, 0);
    // The name is copied into the screen's own buffer, so the delete does not depend on the
    // caller's pointer living that long. A null name becomes an empty one.
    CopyText(playerName, profileName ? profileName : "", static_cast<int32_t>(sizeof playerName));
    SetColor(ScreenFadeColour(0.0f));
}

int32_t UIMenuPlayerConfirm::OnCommand(UIWnd* sender) {
    if (!sender) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "ok") == 0) {
        profDeletePlayer(playerName);
        // Its saves go with it: a later profile of the same name starts afresh from the start save.
        DeletePlayerSaves(playerName);
        // The array is zeroed so that first[0] is an empty string when no usable profile is left.
        // The list is read only after the delete, otherwise the deleted profile could be chosen as
        // the new current player.
        char first[1][UIMenuPlayer::kNameBytes] = {};
        ListedPlayerNames(first, 1);
        cfgSetString("main", "cur_player", first[0]);
        PlayerWorldChanged(first[0]);
        UIAppRoot* root = GetAppRoot();
        if (!root) return 1;
        // The list screen beneath was built before the delete, so it is replaced by a new one
        // instead of being kept.
        if (UIWnd* list = root->FindChild("MENU_PLAYER")) root->RemoveScreen(list);
        root->AddScreen(new UIMenuPlayer());
        // Inside the root's input call the removal waits until the call returns.
        root->RemoveScreen(this);
        return 1;
    }
    if (CompareNoCase(sender->name, "cancel") == 0 || CompareNoCase(sender->name, "escape") == 0) {
        // State 2 runs the fade-out from a fresh timer. Nothing is deleted, and the step in Update
        // takes the screen off the root when the fade ends.
        timer = 0.0f;
        state = 2;
        return 1;
    }
    return UIWnd::OnCommand(sender);
}

int32_t UIMenuPlayerConfirm::Update(int32_t ms) {
    // The alpha comes from the timer as the previous step left it. The step comes last because it
    // may remove this screen.
    fade = ScreenFadeAlpha(state, timer, fadeInTime, fadeOutTime);
    SetColor(ScreenFadeColour(fade));
    RequestMenuMusic();
    StepShownScreenFade(this, &state, &timer, fadeInTime, fadeOutTime, ms);
    return 1;
}

int32_t UIMenuPlayerConfirm::Draw() {
    UIAppRoot* root = GetAppRoot();
    // The root stops drawing at the first screen that returns 1, so the screen below has to be
    // drawn from here, before this one's own sprite.
    if (UIWnd* beneath = root ? root->ScreenBeneath(root->FocusedChild()) : nullptr) beneath->Draw();
    UIWndSprite::Draw();
    return 1;
}
