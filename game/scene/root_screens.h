#pragma once
#include <cstdint>

// The screens of the UI root: above 1 while a front-end screen (the pause menu) lies over the game.
int32_t SceneRootScreenCount();
