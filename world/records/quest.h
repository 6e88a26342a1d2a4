#pragma once
#include <cstdint>

// A quest of the description file or one spawned during play.
class CQuest {
public:
    CQuest() = default;
    virtual ~CQuest() = default;

    // Back to the state of a new game.
    void Reset();
    // A world event (a repair, a fire put out, junk cleared, a special object opened).
    virtual void OnEvent(int32_t event);
    bool IsOffered() const { return Offered != 0; }
    bool IsStarted() const { return Started != 0; }
    bool IsFinished() const { return Finished != 0; }

    int32_t Id = -1;
    int32_t Offered = 0;
    int32_t Started = 0;
    int32_t Finished = 0;
};
