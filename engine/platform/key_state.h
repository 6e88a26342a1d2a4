#pragma once
#include <cstdint>

// 1 while a Shift key is held down.
int32_t IsShiftHeld();
// Fixes the answer (0 or 1) for tests; -1 asks the keyboard again.
void SetShiftHeldForTests(int32_t held);
