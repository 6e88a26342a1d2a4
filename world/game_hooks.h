#pragma once

// Fills in what the game layer's effects, tips, scene and shell take from the world through the
// hooks they own. Each hook reads the current world (g_pMap) when it is called, so filling them
// in again changes nothing; the world's constructor does it.
void ConnectWorldToGame();
