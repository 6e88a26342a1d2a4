/*
 * Turns a building's type code into one of a fixed table of looks, and builds the data paths of
 * villager pictures. The code is first mapped to a row number, which then picks the look, so a row
 * moved or inserted in the table needs the mapping's numbers changed with it.
 */
#include "tools/datagen/settlement_looks.h"

#include <cstdio>

namespace datagen {

namespace {
// The height is scaled to the cells' height when the pictures are drawn.
constexpr BuildingLook kSettlementLooks[] = {
    {"house", 2, 2, 2, 2, 96, {180, 140, 100}, {170, 60, 40}},
    {"hall", 3, 3, 2, 2, 150, {200, 190, 170}, {50, 80, 170}},
    {"work", 3, 2, 2, 2, 110, {160, 120, 80}, {210, 130, 40}},
    {"temple", 2, 2, 2, 2, 120, {220, 210, 230}, {120, 60, 160}},
    {"wonder", 4, 4, 3, 3, 220, {230, 210, 150}, {220, 180, 40}},
    {"special", 1, 1, 1, 1, 70, {60, 150, 140}, {30, 200, 180}},
    {"junk", 1, 1, 1, 1, 30, {110, 105, 100}, {140, 130, 120}},
    {"road", 1, 1, 1, 1, 12, {120, 100, 70}, {120, 100, 70}},
    {"forest", 2, 2, 2, 2, 40, {60, 110, 40}, {40, 150, 50}},
    {"decor", 1, 1, 1, 1, 80, {200, 150, 170}, {230, 90, 140}},
    {"obelisk", 1, 1, 1, 1, 150, {200, 200, 210}, {240, 240, 255}},
    {"theatre", 3, 3, 2, 2, 100, {190, 160, 120}, {160, 40, 60}},
    {"ruin", 1, 1, 1, 1, 100, {196, 190, 180}, {150, 140, 160}},
};
constexpr int32_t kSettlementLookCount = static_cast<int32_t>(sizeof kSettlementLooks / sizeof kSettlementLooks[0]);

// Codes that match no case, negative ones included, end at row 2, "work", so the result is a valid
// row for every input. For example, 43 lies within 41 to 45 and gives 9, "decor", while 36 matches
// nothing and gives 2.
int32_t SettlementLookIndexOfType(int32_t t) {
    if (t >= 0 && t <= 4) return 0;
    if (t == 6) return 1;
    if (t == 17 || t == 18) return 3;
    if (t >= 48 && t <= 53) return 4;
    if (t == 39) return 5;
    if (t == 38) return 6;
    if (t >= 33 && t <= 35) return 7;
    if (t == 9) return 8;
    if (t == 14 || t == 15 || t == 16 || t == 32 || (t >= 41 && t <= 45) || t == 55) return 9;
    if (t == 40) return 10;
    if (t == 37) return 11;
    if (t == 25) return 12;  // the old altar's ruin
    return 2;
}
}  // namespace

int32_t BuildingLookCount() { return kSettlementLookCount; }
// The index is not checked: it must lie from 0 to BuildingLookCount() - 1.
const BuildingLook& BuildingLookAt(int32_t index) { return kSettlementLooks[index]; }
const BuildingLook& BuildingLookOfType(int32_t typeCode) {
    return kSettlementLooks[SettlementLookIndexOfType(typeCode)];
}

std::string VillagerPictureName(int32_t profession, const char* family, int32_t direction) {
    char name[64];
    std::snprintf(name, sizeof name, "data\\unit\\p%d_%s_%d.png", profession, family, direction);
    return name;
}

std::string VillagerIconName(int32_t profession, bool small) {
    char name[64];
    std::snprintf(name, sizeof name, "data\\unit\\p%d_icon%s.png", profession, small ? "_small" : "");
    return name;
}

}  // namespace datagen
