// The type-code table and the selection sounds.
#include "settlement/buildings/building_types.h"

namespace {
constexpr const char* kSelectBuilding = "select_building";

// The type code is the index, so a row must stay at its code's place and a new code goes at the
// end, with kBuildingTypeCount raised. Too many rows fail to compile, but a forgotten one becomes
// zeros with a null sound. Row 46 reads: tab 2, listed only while none is placed, profession 3,
// common sound.
constexpr BuildingTypeInfo kBuildingTypeTable[kBuildingTypeCount] = {
    {1, 0, -1, kSelectBuilding},    // 0 dwelling (the builders' house)
    {1, 0, -1, kSelectBuilding},    // 1 dwelling
    {1, 0, -1, kSelectBuilding},    // 2 dwelling
    {1, 0, -1, kSelectBuilding},    // 3 dwelling
    {1, 0, -1, kSelectBuilding},    // 4 dwelling
    {0, 0, -1, kSelectBuilding},    // 5
    {1, 1, -1, "select_cityhall"},  // 6 city hall
    {1, 0, -1, "select_hangar"},    // 7 hangar
    {2, 0, 2, kSelectBuilding},     // 8 workshop
    {0, 0, -1, kSelectBuilding},    // 9 forest clearing
    {2, 0, 2, "select_sawmill"},    // 10 sawmill
    {2, 0, 1, kSelectBuilding},     // 11 workshop
    {2, 0, 1, "select_milkf"},      // 12 milk farm
    {2, 0, 2, "select_foodwork"},   // 13 food works
    {1, 0, -1, kSelectBuilding},    // 14
    {1, 0, -1, "select_well"},      // 15 well
    {1, 0, -1, "select_well"},      // 16 well
    {2, 0, 4, "select_altar"},      // 17 altar
    {2, 0, 4, "select_altar"},      // 18 altar
    {2, 0, 3, "select_shop"},       // 19 market
    {2, 0, 1, kSelectBuilding},     // 20 workshop
    {0, 0, 1, kSelectBuilding},     // 21 workshop
    {2, 0, 1, kSelectBuilding},     // 22 workshop
    {2, 0, 4, "select_school"},     // 23 school
    {2, 0, 4, "select_school"},     // 24 school
    {0, 0, -1, kSelectBuilding},    // 25
    {0, 0, 2, kSelectBuilding},     // 26 workshop
    {2, 0, 2, "select_sawmill"},    // 27 sawmill
    {2, 0, 2, "select_mine"},       // 28 mine
    {2, 0, 2, "select_stonework"},  // 29 stonework
    {2, 0, 3, kSelectBuilding},     // 30 workshop
    {2, 0, 2, "select_windmill"},   // 31 windmill
    {3, 0, -1, kSelectBuilding},    // 32
    {0, 0, -1, kSelectBuilding},    // 33 road
    {0, 0, -1, kSelectBuilding},    // 34 road
    {0, 0, -1, kSelectBuilding},    // 35 road
    {2, 0, 2, "select_foodwork"},   // 36 food works
    {1, 1, -1, kSelectBuilding},    // 37 theatre
    {0, 0, -1, "select_junk"},      // 38 junk
    {0, 0, -1, "select_treasure"},  // 39 special object (by description index)
    {0, 0, -1, "select_Obelisk"},   // 40 obelisk
    {3, 0, -1, kSelectBuilding},    // 41
    {3, 0, -1, kSelectBuilding},    // 42
    {3, 0, -1, kSelectBuilding},    // 43
    {3, 0, -1, kSelectBuilding},    // 44
    {3, 0, -1, kSelectBuilding},    // 45
    {2, 1, 3, kSelectBuilding},     // 46
    {2, 1, 3, kSelectBuilding},     // 47
    {4, 1, -1, kSelectBuilding},    // 48
    {4, 1, -1, kSelectBuilding},    // 49
    {4, 1, -1, kSelectBuilding},    // 50
    {4, 1, -1, kSelectBuilding},    // 51
    {4, 1, -1, kSelectBuilding},    // 52
    {4, 1, -1, kSelectBuilding},    // 53
    {1, 0, -1, kSelectBuilding},    // 54 zone opener
    {4, 1, -1, kSelectBuilding},    // 55 achievement reward
};

// Stands in for codes outside the table, including -1, so callers get a usable sound and need no
// check of their own.
constexpr BuildingTypeInfo kBuildingTypeUnknown = {0, 0, -1, kSelectBuilding};

// A range of description indexes, both ends included, that share one sound.
struct SpecialObjectSound {
    int32_t first, last;
    const char* sound;
};
// The ranges do not overlap, so their order does not matter. Indexes in the gaps, such as 120 to
// 122, fall through to the treasure sound.
constexpr SpecialObjectSound kSpecialObjectSounds[] = {
    {111, 113, "select_fake"},   {114, 114, "select_tribe"},   {115, 118, "select_spider"}, {119, 119, "select_child"},
    {123, 123, "select_vornak"}, {136, 136, "select_soldier"}, {137, 137, "select_legat"},
};
}  // namespace

const BuildingTypeInfo& GetBuildingTypeInfo(int32_t typeCode) {
    // Both bounds are tested before indexing. The reference points to a constant table, so it
    // stays valid for the whole run.
    return typeCode >= 0 && typeCode < kBuildingTypeCount ? kBuildingTypeTable[typeCode] : kBuildingTypeUnknown;
}

const char* GetBuildingSelectSound(int32_t descIndex, int32_t typeCode) {
    if (typeCode != BuildingType::SpecialObject) return GetBuildingTypeInfo(typeCode).selectSound;
    // Index 116 lies in 115 to 118 and gives "select_spider"; index 121 lies in no range and
    // leaves the loop.
    for (const SpecialObjectSound& s : kSpecialObjectSounds)
        if (descIndex >= s.first && descIndex <= s.last) return s.sound;
    // The same sound as row 39 of the table, which this function does not read for special
    // objects; a change of the default belongs in both places.
    return "select_treasure";
}
