#include <string>

#include "tools/datagen/datagen.h"

namespace datagen {

// The grid of the demo level (2068 x 1430 pixels, within the 127 x 127 cells a saved cell can
// address).
bool WriteMapIni(const Context& ctx) {
    const std::string text =
        "[Main]\r\n"
        "MapWidth=" +
        std::to_string(kDemoMapWidth) +
        "\r\n"
        "MapHeight=" +
        std::to_string(kDemoMapHeight) +
        "\r\n"
        "MapEllementWidth=" +
        std::to_string(kDemoCellWidth) +
        "\r\n"
        "MapEllementHeight=" +
        std::to_string(kDemoCellHeight) +
        "\r\n"
        "MapInnerEllementCount=" +
        std::to_string(kDemoInnerCount) + "\r\n";
    return WriteTextFile(ctx.runDir + "/data/map.ini", text);
}

}  // namespace datagen
