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

    // --- World events and the start (quest_events.cpp) ---
    // Counts a world event (0 building repaired, 1 fire put out, 2 junk cleared, 3 special object
    // opened) toward the goal it serves.
    virtual void OnEvent(int32_t event);
    // A quest not yet started leaves the offer, shows fully and starts.
    virtual void SetStarted();
    // Opens the information window of a quest offered through its giver building.
    virtual void Activate();
    // Always 1; nothing asks it.
    virtual int32_t AlwaysTrue(int32_t unused);

    int32_t GoalKind = 0;
    int32_t TargetTypeCode = -1;
    int32_t Progress = 0;
    int32_t IsOffered = 0;
    int32_t IsStarted = 0;
    int32_t IsFinished = 0;
    float Fade = 0.0f;
};
