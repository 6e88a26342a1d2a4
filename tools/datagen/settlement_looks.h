#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

class CBuildingDesc;

// How the demo buildings look: one look per family of type codes, with its plot, core, the height
// of its walls and its colours. The kinds name their pictures through it and the picture writer
// draws every picture of every look.
namespace datagen {

struct BuildingLook {
    const char* name;
    int32_t plotW, plotH, coreW, coreH;
    int32_t wallHeight;  // pixels above the plot's top corner, for cells 64 pixels high
    uint8_t wall[3], roof[3];
};

// The pictures of a level, in the order the writer draws them.
enum BuildingPicturePart : int32_t {
    kPartBuilt,
    kPartSite,
    kPartStage1,
    kPartStage2,
    kPartStage3,
    kPartDamaged,
    kPartCard,
    kPartCard2,
    kPartCount
};

int32_t BuildingLookCount();
const BuildingLook& BuildingLookAt(int32_t index);
const BuildingLook& BuildingLookOfType(int32_t typeCode);
// Gives every level of every kind the names of its own pictures (building_pictures.cpp): the body
// per kind and level, the stages and the damaged picture per family, plot and level, the site
// plate per plot.
void NameBuildingPictures(TArray<CBuildingDesc*>& kinds);
// Draws every picture those names name.
struct Context;
bool WriteBuildingPictures(const Context& ctx);

// The animated part every work building shows: 4 frames of 32 x 32 stacked.
inline constexpr const char* kBuildingAnimPicture = "data\\building\\anim_smoke.png";
inline constexpr int32_t kBuildingAnimFrames = 4;

// The work spot of a workshop: 10 frames of 24 x 16 stacked, one per growth stage of the work.
inline constexpr const char* kBuildingSpotPicture = "data\\building\\anim_spot.png";
inline constexpr int32_t kBuildingSpotFrames = 10;
// The door of a work building, opening over 4 frames of 20 x 28 stacked.
inline constexpr const char* kBuildingDoorPicture = "data\\building\\anim_door.png";
inline constexpr int32_t kBuildingDoorFrames = 4;

// Villager pictures: per profession and family (idle, walk, carry, work) and direction, 4 frames
// of 44 x 74 stacked; the figure in them is about a door's height, its feet where the world's
// foot offset puts them. Idle has directions 0 to 4, walk and carry all eight, work only 1 to 3.
inline constexpr int32_t kVillagerFrames = 4;
inline constexpr int32_t kVillagerFrameWidth = 44, kVillagerFrameHeight = 74;
// The ring round a villager wading through the swamp: 4 frames of 32 x 32 stacked.
inline constexpr const char* kSwampRingPicture = "data\\unit\\SwampWalk.png";
inline constexpr int32_t kSwampRingFrames = 4;
// One standing villager of the frame height.
inline constexpr const char* kVillagerMeasurePicture = "data\\worker_m_idle1_ne.png";
std::string VillagerPictureName(int32_t profession, const char* family, int32_t direction);
std::string VillagerIconName(int32_t profession, bool small);

}  // namespace datagen
