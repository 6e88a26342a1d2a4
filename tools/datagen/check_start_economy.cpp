// The start save read back for what its village makes: each staffed, sound building that needs
// no road gives and takes its level's flows once per worker and cycle; what the level's building
// costs and quests ask for most (wood and stone) must grow from the start, when the player does
// nothing, and their stocks must leave room in the stores to grow into.
#include <cstdio>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/resource.h"

namespace datagen {

namespace {
// The kinds that must grow, with their names for the fault line.
constexpr int32_t kEconomyGrowing[] = {9, 11};
constexpr const char* kEconomyGrowingNames[] = {"wood", "stone"};

int32_t EconomySum(const TArray<CResource*>& items, int32_t kind) {
    int32_t sum = 0;
    for (int32_t k = 0; k < items.count; ++k)
        if (items[k] && items[k]->Kind == kind) sum += items[k]->Stock;
    return sum;
}

}  // namespace

int32_t StartCycleBalance(const CMap& map, int32_t kind) {
    int32_t balance = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        const CBuildingLevelDesc* level = b ? b->GetLevelDesc() : nullptr;
        if (!level || !b->IsBuilt() || b->IsDamaged() || b->FireLevel > 0.0f || b->Workers.count <= 0) continue;
        // A level that pays only when a road links it to the city hall is not counted on.
        if (level->AccessType != 0) continue;
        // Dwellings house their villagers: nobody works there.
        const int32_t type = b->GetType();
        if (type >= 0 && type <= 4) continue;
        balance += b->Workers.count * (EconomySum(level->Production, kind) - EconomySum(level->Consumption, kind));
    }
    return balance;
}

namespace {
// The kinds that do not grow from the start, or have no room left to grow into, one line each.
std::vector<std::string> EconomyFaults(CMap& map) {
    std::vector<std::string> faults;
    char line[160];
    for (size_t k = 0; k < sizeof kEconomyGrowing / sizeof kEconomyGrowing[0]; ++k) {
        const int32_t stock = map.Economy.GetResourceStock(kEconomyGrowing[k]);
        if (stock >= map.Economy.ResourceCapacity) {
            std::snprintf(line, sizeof line, "%d %s (kind %d) fill the stores (room for %d): nothing more is kept",
                          stock, kEconomyGrowingNames[k], kEconomyGrowing[k], map.Economy.ResourceCapacity);
            faults.emplace_back(line);
        }
        const int32_t balance = StartCycleBalance(map, kEconomyGrowing[k]);
        if (balance > 0) continue;
        std::snprintf(line, sizeof line,
                      "the staffed buildings give %d %s (kind %d) a cycle: staff a building that makes it", balance,
                      kEconomyGrowingNames[k], kEconomyGrowing[k]);
        faults.emplace_back(line);
    }
    return faults;
}
}  // namespace

bool CheckStartEconomy(const Context& ctx) { return CheckStartSave(ctx, EconomyFaults); }

}  // namespace datagen
