// The program installs the player's controls over the world in main; this binary does the same as
// it starts, so that every world it makes has its HUD and takes input as in the game.
#include "interaction/map_controls.h"

namespace {
const bool kMapControlsInstalled = (InstallMapControls(), true);
}  // namespace
