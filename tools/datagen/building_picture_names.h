#pragma once
#include <cstdint>
#include <string>

class CBuildingDesc;

// The families of building type codes and the names of the pictures of every level of every kind
// (building_picture_names.cpp): the body per kind and level, the stages and the damaged picture
// per family, plot, height and level, the site plate per plot.
namespace datagen {

enum BuildingFamily : int32_t {
    kFamilyDwelling,
    kFamilyHall,
    kFamilyStore,
    kFamilyWorkshop,
    kFamilyFarm,
    kFamilyWell,
    kFamilyAltar,
    kFamilyMarket,
    kFamilySchool,
    kFamilyMine,
    kFamilyMill,
    kFamilyDecor,
    kFamilyRoad,
    kFamilyTheatre,
    kFamilyJunk,
    kFamilySpecial,
    kFamilyObelisk,
    kFamilyPort,
    kFamilyWonder,
    kFamilyGate,
    kFamilyTrophy,
    kFamilyClearing,
    kFamilyRuin,
    kFamilyCount
};

struct BuildingShape {
    int32_t typeCode;
    int32_t kindIndex;  // below 0: the family's plain colours (stages, damaged pictures)
    int32_t level;
    int32_t plotW, plotH, coreW, coreH;
    int32_t headroom;  // pixels of picture above the plot's top corner
    bool damageable;   // whether the kind ever shows a damaged picture
};

// The family of a type code and its name in picture names.
int32_t BuildingFamilyOf(int32_t typeCode);
const char* BuildingFamilyName(int32_t family);

// The shape of a kind's level, its picture height taken from the kind's look.
BuildingShape BuildingShapeOf(const CBuildingDesc& kind, int32_t index, int32_t level);
// "data\\b\\..." for a part of settlement_looks.h's BuildingPicturePart: the body and the
// damaged body per type code and level (per kind for junk, finds and trophies, which differ
// kind by kind), the cards per type code, the stages per family, plot and height, the site plate
// per plot.
std::string BuildingLevelPictureName(const BuildingShape& s, int32_t part);
// Whether a kind of the type code has body pictures of its own.
bool BuildingDrawnPerKind(int32_t typeCode);

}  // namespace datagen
