// The benchmarks run the game connected as the program's main connects it: the menus hand the
// shell its UI root and the scene its in-game windows before any benchmark runs.
#include "menus/connect_menus.h"

namespace {
[[maybe_unused]] const bool g_menusConnected = (ConnectMenus(), true);
}  // namespace
