#pragma once
#include <cstdint>

// Holds the frame rate to the display's refresh where the buffer swap does not wait for the
// display (a software renderer, a driver that ignores the swap interval): such a swap returns at
// once and the loop would draw as many frames as the processor allows, none of them shown. Frames
// that come faster than three quarters of a refresh period apart can only come from such a swap;
// from the first of them on, the pacer keeps a schedule of one frame per period and the loop
// sleeps until each frame's turn. Where the swap waits, frames are a period apart already and the
// pacer never asks for a pause.
class FramePacer {
public:
    static constexpr int32_t kUnknownRefreshHz = 60;

    // The display's refresh in hertz; 0 or less: unknown, 60.
    void SetRefreshHz(int32_t hz);
    // Called after each frame with the clock's microseconds: the whole milliseconds to sleep
    // before the next frame.
    uint32_t AfterFrame(uint64_t nowUs);
    bool Pacing() const { return pacing_; }
    uint64_t PeriodUs() const { return periodUs_; }

private:
    uint64_t periodUs_ = 1000000 / kUnknownRefreshHz;
    uint64_t previousUs_ = 0;  // the last frame's end, 0 before the first
    uint64_t nextUs_ = 0;      // when the next frame is due
    bool pacing_ = false;
};

// Frame counts for a developer who asks for them (KH_FRAME_STATS=1 in the environment): every five
// seconds a line on stderr with the frames drawn, their rate and the time slept for pacing.
class FrameStats {
public:
    FrameStats();
    void AfterFrame(uint64_t nowUs, uint32_t sleptMs);

private:
    bool enabled_ = false;
    uint64_t startUs_ = 0;
    uint64_t sleptMs_ = 0;
    int32_t frames_ = 0;
};
