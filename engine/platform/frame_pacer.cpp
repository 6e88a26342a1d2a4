#include "engine/platform/frame_pacer.h"

#include <cstdio>
#include <cstdlib>

void FramePacer::SetRefreshHz(int32_t hz) {
    periodUs_ = 1000000u / static_cast<uint64_t>(hz > 0 ? hz : kUnknownRefreshHz);
}

uint32_t FramePacer::AfterFrame(uint64_t nowUs) {
    const uint64_t previous = previousUs_;
    previousUs_ = nowUs;
    if (previous == 0) {
        nextUs_ = nowUs + periodUs_;
        return 0;
    }
    if (!pacing_ && nowUs - previous < periodUs_ * 3 / 4) pacing_ = true;
    // A frame more than a period late starts the schedule afresh rather than racing to catch up.
    if (!pacing_ || nowUs > nextUs_ + periodUs_) {
        nextUs_ = nowUs + periodUs_;
        return 0;
    }
    const uint64_t due = nextUs_;
    nextUs_ += periodUs_;
    if (nowUs >= due) return 0;
    // Rounded to the nearest millisecond: the schedule, not the pause, keeps the average rate.
    return static_cast<uint32_t>((due - nowUs + 500) / 1000);
}

FrameStats::FrameStats() {
    const char* value = std::getenv("KH_FRAME_STATS");
    enabled_ = value && value[0] == '1';
}

void FrameStats::AfterFrame(uint64_t nowUs, uint32_t sleptMs) {
    if (!enabled_) return;
    if (startUs_ == 0) {
        startUs_ = nowUs;
        return;
    }
    ++frames_;
    sleptMs_ += sleptMs;
    const uint64_t spanUs = nowUs - startUs_;
    if (spanUs < 5000000) return;
    const double seconds = static_cast<double>(spanUs) / 1e6;
    std::fprintf(stderr, "frames: %d in %.2f s, %.1f fps, %.1f ms a frame, %llu ms slept\n", frames_, seconds,
                 frames_ / seconds, seconds * 1000.0 / frames_, static_cast<unsigned long long>(sleptMs_));
    startUs_ = nowUs;
    frames_ = 0;
    sleptMs_ = 0;
}
