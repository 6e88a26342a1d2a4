/*
 * Gives the time and the pause to the rest of the program, each through a replaceable function
 * pointer that falls back to the standard library when null.
 */
#include "host/clock.h"

#include <chrono>
#include <thread>

namespace host {

namespace {
SleepFunction g_clockSleepFunction = nullptr;
ClockFunction g_clockTestClock = nullptr;
}  // namespace

uint64_t MonotonicMs() {
    if (g_clockTestClock) return g_clockTestClock();
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed.
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint64_t MonotonicUs() {
    if (g_clockTestClock) return g_clockTestClock() * 1000;
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

bool ClockIsFaked() { return g_clockTestClock != nullptr; }

void SetClockFunctionForTests(ClockFunction function) { g_clockTestClock = function; }

// Independent of the test clock: with only the clock replaced, this still really pauses.
void SleepMs(uint32_t ms) {
    if (g_clockSleepFunction) {
        g_clockSleepFunction(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetSleepFunctionForTests(SleepFunction function) { g_clockSleepFunction = function; }

}  // namespace host
