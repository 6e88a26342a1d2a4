#pragma once
#include <cstdint>

// The developer keys' toggles the world reads, kept across levels: F2 runs each world step ten
// times, F3 draws the cells' zone numbers. The map's key handling switches them.
extern int32_t DebugFastForward;
extern int32_t DebugZoneOverlay;
