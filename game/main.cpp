#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "interaction/map_controls.h"
#include "menus/connect_menus.h"
#include "menus/frontend/loader_budget.h"

int main() {
    InstallMapControls();
    GameCallbacks game;
    game.input = GameInput;
    game.init = GameInit;
    game.frame = GameFrame;
    game.shutdown = GameShutdown;
    ConnectMenus();
    SetLoaderFrameBudgetMs(kLoaderFrameBudgetMs);
    return WinMain(game);
}
