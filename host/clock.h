#pragma once
#include <cstdint>

namespace host {
// Monotonic milliseconds since an arbitrary point; never wraps.
uint64_t MonotonicMs();
// The same clock in microseconds (a test clock's milliseconds times 1000).
uint64_t MonotonicUs();
void SleepMs(uint32_t ms);
// Tests put a function of their own in place of the real pause (null restores it).
using SleepFunction = void (*)(uint32_t ms);
void SetSleepFunctionForTests(SleepFunction function);
// Tests put a clock of their own in place of the monotonic one (null restores it), so that what
// reads the time (the level seed, the path search budget) never depends on the machine.
using ClockFunction = uint64_t (*)();
void SetClockFunctionForTests(ClockFunction function);
// True while a test clock stands in for the monotonic one.
bool ClockIsFaked();
}  // namespace host
