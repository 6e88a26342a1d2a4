#pragma once
#include "tools/datagen/building_picture_names.h"
#include "tools/datagen/canvas.h"

// The building shop's card of a kind's level (art_cards.cpp): the level drawn small on a plate,
// grey for a kind still locked.
namespace datagen {

Canvas DrawBuildingCard(const BuildingShape& s, bool locked);

}  // namespace datagen
