#pragma once
#include <cstdint>

// A quest of the description file or one spawned during play.
class CQuest {
public:
    CQuest() = default;
    virtual ~CQuest() = default;

    // Back to the state of a new game.
    void Reset();

    int32_t Id = -1;
};
