#pragma once
#include <cstdint>
#include <vector>

// Input events as the window procedure hands them to the game, kept for the tests to read.
namespace recorded_input {

struct Event {
    int32_t kind, code, param;
    bool operator==(const Event& o) const { return kind == o.kind && code == o.code && param == o.param; }
};

inline std::vector<Event>& Events() {
    static std::vector<Event> events;
    return events;
}

// An input callback that keeps every event.
inline int32_t Record(int32_t kind, int32_t code, int32_t param) {
    Events().push_back({kind, code, param});
    return 0;
}

}  // namespace recorded_input
