#pragma once

#include <cstdint>

class CTipDesc;

// The set-up that some tip names run in the world when they are made.
void RunNamedTipSetUp(CTipDesc& tip);
// Every update of a waiting tip: the fire and damage tips keep their lit box on their building
// where the view shows it (while the camera glides there too), and move to another building in
// their trouble when theirs is out of it (its fire put out, its damage repaired); 1 when no
// building is left in it, and the step is over. The placement tip keeps its text beside the
// building on the pointer. The tips' text boxes keep off the panels open over the map, and a tip
// that lights a panel's button keeps its lit zone on it.
int32_t FollowNamedTipTarget(CTipDesc& tip);
// The action some tip names run when they complete.
void RunNamedTipAction(CTipDesc& tip);
// The building-placement start of the shop tips: closes the shop and puts a city hall on the pointer.
void StartTipPlacement();
// Every update of the placement step: the placement start while the shop is open, and again after
// the player cancelled the building on the pointer.
void KeepTipPlacement();
