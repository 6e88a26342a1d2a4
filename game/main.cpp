#include "engine/platform/window.h"
#include "game/game_shell.h"

int main() {
    GameCallbacks game;
    game.input = GameInput;
    game.init = GameInit;
    game.frame = GameFrame;
    game.shutdown = GameShutdown;
    return WinMain(game);
}
