#pragma once
#include <cstdint>

// The actions a villager plays, by their number in a kind's action list and in the saved game.
// The same numbers name the overlays played over an action (CUnit::OverlayAction, an int32_t where
// -1 is none); a kind's list and the per-number tables take the number through Code().
enum class UnitAction : int32_t {
    Stand = 0,               // idle, turning now and then; each cycle may pause as StandStill
    Walk = 1,                // walking unloaded: home, to the altar, a stroll, to meet someone
    WalkToWork = 2,          // walking to a work place, a site's door or a fire
    Chop = 3,                // felling the place's tree; also the overlay of a villager dropped by one
    Hammer = 4,              // building at a site's door
    Talk = 5,                // talking with the partner
    WalkCarrying = 6,        // walking under a load to the storage
    WorkAtPlace = 7,         // working at a place, facing it: drawing water, working the felled tree
    RevoltWalk = 8,          // revolting: walking to the storage or about the work place
    RevoltStand = 9,         // revolting: standing
    WalkWithWater = 10,      // walking back with the water drawn: to the work place, or to the fire
    Selected = 11,           // overlay: the greeting of a selected villager
    Held = 12,               // overlay: swinging in the hand
    SelectedRevolting = 13,  // overlay: the greeting of a selected revolting villager
    Pray = 14,               // praying at the altar; also the crowd's cheering overlay
    ThrowWater = 15,         // throwing water on the fire
    Fear = 16,               // overlay: the crowd's fear
    Joy = 17,                // overlay: the crowd's joy
    Inside = 18,             // inside the building, not drawn
    Enter = 19,              // going in at the door, fading out
    Leave = 20,              // coming out of the door, fading in
    Rest = 21,               // resting at home, not drawn
    StandStill = 22,         // the idle pause: the picture does not move
};

// The number of a named action.
constexpr int32_t Code(UnitAction action) { return static_cast<int32_t>(action); }

// An action number (an overlay, a kind's record) against a named action (also gives !=).
constexpr bool operator==(int32_t code, UnitAction action) { return code == Code(action); }

// The actions a villager walks with.
constexpr bool IsWalkAction(UnitAction action) {
    return action == UnitAction::Walk || action == UnitAction::WalkToWork || action == UnitAction::WalkCarrying ||
           action == UnitAction::RevoltWalk || action == UnitAction::WalkWithWater;
}

// Revolting, walking or standing.
constexpr bool IsRevoltAction(UnitAction action) {
    return action == UnitAction::RevoltWalk || action == UnitAction::RevoltStand;
}
