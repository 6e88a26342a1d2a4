// The world's achievements: their step and the rewards they grant.
#include "world/map_achievements.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"

namespace {
// Achievements that make a reward building kind available: achievement id, description index.
struct AchievementBuildingReward {
    // The achievement's id, matched against the id that ApplyAchievementReward is given.
    int32_t id;
    int32_t descIndex;
};
constexpr AchievementBuildingReward kAchievementBuildings[] = {
    {3, 124},  {9, 125},  {6, 126},  {10, 127}, {14, 128}, {15, 129},
    {16, 130}, {17, 131}, {18, 132}, {21, 133}, {25, 134}, {26, 135},
};
// Achievements that raise a bonus to at least a value, with the found object that announces it.
struct AchievementBonusReward {
    int32_t id;
    bool speed;  // else storage
    float value;
    const char* object;
};
constexpr const char* kAchievementSpeedPicture = "data\\object\\speed_up.png";
constexpr const char* kAchievementStoragePicture = "data\\object\\storage.png";
constexpr AchievementBonusReward kAchievementBonuses[] = {
    {11, true, 1.1f, "SPEED_UP_1"},  {12, true, 1.25f, "SPEED_UP_2"}, {13, true, 1.5f, "SPEED_UP_3"},
    {22, false, 20.0f, "STORAGE_1"}, {23, false, 60.0f, "STORAGE_2"}, {24, false, 120.0f, "STORAGE_3"},
};
}  // namespace

// The count of met achievements is rebuilt from zero on every call, so one that stops being met
// drops out of it again. Null entries are skipped.
void UpdateAchievements(CMap& map, float dt) {
    int32_t done = 0;
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k) {
        CAchivmentDesc* a = map.Records.Achievements[k];
        if (!a) continue;
        a->Update(dt);
        if (a->IsMet) ++done;
    }
    map.Stats.AchievementsDoneCount = done;
}

// With the table above this gives 1.5 for speed and 120 for storage.
float AchievementBonusCeiling(bool speed) {
    float ceiling = 0.0f;
    for (const AchievementBonusReward& r : kAchievementBonuses)
        if (r.speed == speed && r.value > ceiling) ceiling = r.value;
    return ceiling;
}

// Starts from the neutral value and takes the highest granted reward, not the sum: with 11 and 12
// granted the speed is 1.25.
float AchievementBonusGranted(CMap& map, bool speed) {
    float bonus = speed ? 1.0f : 0.0f;
    for (const AchievementBonusReward& r : kAchievementBonuses) {
        if (r.speed != speed) continue;
        const CAchivmentDesc* a = map.Records.FindAchivmentDesc(r.id);
        if (a && a->IsGranted && r.value > bonus) bonus = r.value;
    }
    return bonus;
}

// An id stands in at most one of the two tables, so the first match ends the search.
void ApplyAchievementReward(CMap& map, int32_t id) {
    for (const AchievementBuildingReward& r : kAchievementBuildings) {
        if (r.id != id) continue;
        CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(r.descIndex);
        const CBuildingLevelDesc* first = desc ? desc->GetLevelDesc(0) : nullptr;
        // The announcement needs the first level's sprite, so a kind without one is neither marked
        // nor announced.
        if (!first) return;
        desc->IsNew = 1;
        // HasNewBuildings drops the new mark of a kind already seen, so both fields are set
        // together.
        desc->NewSeen = 0;
        map.ShowFoundObject(desc->NameKey.c_str(), first->SpriteName.c_str());
        return;
    }
    for (const AchievementBonusReward& r : kAchievementBonuses) {
        if (r.id != id) continue;
        float& bonus = r.speed ? map.Economy.SpeedBonus : map.Economy.StorageBonus;
        // A bonus is only ever raised: if 13 has given 1.5, a later 11 leaves it there but is
        // still announced.
        if (bonus < r.value) bonus = r.value;
        map.ShowFoundObject(r.object, r.speed ? kAchievementSpeedPicture : kAchievementStoragePicture);
        return;
    }
}
