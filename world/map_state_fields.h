#pragma once
#include <cstdint>

#include "world/map.h"

// The header scalars of the saved game, in file order, split at the progress-notice queue that
// sits between them. Exact fields (sizes, cells, ids, levels) refuse a save they do not fit;
// the others (counters, amounts, flags) are kept at the nearest value their width holds.
struct MapStateField {
    int32_t CMap::*intField;
    float CMap::*floatField;
    int32_t width;  // 1, 2 or 4 (a float)
    bool exact;
    const char* name;
};

inline constexpr MapStateField kMapStateHead[] = {
    {&CMap::ScienceTipPending, nullptr, 1, false, "science tip flag"},
    {&CMap::MarketTipPending, nullptr, 1, false, "market tip flag"},
    {&CMap::QuestsCompletedCount, nullptr, 2, false, "quests completed"},
    {&CMap::QuestsMetOnOfferCount, nullptr, 2, false, "quests offered"},
    {&CMap::TreesGrownCount, nullptr, 2, false, "trees felled"},
    {&CMap::SpareStatCount, nullptr, 2, false, "spare statistic"},
    {&CMap::JunkClearedCount, nullptr, 2, false, "junk cleared"},
    {&CMap::ObjectsOpenedCount, nullptr, 2, false, "objects opened"},
    {&CMap::HandGatherCount, nullptr, 2, false, "hand gathering"},
    {&CMap::RepairedCount, nullptr, 2, false, "buildings repaired"},
    {&CMap::FiresPutOutCount, nullptr, 2, false, "fires put out"},
    {&CMap::BuiltBuildingCount, nullptr, 2, false, "buildings built"},
    {&CMap::RoadCellCount, nullptr, 2, false, "road cells"},
    {&CMap::RevoltActive, nullptr, 1, false, "revolt"},
    {&CMap::SwampCellCount, nullptr, 2, false, "swamp cells"},
    {&CMap::Terrain14CellCount, nullptr, 2, false, "lava cells"},
    {&CMap::UnresearchedCount, nullptr, 1, false, "unresearched"},
    {nullptr, &CMap::SpeedBonus, 4, false, "speed bonus"},
    {nullptr, &CMap::StorageBonus, 4, false, "storage bonus"},
    {&CMap::MapWidth, nullptr, 1, true, "map width"},
    {&CMap::MapHeight, nullptr, 1, true, "map height"},
    {&CMap::OpenZoneLevel, nullptr, 1, true, "open zone level"},
    {&CMap::CityHallWidth, nullptr, 1, true, "city hall width"},
    {&CMap::CityHallHeight, nullptr, 1, true, "city hall height"},
    {&CMap::CityHallCol, nullptr, 1, true, "city hall column"},
    {&CMap::CityHallRow, nullptr, 1, true, "city hall row"},
    {nullptr, &CMap::CycleTimer, 4, false, "cycle timer"},
    {nullptr, &CMap::ResearchTimer, 4, false, "research timer"},
    {&CMap::ResearchScienceId, nullptr, 1, true, "researched science"},
    {nullptr, &CMap::ResearchTimer2, 4, false, "second research timer"},
    {&CMap::ResearchScienceId2, nullptr, 1, true, "second researched science"},
    {nullptr, &CMap::TradeTimer, 4, false, "trade timer"},
    {&CMap::TradeGold, nullptr, 2, false, "trade gold"},
    {nullptr, &CMap::ShipTimer, 4, false, "ship timer"},
    {&CMap::ShipGold, nullptr, 2, false, "ship gold"},
    {nullptr, &CMap::ShipFade, 4, false, "ship fade"},
    {&CMap::GoldSourceOn, nullptr, 1, false, "gold source"},
    {&CMap::ScienceButtonUnlocked, nullptr, 1, false, "science button"},
    {&CMap::MarketButtonUnlocked, nullptr, 1, false, "market button"},
    {&CMap::Population, nullptr, 2, false, "population"},
};

inline constexpr MapStateField kMapStateTail[] = {
    {&CMap::JunkClearedOnce, nullptr, 1, false, "junk cleared once"},
    {nullptr, &CMap::CameraX, 4, false, "camera x"},
    {nullptr, &CMap::CameraY, 4, false, "camera y"},
    {nullptr, &CMap::CameraMinX, 4, false, "camera minimum x"},
    {nullptr, &CMap::CameraMinY, 4, false, "camera minimum y"},
    {nullptr, &CMap::CameraTargetX, 4, false, "camera target x"},
    {nullptr, &CMap::CameraTargetY, 4, false, "camera target y"},
    {nullptr, &CMap::Mana, 4, false, "mana"},
    {nullptr, &CMap::ManaMaxBase, 4, false, "mana maximum"},
    {&CMap::MapEdgesOpened, nullptr, 1, false, "map edges opened"},
    {&CMap::FireDisastersOn, nullptr, 1, false, "fire disasters"},
    {&CMap::DamageDisastersOn, nullptr, 1, false, "damage disasters"},
    {nullptr, &CMap::FireDisasterTimer, 4, false, "fire disaster timer"},
    {nullptr, &CMap::DamageDisasterTimer, 4, false, "damage disaster timer"},
};

// The largest value of a signed field of that many bytes.
inline int32_t MapStateLimit(int32_t width) { return width == 1 ? 127 : width == 2 ? 32767 : INT32_MAX; }
inline bool MapStateFits(int32_t value, int32_t width) {
    return value >= -MapStateLimit(width) - 1 && value <= MapStateLimit(width);
}
