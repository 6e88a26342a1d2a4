#pragma once
#include <cstdint>

class CQuest;

// The id table entry of a giver's small portrait: 95 + kind for kinds 0 to 11, then 433 and 436;
// -1 for any other kind (no portrait).
int32_t QuestPortraitEntry(int32_t giverKind);
// The whole seconds the quest's clock shows: the time left, 0 once it has run out.
int32_t QuestClockSeconds(const CQuest& quest);
// The clock's text colour: red in the last minute, dark brown before.
uint32_t QuestClockColour(int32_t seconds, float alpha);
