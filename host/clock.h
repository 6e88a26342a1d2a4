#pragma once
#include <cstdint>

namespace host {
// Monotonic milliseconds since an arbitrary point; never wraps.
uint64_t MonotonicMs();
void SleepMs(uint32_t ms);
}  // namespace host
