#pragma once
#include <cstdint>
#include <functional>

// The frame's whole milliseconds: the elapsed time capped at 100 ms, never negative, truncated.
int32_t FrameWholeMs(float elapsedMs);

// Cuts a frame's elapsed milliseconds into update steps of at most 25 ms. At most 100 ms count
// per frame; the first step always runs (possibly of 0 ms) and nothing carries to the next frame.
// Returns the frame's whole milliseconds.
int32_t RunFrameSteps(float elapsedMs, const std::function<void(int32_t)>& step);
