#pragma once
#include <cstdint>

// The world's running statistics the achievements watch (and the progress file keeps), with the
// counts the interface shows beside them.
struct MapStats {
    int32_t TreesGrownCount = 0;
    int32_t SpareStatCount = 0;
    int32_t JunkClearedCount = 0;
    int32_t ObjectsOpenedCount = 0;
    int32_t HandGatherCount = 0;
    int32_t RepairedCount = 0;
    int32_t FiresPutOutCount = 0;
    int32_t SwampCellCount = 1;
    int32_t Terrain14CellCount = 1;
    int32_t UnresearchedCount = 1;
    int32_t RevoltActive = 0;
    int32_t QuestsCompletedCount = 0;
    int32_t QuestsMetOnOfferCount = 0;
    int32_t AchievementsDoneCount = 0;
    int32_t ArtifactCount = 0;
    int32_t ResearchedBeyondFive = 0;
    int32_t BuiltBuildingCount = 0;
    int32_t RoadCellCount = 0;
};
