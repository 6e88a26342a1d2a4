#include "tools/datagen/datagen.h"

namespace datagen {

// The grid of the demo level: 20 columns by 64 rows of 128 x 64-pixel diamonds (2560 x 2048
// pixels, within the 127 x 127 cells a saved cell can address), each cut into 5 x 5 sub-cells.
bool WriteMapIni(const Context& ctx) {
    const char* text =
        "[Main]\r\n"
        "MapWidth=20\r\n"
        "MapHeight=64\r\n"
        "MapEllementWidth=128\r\n"
        "MapEllementHeight=64\r\n"
        "MapInnerEllementCount=5\r\n";
    return WriteTextFile(ctx.runDir + "/data/map.ini", text);
}

}  // namespace datagen
