#pragma once

// Fills in the hooks the lower layers own with what the upper ones make: the player's controls
// over every world (the HUD and its input), the shell's UI root (which opens on the logo splashes)
// and the scene's in-game window factory. The program does this before it starts; so does every
// test program (tests/support/connect_layers_environment.cpp) and the benchmarks.
void ConnectLayers();
