#pragma once
#include <cstdint>

// The building type codes that the rules name, and what each code means to the shop and the work
// rules. Codes 5 and 25 are tested by no rule. The codes are numbers in the files: a kind's
// TypeCode, a quest's target and giver and a condition's type stay int32_t (they also index the
// per-code tables and counts, and -1 means none or any) and compare against these names.
enum class BuildingType : int32_t {
    BuildersHouse = 0,  // dwellings run from 0 to 4 (CMap::IsHouseType)
    LastDwelling = 4,
    CityHall = 6,
    Hangar = 7,  // the storehouse
    ForestClearing = 9,
    Fishery = 11,
    MilkFarm = 12,
    Lodge = 14,
    Well = 15,
    DeepWell = 16,
    Altar = 17,
    GreatAltar = 18,
    Market = 19,
    FirstWaterWorkshop = 20,  // the workshops 20 to 22
    LastWaterWorkshop = 22,
    School = 23,
    Academy = 24,
    Mine = 28,
    Windmill = 31,
    WoodRoad = 33,
    StoneRoad = 34,
    Irrigation = 35,  // the reed channel: the third road-like kind
    Theatre = 37,
    Junk = 38,
    SpecialObject = 39,
    Obelisk = 40,
    CaravanPost = 46,
    SeaPort = 47,
    FirstWonder = 48,
    LastWonder = 53,
    ZoneOpener = 54,
    AchievementReward = 55,
};
inline constexpr int32_t kBuildingTypeCount = 56;

// The number of a named code.
constexpr int32_t Code(BuildingType type) { return static_cast<int32_t>(type); }

// A type code read from a record against a named code (also gives !=).
constexpr bool operator==(int32_t code, BuildingType type) { return code == Code(type); }

// Roads: wood, stone, and the irrigation channel laid like one.
constexpr bool IsRoadType(int32_t code) {
    return code >= Code(BuildingType::WoodRoad) && code <= Code(BuildingType::Irrigation);
}

// The city hall and the hangar keep the stocks.
constexpr bool IsStorageType(int32_t code) { return code == BuildingType::CityHall || code == BuildingType::Hangar; }
// The two wells that villagers draw water from.
constexpr bool IsWellType(int32_t code) { return code == BuildingType::Well || code == BuildingType::DeepWell; }
constexpr bool IsAltarType(int32_t code) { return code == BuildingType::Altar || code == BuildingType::GreatAltar; }
constexpr bool IsSchoolType(int32_t code) { return code == BuildingType::School || code == BuildingType::Academy; }

// Type-code groups of the placement rules (world/map_placement.cpp): the water workshops and the
// wonders.
bool IsBuildingType20To22(int32_t typeCode);
bool IsBuildingType48To53(int32_t typeCode);

// Junk, special objects and obelisks: the things found on the map rather than built.
constexpr bool IsFoundThingType(int32_t code) {
    return code == BuildingType::Junk || code == BuildingType::SpecialObject || code == BuildingType::Obelisk;
}

// The piles and objects the quests make or count on their own (by building kind): opening one
// raises no junk or object event, so no junk or object goal counts it.
constexpr bool IsQuestMadeThing(int32_t descIndex) {
    return (descIndex >= 110 && descIndex <= 120) || descIndex == 123 || descIndex == 136 || descIndex == 137;
}

// One row of the type-code table.
struct BuildingTypeInfo {
    int32_t shopTab;          // the building-shop tab 1 to 4 that lists it; 0 never offered
    int32_t whileNonePlaced;  // listed only while no building of the code is placed
    int32_t profession;       // the profession that works it; -1 none
    const char* selectSound;  // played when a building of the code is selected
};

// The row of a type code; codes outside 0..55 get a row with no tab, no workers and
// "select_building".
const BuildingTypeInfo& GetBuildingTypeInfo(int32_t typeCode);

// The selection sound of a kind: special objects (code 39) choose by description index, every
// other code by its row.
const char* GetBuildingSelectSound(int32_t descIndex, int32_t typeCode);
