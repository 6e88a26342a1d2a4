#pragma once
#include <cstdint>

// How long a loader (the start-up one and the level one) may work in one drawn frame: the program
// sets it at start. A loader runs one stage, then starts another only while the frame's work has
// used less than half the budget (a stage may take up to about half of it itself), so a fast
// machine loads in a few frames and a slow one still draws the bar at least every half budget
// plus one stage.
inline constexpr int32_t kLoaderFrameBudgetMs = 50;

// The budget new loaders take: 0 (one stage per drawn frame) until the program sets another, and
// always 0 under a test clock, where no time passes while a frame works, so that what a loader
// does in a frame never depends on the machine.
void SetLoaderFrameBudgetMs(int32_t ms);
int32_t LoaderFrameBudgetMs();

// Times one frame's work from its construction.
class LoaderStopwatch {
public:
    LoaderStopwatch();
    // True once the work has taken half the budget, leaving no room to start another stage (a
    // budget of 0 or less: at once).
    bool Spent(int32_t budgetMs) const;

private:
    float startMs_;
};
