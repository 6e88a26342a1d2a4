#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/datagen/canvas.h"

// The artifacts screen's treasures and the achievements screen's markers, in the interface's look.
namespace datagen {

enum class Treasure : int32_t {
    SunDiadem,      // a gold diadem with the dawn's red gem
    SeaNecklace,    // a string of pearls with a sea-blue drop
    RainFlask,      // a glass flask of rain water
    StoneGauntlet,  // a gauntlet of cracked grey stone
    AshUrn,         // a dark urn with a lid and a band of embers
    ChiefSword,     // a sword with a gold guard
    DeepPick,       // a pick with a glowing crystal in its head
    OathRing,       // a gold ring with a red stone
    HillScepter,    // a sceptre crowned by green hills round an orb
    RiverUrn,       // a clay amphora with a band of waves
    SpringWreath,   // a wreath of leaves and flowers tied with a ribbon
};

// A treasure on a clear ground in a side x side square. Locked, it is the same shape in dull
// grey, so that both pictures' masks agree.
Canvas TreasurePicture(Treasure t, bool locked, int32_t side);
// The achievements screen's markers: an empty socket and a gold medal, side x side; its slider.
Canvas AchievementSocket(int32_t side);
Canvas AchievementMedal(int32_t side);
Canvas AchievementSlider(int32_t w, int32_t h);
// The artifacts screen's round achievements seal, a medal on red, side x side.
Canvas AchievementSeal(int32_t side);

}  // namespace datagen
