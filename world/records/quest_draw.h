#pragma once
#include <cstdint>

#include "world/interface_entries.h"

class CQuest;

// The interface-table entry of a giver's small portrait, None for a kind without one.
InterfaceEntry QuestPortraitEntry(int32_t giverKind);
// The whole seconds the quest's clock shows: the time left, 0 once it has run out.
int32_t QuestClockSeconds(const CQuest& quest);
// The clock's text colour: red in the last minute, dark brown before.
uint32_t QuestClockColour(int32_t seconds, float alpha);
