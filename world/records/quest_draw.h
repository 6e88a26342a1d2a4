#pragma once
#include <cstdint>

#include "world/interface_entries.h"
#include "world/map_hint_area.h"

class CQuest;
struct MapQuestLog;

// The interface-table entry of a giver's small portrait, None for a kind without one.
InterfaceEntry QuestPortraitEntry(int32_t giverKind);
// The whole seconds the quest's clock shows: the time left, 0 once it has run out.
int32_t QuestClockSeconds(const CQuest& quest);
// The clock's text colour: red in the last minute, dark brown before.
uint32_t QuestClockColour(int32_t seconds, float alpha);
// The screen box a running quest's icons take in the column at the left edge: the portrait, the
// clock and count tiles under it and the hand-in arrow beside it (the count tile whenever the
// quest's goal can count one); empty while the quest shows no icon.
MapHintArea::Rect QuestIconsBox(const CQuest& quest);
// The box around every running quest's icons in the journal; empty with none.
MapHintArea::Rect QuestColumnBox(MapQuestLog& questLog);
