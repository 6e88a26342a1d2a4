/*
 * Limits a frame's elapsed time and cuts it into short whole-millisecond steps, so a long frame
 * cannot advance the game by one large jump.
 */
#include "game/frame_clock.h"

#include <algorithm>

namespace {
float FrameRemainder(float elapsedMs) {
    float r = std::min(elapsedMs, 100.0f);
    return r < 0.0f ? 0.0f : r;
}
}  // namespace

int32_t FrameWholeMs(float elapsedMs) { return static_cast<int32_t>(FrameRemainder(elapsedMs)); }

// 60 ms gives steps of 25, 25 and 10; exactly 50 ms gives two steps, because a remainder of 0 runs
// only as the first step.
int32_t RunFrameSteps(float elapsedMs, const std::function<void(int32_t)>& step) {
    float r = FrameRemainder(elapsedMs);
    const int32_t wholeMs = static_cast<int32_t>(r);
    bool first = true;
    while (r >= 0.0f) {
        if (first || r > 0.0f) step(std::min(static_cast<int32_t>(r), 25));
        first = false;
        r -= 25.0f;
    }
    return wholeMs;
}
