#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "menus/connect_layers.h"
#include "menus/frontend/loader_budget.h"

int main() {
    GameCallbacks game;
    game.input = GameInput;
    game.init = GameInit;
    game.frame = GameFrame;
    game.shutdown = GameShutdown;
    ConnectLayers();
    SetLoaderFrameBudgetMs(kLoaderFrameBudgetMs);
    return WinMain(game);
}
