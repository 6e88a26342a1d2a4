/*
 * Ties each header scalar of the saved game to its place in the map, so that one loop can write
 * them all. SaveState walks the head table, lets the scene write its progress screens, then walks
 * the tail table; before that, CanSaveState tests the exact rows of the head with MapStateFits. A
 * row's position and width are the file layout itself, so moving, inserting or resizing one shifts
 * everything a reader finds after it.
 */
#pragma once
#include <cstdint>

#include "world/map.h"
#include "world/map_field.h"

// The header scalars of the saved game, in file order, split at the progress-notice queue that
// sits between them. Exact fields (sizes, cells, ids, levels) refuse a save they do not fit;
// the others (counters, amounts, flags) are kept at the nearest value their width holds.
struct MapStateField {
    // Exactly one of the two accessors is set in each row. The writer tests floatField first and
    // otherwise calls intField unchecked, so a row with neither would call a null pointer. Both
    // return references into the map, so a row can serve for assigning as well as reading.
    int32_t& (*intField)(CMap&);
    float& (*floatField)(CMap&);
    int32_t width;  // 1, 2 or 4 (a float)
    // Read only by CanSaveState, and only for the rows of kMapStateHead.
    bool exact;
    // Appears in the log when a value is cut or refused; it is not written to the file.
    const char* name;
};

// The two kinds of row part at the limit: a two-byte counter at 40000 is saved as 32767, while a
// map width of 128 exceeds its one byte and stops the save. The population row at the end supplies
// only place, width and name, since SaveStateFields swaps in the number from GetSavedPopulation.
inline constexpr MapStateField kMapStateHead[] = {
    {&MapField<&CMap::Tips, &MapTips::ScienceTipPending>, nullptr, 1, false, "science tip flag"},
    {&MapField<&CMap::Tips, &MapTips::MarketTipPending>, nullptr, 1, false, "market tip flag"},
    {&MapField<&CMap::Stats, &MapStats::QuestsCompletedCount>, nullptr, 2, false, "quests completed"},
    {&MapField<&CMap::Stats, &MapStats::QuestsMetOnOfferCount>, nullptr, 2, false, "quests offered"},
    {&MapField<&CMap::Stats, &MapStats::TreesGrownCount>, nullptr, 2, false, "trees felled"},
    {&MapField<&CMap::Stats, &MapStats::SpareStatCount>, nullptr, 2, false, "spare statistic"},
    {&MapField<&CMap::Stats, &MapStats::JunkClearedCount>, nullptr, 2, false, "junk cleared"},
    {&MapField<&CMap::Stats, &MapStats::ObjectsOpenedCount>, nullptr, 2, false, "objects opened"},
    {&MapField<&CMap::Stats, &MapStats::HandGatherCount>, nullptr, 2, false, "hand gathering"},
    {&MapField<&CMap::Stats, &MapStats::RepairedCount>, nullptr, 2, false, "buildings repaired"},
    {&MapField<&CMap::Stats, &MapStats::FiresPutOutCount>, nullptr, 2, false, "fires put out"},
    {&MapField<&CMap::Stats, &MapStats::BuiltBuildingCount>, nullptr, 2, false, "buildings built"},
    {&MapField<&CMap::Stats, &MapStats::RoadCellCount>, nullptr, 2, false, "road cells"},
    {&MapField<&CMap::Stats, &MapStats::RevoltActive>, nullptr, 1, false, "revolt"},
    {&MapField<&CMap::Stats, &MapStats::SwampCellCount>, nullptr, 2, false, "swamp cells"},
    {&MapField<&CMap::Stats, &MapStats::Terrain14CellCount>, nullptr, 2, false, "lava cells"},
    {&MapField<&CMap::Stats, &MapStats::UnresearchedCount>, nullptr, 1, false, "unresearched"},
    {nullptr, &MapField<&CMap::Economy, &MapEconomy::SpeedBonus>, 4, false, "speed bonus"},
    {nullptr, &MapField<&CMap::Economy, &MapEconomy::StorageBonus>, 4, false, "storage bonus"},
    {&MapField<&CMap::Grid, &MapGrid::MapWidth>, nullptr, 1, true, "map width"},
    {&MapField<&CMap::Grid, &MapGrid::MapHeight>, nullptr, 1, true, "map height"},
    {&MapField<&CMap::Grid, &MapGrid::OpenZoneLevel>, nullptr, 1, true, "open zone level"},
    {&MapField<&CMap::BuildingReg, &MapBuildings::CityHallWidth>, nullptr, 1, true, "city hall width"},
    {&MapField<&CMap::BuildingReg, &MapBuildings::CityHallHeight>, nullptr, 1, true, "city hall height"},
    {&MapField<&CMap::BuildingReg, &MapBuildings::CityHallCol>, nullptr, 1, true, "city hall column"},
    {&MapField<&CMap::BuildingReg, &MapBuildings::CityHallRow>, nullptr, 1, true, "city hall row"},
    {nullptr, &MapField<&CMap::Economy, &MapEconomy::CycleTimer>, 4, false, "cycle timer"},
    {nullptr, &MapField<&CMap::Research, &MapResearch::ResearchTimer>, 4, false, "research timer"},
    {&MapField<&CMap::Research, &MapResearch::ResearchScienceId>, nullptr, 1, true, "researched science"},
    {nullptr, &MapField<&CMap::Research, &MapResearch::ResearchTimer2>, 4, false, "second research timer"},
    {&MapField<&CMap::Research, &MapResearch::ResearchScienceId2>, nullptr, 1, true, "second researched science"},
    {nullptr, &MapField<&CMap::Trade, &MapTrade::TradeTimer>, 4, false, "trade timer"},
    {&MapField<&CMap::Trade, &MapTrade::TradeGold>, nullptr, 2, false, "trade gold"},
    {nullptr, &MapField<&CMap::Trade, &MapTrade::ShipTimer>, 4, false, "ship timer"},
    {&MapField<&CMap::Trade, &MapTrade::ShipGold>, nullptr, 2, false, "ship gold"},
    {nullptr, &MapField<&CMap::Trade, &MapTrade::ShipFade>, 4, false, "ship fade"},
    {&MapField<&CMap::GoldSource, &MapGoldSource::GoldSourceOn>, nullptr, 1, false, "gold source"},
    {&MapField<&CMap::Milestones, &MapMilestones::ScienceButtonUnlocked>, nullptr, 1, false, "science button"},
    {&MapField<&CMap::Milestones, &MapMilestones::MarketButtonUnlocked>, nullptr, 1, false, "market button"},
    {&MapField<&CMap::Economy, &MapEconomy::Population>, nullptr, 2, false, "population"},
};

// No row here is exact, so nothing in this table can refuse a save. Marking one exact would have
// no effect until CanSaveState scans this table too.
inline constexpr MapStateField kMapStateTail[] = {
    {&MapField<&CMap::Milestones, &MapMilestones::JunkClearedOnce>, nullptr, 1, false, "junk cleared once"},
    {nullptr, &MapField<&CMap::Camera, &MapCamera::CameraX>, 4, false, "camera x"},
    {nullptr, &MapField<&CMap::Camera, &MapCamera::CameraY>, 4, false, "camera y"},
    {nullptr, &MapField<&CMap::Camera, &MapCamera::CameraMinX>, 4, false, "camera minimum x"},
    {nullptr, &MapField<&CMap::Camera, &MapCamera::CameraMinY>, 4, false, "camera minimum y"},
    {nullptr, &MapField<&CMap::Camera, &MapCamera::CameraTargetX>, 4, false, "camera target x"},
    {nullptr, &MapField<&CMap::Camera, &MapCamera::CameraTargetY>, 4, false, "camera target y"},
    {nullptr, &MapField<&CMap::ManaBar, &MapMana::Mana>, 4, false, "mana"},
    {nullptr, &MapField<&CMap::ManaBar, &MapMana::ManaMaxBase>, 4, false, "mana maximum"},
    {&MapField<&CMap::Scenery, &MapScenery::MapEdgesOpened>, nullptr, 1, false, "map edges opened"},
    {&MapField<&CMap::Disasters, &MapDisasters::FireDisastersOn>, nullptr, 1, false, "fire disasters"},
    {&MapField<&CMap::Disasters, &MapDisasters::DamageDisastersOn>, nullptr, 1, false, "damage disasters"},
    {nullptr, &MapField<&CMap::Disasters, &MapDisasters::FireDisasterTimer>, 4, false, "fire disaster timer"},
    {nullptr, &MapField<&CMap::Disasters, &MapDisasters::DamageDisasterTimer>, 4, false, "damage disaster timer"},
};

// The largest value of a signed field of that many bytes.
inline int32_t MapStateLimit(int32_t width) { return width == 1 ? 127 : width == 2 ? 32767 : INT32_MAX; }
// The lower bound is one further from zero than the upper: -128 to 127 for one byte, -32768 to
// 32767 for two. Negating the limit before taking 1 away reaches the lowest int32_t without
// overflow, so at width 4 every value fits. MapStateLimit treats any width other than 1 or 2 as 4.
inline bool MapStateFits(int32_t value, int32_t width) {
    return value >= -MapStateLimit(width) - 1 && value <= MapStateLimit(width);
}
