// Stand-in until the title screen lands: the background and the `play` and `exit` buttons of
// "data/main.ini" on black, with the menu music. `play` loads the current player's game, shows the
// game screen and leaves it alone on the root; `exit` opens the exit confirmation.
#include "menus/frontend/menu_main.h"

#include "engine/core/text_utils.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_logo.h"
#include "menus/frontend/menu_main_exit.h"
#include "menus/frontend/ui_app_root.h"

UIMenuMain::UIMenuMain() {
    SetName("MENU_MAIN");
    CreateChildFromIni("data/main.ini", "back", 0, -1);
    CreateChildFromIni("data/main.ini", "exit", 1, 0);
    CreateChildFromIni("data/main.ini", "play", 1, 0);
}

int32_t UIMenuMain::OnCommand(UIWnd* sender) {
    UIAppRoot* root = GetAppRoot();
    if (!sender || !root) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "play") == 0) {
        if (g_pScene) {
            g_pScene->levelReloadNeeded = 0;
            g_pScene->LoadCurrentGame(1);
        }
        if (UIWnd* game = root->FindChild("GAME_WND")) game->SetHidden(false);
        if (UIWnd* loader = root->FindChild("MAIN_LOAD")) root->RemoveScreen(loader);
        root->RemoveScreen(this);
        return 1;
    }
    if (CompareNoCase(sender->name, "exit") == 0) {
        root->AddScreen(new UIMenuExit());
        return 1;
    }
    return UIWnd::OnCommand(sender);
}

int32_t UIMenuMain::Update(int32_t ms) {
    if (g_pMusicManager) {
        g_pMusicManager->SetAmbientSound(nullptr);
        g_pMusicManager->SetMusicKind(MUSIC_MENU);
    }
    return UIBaseMenu::Update(ms);
}

int32_t UIMenuMain::Draw() {
    DrawBlackScreen();
    return UIBaseMenu::Draw();
}
