#pragma once
#include <cstdint>
#include <string>

#include "tools/datagen/canvas.h"

// The villagers' pictures (art_villagers.cpp): frames of a profession's family ("idle", "walk",
// "work", "carry") facing a direction, stacked top to bottom; its round icon; the swamp's ring.
namespace datagen {

Canvas DrawVillagerFrames(int32_t profession, const std::string& family, int32_t direction, int32_t frames);
Canvas DrawVillagerIcon(int32_t profession, int32_t size);
Canvas DrawSwampRing(int32_t frames);

}  // namespace datagen
