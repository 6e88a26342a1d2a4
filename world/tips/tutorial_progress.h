#pragma once
#include <string>

struct MapTips;

// Where an unfinished tutorial goes on after the game was closed. The tips themselves are not
// saved: the world saves the step the chain should start again from, which is the first tip of
// the step the player was in (a step's later tips need what its first one opened or selected).

// The step to start again from, taken from the tips waiting or shown; empty when no tutorial tip
// is under way (never started, or finished).
std::string TutorialStepToSave();
// The tutorial tips still held belong to the world that a load replaces: they go.
void DropTutorialTips();
// Shows the saved step once the world runs; the step is then cleared.
void ResumeTutorial(MapTips& tips);
