#pragma once
#include <cstdint>
#include <string>

#include "settlement/units/unit_action.h"

class CUnit;
class CUnitActionDesc;

// The grey of a selected or hovered villager's additive highlight, times the alpha.
constexpr float kUnitHighlight = 0.2f;

// What a villager shows: the overlay while one runs, else its action, with the kind's record
// whose pictures are drawn (null without a kind or record).
struct UnitShownAction {
    int32_t number = 0;
    int32_t direction = 0;
    int32_t cycles = 1;
    float length = 1.0f;
    float time = 0.0f;
    const CUnitActionDesc* action = nullptr;
};

UnitShownAction UnitShown(const CUnit& unit);
// The animation frame in milliseconds for an action played cycles times over length at time:
// a talker stands still in its listening half, the idle pause always.
int32_t UnitFrameTime(int32_t action, int32_t cycles, float time, float length, int32_t talkSide);
// The fade of an action: none inside a building or resting there, out while entering, in while
// leaving.
float UnitActionFactor(UnitAction action, float actionTime);
// The fade of a villager moved elsewhere: gone at the middle of the move.
float UnitRelocateFactor(int32_t relocating, float relocateTime);
// A revolting villager walking away from its own building shows the plain walk.
bool UnitOnRevoltWalk(const CUnit& unit);

class CBuilding;
// " n%" for a construction site's whole percent of its level's work (0 to 100).
std::u16string UnitHintPercent(const CBuilding& site);
