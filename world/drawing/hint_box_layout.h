#pragma once
#include <cstdint>

// What every hint box and cost panel shares (world/drawing/hint_box_layout.cpp).

// The alpha bits of a box's texts: trunc(255 x alpha^2), so that the content fades faster than
// its frame.
uint32_t HintBoxTextAlpha(float alpha);
// The box moved inside the screen; a box larger than the screen sticks to the left or top edge.
void KeepHintBoxOnScreen(int32_t* left, int32_t* top, int32_t width, int32_t height);
