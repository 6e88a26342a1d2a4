#pragma once
#include <cstdint>

// The building type codes that the rules name, and what each code means to the shop and the work
// rules. Codes 5 and 25 are tested by no rule.
inline constexpr int32_t kBuildingTypeCityHall = 6;
inline constexpr int32_t kBuildingTypeHangar = 7;
inline constexpr int32_t kBuildingTypeForestClearing = 9;
inline constexpr int32_t kBuildingTypeMarket = 19;
inline constexpr int32_t kBuildingTypeMine = 28;
inline constexpr int32_t kBuildingTypeWindmill = 31;
inline constexpr int32_t kBuildingTypeTheatre = 37;
inline constexpr int32_t kBuildingTypeJunk = 38;
inline constexpr int32_t kBuildingTypeSpecialObject = 39;
inline constexpr int32_t kBuildingTypeObelisk = 40;
inline constexpr int32_t kBuildingTypeZoneOpener = 54;
inline constexpr int32_t kBuildingTypeAchievementReward = 55;
inline constexpr int32_t kBuildingTypeCount = 56;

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
