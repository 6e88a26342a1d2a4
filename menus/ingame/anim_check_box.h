#pragma once
#include <cstdint>

// The check box at the bottom of the screen with which the windows that open with an animation
// (science researched, trade arrival) switch that animation on or off for the next times: a panel,
// a tick while the player's setting is 1 and the label "ANIMATION_SHOW". Positions are given in the
// 1024 x 768 layout, scaled horizontally on both axes.

// The current player's setting under the key (0 or 1, 1 for a player without it), the player
// selected first.
int32_t ReadPlayerAnimSetting(const char* key);
// Turns the current player's setting under the key from 1 to 0 or from 0 to 1; the new value.
int32_t FlipPlayerAnimSetting(const char* key);
// Whether a screen point lies on a solid pixel of the check box's panel.
bool PointOnAnimCheckBox(int32_t px, int32_t py);
// The panel, the tick when ticked, each lit additively in the glow colour while the pointer is on
// the panel, then the label in the font, fitted to 350 x 40; aa is the alpha (already squared).
void DrawAnimCheckBox(int32_t font, bool ticked, float aa, uint32_t glow);
