#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "host/message_box.h"
#include "host/signals.h"
#include "menus/connect_layers.h"
#include "menus/frontend/loader_budget.h"

int main(int argc, char** argv) {
    // Before anything is written: a file-size limit or a closed pipe makes writes fail, never ends
    // the game.
    host::IgnoreWriteSignals();
    // Started again to show a message box: only the box.
    const int box = host::RunMessageBoxProcess(argc, argv);
    if (box >= 0) return box;
    GameCallbacks game;
    game.input = GameInput;
    game.init = GameInit;
    game.frame = GameFrame;
    game.shutdown = GameShutdown;
    ConnectLayers();
    SetLoaderFrameBudgetMs(kLoaderFrameBudgetMs);
    return WinMain(game);
}
