#include "tools/datagen/datagen.h"

namespace datagen {

// The game's settings: the title, a 1024 x 768 window and the other [main] keys at their usual
// values. Windows line ends, as a data folder made there has them.
bool WriteGameIni(const Context& ctx) {
    const char* text =
        "[main]\r\n"
        "name=Kinhold\r\n"
        "path=\r\n"
        "xs=1024\r\n"
        "ys=768\r\n"
        "x=-1\r\n"
        "y=-1\r\n"
        "FullScreen=0\r\n"
        "sync=0\r\n"
        "AlwaysActive=0\r\n"
        "debug=0\r\n"
        "pack=\r\n"
        "crash=0\r\n"
        "dbgMemoryMode=\r\n"
        "log=0\r\n"
        "snddbg=0\r\n"
        "cur_player=\r\n"
        "SoundVolume=1.0\r\n"
        "MusicVolume=1.0\r\n"
        "IS_GAME_ADVERT=0\r\n";
    return WriteTextFile(ctx.runDir + "/game.ini", text);
}

}  // namespace datagen
