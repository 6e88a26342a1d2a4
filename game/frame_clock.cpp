#include "game/frame_clock.h"

#include <algorithm>

int32_t RunFrameSteps(float elapsedMs, const std::function<void(int32_t)>& step) {
    float d = std::min(elapsedMs, 100.0f);
    float r = d;
    if (r < 0.0f) r = 0.0f;
    const int32_t wholeMs = static_cast<int32_t>(r);
    bool first = true;
    while (r >= 0.0f) {
        if (first || r > 0.0f) step(std::min(static_cast<int32_t>(r), 25));
        first = false;
        r -= 25.0f;
    }
    return wholeMs;
}
