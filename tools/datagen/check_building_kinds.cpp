// Self-check of the building kinds read back from "data\description.dat": the kinds the rules find
// by index or by type code are there, with the type codes and levels those rules expect.
#include <cstdio>

#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"

namespace datagen {

namespace {
constexpr int32_t kCheckKindCount = 140;

// What a fixed index must hold.
enum class CheckKindRole { Ordinary, Altar, Ruin, Junk, Special, JunkOrSpecial, Reward };

struct CheckFixedKind {
    int32_t first, last;
    CheckKindRole role;
};
// Revealed under the special objects (3, 5, 12) and placed after a zone opener (121, 122); the
// temple ground's altars and the old altar's ruin; the piles and objects of the quests; the achievements' reward kinds.
constexpr CheckFixedKind kCheckFixedKinds[] = {
    {3, 3, CheckKindRole::Ordinary},
    {5, 5, CheckKindRole::Ordinary},
    {12, 12, CheckKindRole::Ordinary},
    {47, kDemoOldAltarKind - 1, CheckKindRole::Altar},
    {kDemoOldAltarKind, kDemoOldAltarKind, CheckKindRole::Ruin},
    {kDemoOldAltarKind + 1, 55, CheckKindRole::Altar},
    {kDemoVillageJunkKind, kDemoVillageJunkKind, CheckKindRole::Junk},
    {110, 110, CheckKindRole::Junk},
    {111, 119, CheckKindRole::Special},
    {120, 120, CheckKindRole::JunkOrSpecial},
    {121, 122, CheckKindRole::Ordinary},
    {123, 123, CheckKindRole::Special},
    {124, 135, CheckKindRole::Reward},
    {136, 137, CheckKindRole::Special},
    {138, 138, CheckKindRole::Junk},
    {139, 139, CheckKindRole::Reward},
};

// The type codes a kind may not have to count as an ordinary building.
bool CheckIsFixtureType(int32_t t) {
    return (t >= 33 && t <= 35) || t == BuildingType::Junk || t == BuildingType::SpecialObject ||
           t == BuildingType::Obelisk || t == BuildingType::ZoneOpener || t == BuildingType::AchievementReward;
}

bool CheckRoleHolds(CheckKindRole role, int32_t t) {
    switch (role) {
        case CheckKindRole::Ordinary:
            return !CheckIsFixtureType(t);
        case CheckKindRole::Altar:
            return t == 17 || t == 18;
        case CheckKindRole::Ruin:
            return t == kDemoRuinType;
        case CheckKindRole::Junk:
            return t == BuildingType::Junk;
        case CheckKindRole::Special:
            return t == BuildingType::SpecialObject;
        case CheckKindRole::JunkOrSpecial:
            return t == BuildingType::Junk || t == BuildingType::SpecialObject;
        case CheckKindRole::Reward:
            return t == BuildingType::AchievementReward;
    }
    return false;
}

const char* CheckRoleName(CheckKindRole role) {
    switch (role) {
        case CheckKindRole::Ordinary:
            return "an ordinary building";
        case CheckKindRole::Altar:
            return "an altar (type code 17 or 18)";
        case CheckKindRole::Ruin:
            return "the old altar's ruin (type code 25, which no rule tests)";
        case CheckKindRole::Junk:
            return "junk (type code 38)";
        case CheckKindRole::Special:
            return "a special object (type code 39)";
        case CheckKindRole::JunkOrSpecial:
            return "junk or a special object";
        case CheckKindRole::Reward:
            return "a reward kind (type code 55)";
    }
    return "";
}

bool CheckKindFails(int32_t index, const char* what) {
    std::fprintf(stderr, "data\\description.dat: building kind %d: %s\n", index, what);
    return false;
}

// The story's figures stay until their quest's rule or the hand takes them away: the quest givers
// and the four spiders have no level to open them by, or builders could carry them off.
bool CheckIsStoryFigure(int32_t index) {
    return index == 114 || (index >= 115 && index <= 118) || index == 119 || index == 123 || index == 137;
}

// Junk and objects are placed at level 0 and opened by the upgrade to level 1, which pays.
bool CheckOpensAndPays(int32_t index, const CBuildingDesc& kind) {
    if (CheckIsStoryFigure(index))
        return kind.Levels.count == 1 ||
               CheckKindFails(index, "a quest giver or spider must not be opened (one level)");
    if (kind.Levels.count != 2) return CheckKindFails(index, "junk and objects need levels 0 and 1");
    if (kind.Levels[1]->Production.count <= 0) return CheckKindFails(index, "opening it (level 1) pays nothing");
    return true;
}

// A kind of the type code that the rules look for by type exists, with what they read of it.
bool CheckTypedKinds(CMap& map) {
    bool ok = true;
    int32_t present[kBuildingTypeCount] = {};
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(k))
            if (kind->TypeCode >= 0 && kind->TypeCode < kBuildingTypeCount) ++present[kind->TypeCode];
    for (int32_t t = 0; t < kBuildingTypeCount; ++t)
        if (t != 5 && t != 25 && present[t] == 0) {
            std::fprintf(stderr, "data\\description.dat: no building kind of type code %d\n", t);
            ok = false;
        }
    const CBuildingDesc* builders = map.BuildingReg.GetBuildingDesc(map.BuildingReg.FindBuildingDescByType(0));
    if (builders && builders->WorkerKind != 0)
        ok = CheckKindFails(map.BuildingReg.FindBuildingDescByType(0), "the builder house needs WorkerKind 0");
    const int32_t obeliskIndex = map.BuildingReg.FindBuildingDescByType(Code(BuildingType::Obelisk));
    if (const CBuildingDesc* obelisk = map.BuildingReg.GetBuildingDesc(obeliskIndex))
        if (!obelisk->Condition || obelisk->ZoneTag <= 0)
            ok = CheckKindFails(obeliskIndex, "the obelisk needs a condition and a zone tag");
    // A site grows only by its builders' work, so a kind whose level takes no builder and owes
    // work is never finished (a road piece would never lay itself).
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(k))
            for (int32_t l = 0; l < kind->Levels.count; ++l)
                if (kind->Levels[l]->BuilderCapacity <= 0 && kind->Levels[l]->Work > 0.0f)
                    ok = CheckKindFails(k, "a level owes work but takes no builder, so it is never finished");
    for (int32_t t = 20; t <= 22; ++t) {
        const int32_t index = map.BuildingReg.FindBuildingDescByType(t);
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(index);
        if (!kind) continue;
        for (int32_t l = 0; l < kind->Levels.count; ++l)
            if (kind->Levels[l]->WorkerAnimations.count < 5 || kind->Levels[l]->RunAnimations.count < 1)
                ok = CheckKindFails(index, "a work-spot kind needs 5 worker parts and a first run part on every level");
    }
    return ok;
}
// A population notice marks as new the kinds whose threshold it crosses, but only kinds whose
// science is known from the start (1 to 4, 26) and never roads or the kinds 121 and 122: every
// step of 5 between the lowest and the highest threshold must cross such a kind.
bool CheckThresholdSteps(CMap& map) {
    constexpr int32_t kStep = 5;
    int32_t lowest = 0, highest = 0;
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(k)) {
            if (kind->PopulationThreshold > 0 && (lowest == 0 || kind->PopulationThreshold < lowest))
                lowest = kind->PopulationThreshold;
            if (kind->PopulationThreshold > highest) highest = kind->PopulationThreshold;
        }
    bool ok = true;
    for (int32_t from = lowest - kStep; from < highest; from += kStep) {
        bool marks = false;
        for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count && !marks; ++k) {
            const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(k);
            if (!kind || k == 121 || k == 122 || (kind->TypeCode >= 33 && kind->TypeCode <= 35)) continue;
            const int32_t s = kind->ScienceId;
            const bool known = s == 1 || s == 2 || s == 3 || s == 4 || s == 26;
            marks = known && kind->PopulationThreshold > from && kind->PopulationThreshold <= from + kStep;
        }
        if (!marks) {
            std::fprintf(stderr,
                         "data\\description.dat: a population notice from %d to %d brings no new building kind\n", from,
                         from + kStep);
            ok = false;
        }
    }
    return ok;
}
}  // namespace

bool CheckBuildingKinds(const Context& ctx) {
    if (!ReadWorldBack(ctx)) return false;
    CMap& map = *g_pMap;
    bool ok = true;
    if (map.BuildingReg.BuildingDescs.count < kCheckKindCount) {
        std::fprintf(stderr, "data\\description.dat: %d building kinds, the rules name indexes up to %d\n",
                     map.BuildingReg.BuildingDescs.count, kCheckKindCount - 1);
        ok = false;
    }
    for (int32_t index = 0; index < map.BuildingReg.BuildingDescs.count; ++index) {
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(index);
        if (!kind || kind->Levels.count < 1) {
            ok = CheckKindFails(index, "missing or without a level");
            continue;
        }
        const int32_t t = kind->TypeCode;
        if (t == BuildingType::Junk || t == BuildingType::SpecialObject) ok = CheckOpensAndPays(index, *kind) && ok;
    }
    for (const CheckFixedKind& fixed : kCheckFixedKinds)
        for (int32_t index = fixed.first; index <= fixed.last; ++index) {
            const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(index);
            if (kind && kind->Levels.count >= 1 && !CheckRoleHolds(fixed.role, kind->TypeCode)) {
                std::fprintf(stderr, "data\\description.dat: building kind %d: type code %d, must be %s\n", index,
                             kind->TypeCode, CheckRoleName(fixed.role));
                ok = false;
            }
        }
    // Finishing these starts a free research once the construction crosses 30 and 20 work units.
    const struct {
        int32_t index;
        float work;
    } crossings[] = {{35, 30.0f}, {99, 20.0f}};
    for (const auto& c : crossings) {
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(c.index);
        if (kind && kind->Levels.count >= 1 && !(kind->Levels[0]->Work > c.work)) {
            std::fprintf(stderr, "data\\description.dat: building kind %d: Work %.1f, must be above %.0f\n", c.index,
                         static_cast<double>(kind->Levels[0]->Work), static_cast<double>(c.work));
            ok = false;
        }
    }
    ok = CheckTypedKinds(map) && ok;
    ok = CheckThresholdSteps(map) && ok;
    ForgetWorldBack();
    return ok;
}

}  // namespace datagen
