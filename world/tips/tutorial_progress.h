#pragma once
#include <string>

struct MapTips;

// Where an unfinished tutorial goes on after the game was closed. The tips themselves are not
// saved: the world saves the step the chain should start again from, which is the first tip of
// the step the player was in (a step's later tips need what its first one opened or selected).

// The step to start again from, taken from the tips waiting or shown; with no tutorial tip under
// way, the step the load left for the world to resume (not shown yet, or none of this game's and
// kept as the save had it); empty when there is none (never started, or finished).
std::string TutorialStepToSave(const MapTips& tips);
// Whether the game knows the step (a tip of the tutorial's chain).
bool IsTutorialStep(const std::string& step);
// The tutorial tips still held belong to the world that a load replaces: they go.
void DropTutorialTips();
// Shows the saved step once the world runs; the step is then cleared. A step the game does not know
// stays, to be saved again as it was.
void ResumeTutorial(MapTips& tips);

// The tips file the tutorial is read from, as the game names it.
inline constexpr const char* kTutorialTipsFile = "data\\tips.ini";
// Whether the tips file holds the whole tutorial: each of its tips has its section with a text,
// and each names the tip after it in the chain. A save in the middle of the tutorial goes on from
// these tips, so a file that misses one is the game's data at fault (a tutorial it cannot show
// would otherwise end, and the player's saved step with it).
bool TutorialTipsWhole();
