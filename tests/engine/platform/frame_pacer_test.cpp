#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frame ends at the given microseconds (each after the previous one's pause); the pauses asked for.
std::vector<uint32_t> PausesFor(FramePacer& pacer, uint64_t startUs, const std::vector<uint64_t>& workUs) {
    std::vector<uint32_t> pauses;
    uint64_t now = startUs;
    for (uint64_t work : workUs) {
        now += work;
        const uint32_t pause = pacer.AfterFrame(now);
        pauses.push_back(pause);
        now += static_cast<uint64_t>(pause) * 1000;
    }
    return pauses;
}

TEST(FramePacerTest, ASwapThatWaitsForTheDisplayIsNeverPaused) {
    FramePacer pacer;
    pacer.SetRefreshHz(60);
    // Frames a refresh apart, with the jitter of a real display.
    const std::vector<uint32_t> pauses = PausesFor(pacer, 1000000, {16667, 16667, 16200, 17100, 16667, 16400, 16900});
    for (uint32_t pause : pauses) EXPECT_EQ(pause, 0u);
    EXPECT_FALSE(pacer.Pacing());
}

TEST(FramePacerTest, FramesFasterThanTheDisplayAreHeldToOneARefresh) {
    const struct {
        int32_t hz;
        uint64_t periodUs;
    } cases[] = {{60, 16666}, {0, 16666}, {-5, 16666}, {144, 6944}, {30, 33333}};
    for (const auto& c : cases) {
        FramePacer pacer;
        pacer.SetRefreshHz(c.hz);
        EXPECT_EQ(pacer.PeriodUs(), c.periodUs) << c.hz;
        // 2 ms frames: a swap that returns at once.
        const std::vector<uint64_t> work(200, 2000);
        const std::vector<uint32_t> pauses = PausesFor(pacer, 5000000, work);
        EXPECT_TRUE(pacer.Pacing()) << c.hz;
        uint64_t total = 0;
        for (size_t i = 0; i < work.size(); ++i) total += work[i] + static_cast<uint64_t>(pauses[i]) * 1000;
        // From the second frame on, one frame a period, give or take a millisecond over the run.
        const double average = static_cast<double>(total - work[0]) / static_cast<double>(work.size() - 1);
        EXPECT_NEAR(average, static_cast<double>(c.periodUs), 1000.0 / static_cast<double>(work.size()) + 10.0) << c.hz;
    }
}

TEST(FramePacerTest, ALateFrameStartsTheScheduleAfreshWithoutAPause) {
    FramePacer pacer;
    pacer.SetRefreshHz(60);
    PausesFor(pacer, 1000000, {2000, 2000, 2000});
    ASSERT_TRUE(pacer.Pacing());
    // A frame of 100 ms: no pause, and the next fast frame waits one period from its end, not
    // for the periods missed.
    EXPECT_EQ(pacer.AfterFrame(10000000), 0u);
    EXPECT_EQ(pacer.AfterFrame(10000000 + 100000), 0u);
    EXPECT_EQ(pacer.AfterFrame(10000000 + 100000 + 2000), 15u);
}

}  // namespace
