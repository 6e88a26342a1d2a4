#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/canvas.h"

// The villagers' pictures (art_villagers.cpp): frames of a profession's family ("idle", "walk",
// "work", "carry") facing a direction, stacked top to bottom; its round icon; the swamp's ring.
namespace datagen {

Canvas DrawVillagerFrames(int32_t profession, const std::string& family, int32_t direction, int32_t frames);
Canvas DrawVillagerIcon(int32_t profession, int32_t size);
Canvas DrawSwampRing(int32_t frames);
// Where a click or the hand finds a villager: a figure as wide as the frame, a shape the world's
// hover reactions and clicks have always answered to, kept when the drawing changes.
std::vector<uint8_t> VillagerHitArea(const std::string& family, int32_t direction, int32_t frames);
// The picture with the hit area as its mask.
bool SaveVillagerPicture(const std::string& path, const Canvas& picture, const std::vector<uint8_t>& hitArea);

}  // namespace datagen
