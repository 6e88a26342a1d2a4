// The benchmarks run the game connected as the program's main connects it: the player's controls
// over every world, the shell's UI root and the scene's in-game windows, before any benchmark runs.
#include "menus/connect_layers.h"

namespace {
[[maybe_unused]] const bool g_layersConnected = (ConnectLayers(), true);
}  // namespace
