// The start level as a new player gets it, for what it opens: a finished school or market has its
// HUD button unlocked and a school its teacher; the science tree can be climbed from the start (a
// science open at once, no cost beyond what the schools hold, and the sciences every upgrade needs
// reachable through prerequisites whose conditions the level meets); and every kind the market
// sells fetches some gold.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/condition_desc.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace datagen {

namespace {
constexpr int32_t kUnlocksMarketType = 19, kUnlocksSchoolType = 23, kUnlocksAcademyType = 24;
// Every upgrade needs the first, every upgrade from the second level the second as well.
constexpr int32_t kUnlocksUpgradeSciences[] = {7, 16};
// The kinds the market window offers.
constexpr int32_t kUnlocksMarketKinds[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12};

std::string UnlocksLine(const char* format, int32_t a, int32_t b = 0, int32_t c = 0) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

void UnlocksCheckBuildings(const CMap& map, std::vector<std::string>& faults) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !b->IsBuilt()) continue;
        const int32_t type = b->GetType();
        if (type == kUnlocksSchoolType || type == kUnlocksAcademyType) {
            if (!map.Milestones.ScienceButtonUnlocked)
                faults.push_back(
                    UnlocksLine("the school at (%d, %d) stands but the science button is locked", b->Col, b->Row));
            if (b->Workers.count == 0)
                faults.push_back(
                    UnlocksLine("the school at (%d, %d) has no teacher to earn science points", b->Col, b->Row));
        }
        if (type == kUnlocksMarketType && !map.Milestones.MarketButtonUnlocked)
            faults.push_back(
                UnlocksLine("the market at (%d, %d) stands but the market button is locked", b->Col, b->Row));
    }
}

// The science can be reached from the start: neither it nor any science it waits for asks for a
// condition the level does not meet or a population beyond the one shown, and no chain of
// prerequisites leads back to itself. Each science is looked at once.
void UnlocksCheckReachable(CMap& map, int32_t id, std::set<int32_t>& path, std::set<int32_t>& done,
                           std::vector<std::string>& faults) {
    CScience* science = map.Research.FindScience(id);
    if (!science || science->IsResearched()) return;  // a missing science blocks nothing
    if (path.count(id)) {
        faults.push_back(UnlocksLine("science %d waits for itself through its prerequisites", id));
        return;
    }
    if (!done.insert(id).second) return;
    path.insert(id);
    if (science->Condition && !science->Condition->Evaluate())
        faults.push_back(UnlocksLine("science %d waits for a condition the start level does not meet", id));
    if (static_cast<float>(science->MinPopulation) > map.Economy.ShownPopulation)
        faults.push_back(UnlocksLine("science %d waits for a population of %d", id, science->MinPopulation));
    for (int32_t k = 0; k < science->Prerequisites.count; ++k)
        UnlocksCheckReachable(map, science->Prerequisites[k], path, done, faults);
    path.erase(id);
}

void UnlocksCheckSciences(CMap& map, std::vector<std::string>& faults) {
    bool open = false;
    for (int32_t k = 0; k < map.Research.Sciences.count; ++k) {
        CScience* science = map.Research.Sciences[k];
        if (!science) continue;
        open = open || science->CanResearch();
        if (!science->IsResearched() && science->PointsCost > map.Economy.ScienceCapacity)
            faults.push_back(UnlocksLine("science %d costs %d points but the schools hold %d", science->Id,
                                         science->PointsCost, map.Economy.ScienceCapacity));
    }
    if (!open) faults.emplace_back("no science can be researched at the start");
    std::set<int32_t> path, done;
    for (const int32_t id : kUnlocksUpgradeSciences) UnlocksCheckReachable(map, id, path, done, faults);
}

void UnlocksCheckMarket(CMap& map, std::vector<std::string>& faults) {
    for (const int32_t kind : kUnlocksMarketKinds)
        if (map.Economy.GetResourcePrice(kind) <= 0)
            faults.push_back(UnlocksLine("resource kind %d fetches no gold at the market", kind));
}

}  // namespace

std::vector<std::string> StartUnlockFaults(CMap& map) {
    std::vector<std::string> faults;
    UnlocksCheckBuildings(map, faults);
    UnlocksCheckSciences(map, faults);
    UnlocksCheckMarket(map, faults);
    return faults;
}

bool CheckStartUnlocks(const Context& ctx) { return CheckStartSave(ctx, StartUnlockFaults); }

}  // namespace datagen
