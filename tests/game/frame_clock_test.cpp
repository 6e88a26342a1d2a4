#include <gtest/gtest.h>

#include <vector>

#include "game/frame_clock.h"

namespace {

struct FrameCase {
    float elapsedMs;
    std::vector<int32_t> steps;
    int32_t wholeMs;
};

TEST(FrameClock, CutsTheFrameIntoSteps) {
    const FrameCase cases[] = {
        // No measurable time still runs one step of 0 ms.
        {0.0f, {0}, 0},
        {10.0f, {10}, 10},
        {50.0f, {25, 25}, 50},
        {60.0f, {25, 25, 10}, 60},
        // The fraction after the last whole step gives a step of 0 ms.
        {75.5f, {25, 25, 25, 0}, 75},
        // A stall counts as 100 ms; the rest is lost, not made up later.
        {250.0f, {25, 25, 25, 25}, 100},
        {-5.0f, {0}, 0},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.elapsedMs);
        std::vector<int32_t> steps;
        int32_t whole = RunFrameSteps(c.elapsedMs, [&](int32_t ms) { steps.push_back(ms); });
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(whole, c.wholeMs);
        EXPECT_EQ(FrameWholeMs(c.elapsedMs), c.wholeMs);
    }
}

TEST(FrameClock, NothingCarriesIntoTheNextFrame) {
    std::vector<int32_t> steps;
    RunFrameSteps(10.0f, [&](int32_t ms) { steps.push_back(ms); });
    RunFrameSteps(10.0f, [&](int32_t ms) { steps.push_back(ms); });
    EXPECT_EQ(steps, (std::vector<int32_t>{10, 10}));
}

}  // namespace
