// Stand-in until the HUD's button actions land: only the menu button, which Esc on the map
// also presses.
#include "interaction/hud_actions.h"

#include "game/game_shell.h"
#include "menus/frontend/menu_game.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map.h"

int32_t OnMenuButton(CControl*) {
    ClearHudAct();
    if (g_pMap) g_pMap->MouseMode = -1;
    if (UIAppRoot* root = GetAppRoot()) root->AddScreen(new UIMenuGame());
    return 1;
}
