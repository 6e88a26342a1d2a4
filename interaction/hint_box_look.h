#pragma once
// What every framed hint shares: the text alpha that fades with the square of the frame's, and
// the rule that keeps a box on the screen.
#include <cstdint>

inline constexpr uint32_t kHintLookWord = 0x65010404;
inline constexpr uint32_t kHintLookWhite = 0x00FFFFFF;
inline constexpr uint32_t kHintLookGreen = 0x0000FF00;
inline constexpr uint32_t kHintLookRed = 0x00FF0000;

// trunc(255 x alpha x alpha) in the top byte of a colour.
uint32_t HintBoxTextAlpha(float alpha);
// The box moved inside the screen; a box larger than the screen sticks to the left or top edge.
void HintBoxKeepOnScreen(int32_t* left, int32_t* top, int32_t w, int32_t h);
