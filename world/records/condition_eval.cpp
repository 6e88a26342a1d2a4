// What a condition tree asks of the world.
#include <cstring>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/condition_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// Built buildings matching the type code (or, when it is negative, the description) at the
// level or above; stops at the limit.
int32_t ConditionCountBuilt(const CMap& map, int32_t typeCode, int32_t descIndex, int32_t minLevel, int32_t limit) {
    int32_t n = 0;
    // The limit ends the walk as soon as enough are found, so the result is exact only below it.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && n < limit; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !b->IsBuilt() || b->Level < minLevel) continue;
        if (typeCode >= 0 ? b->GetType() == typeCode : b->DescIndex == descIndex) ++n;
    }
    return n;
}

bool ConditionBuildingsHold(const CConditionDesc& c, CMap& map) {
    // With neither a type nor a description the minimum is compared with the length of the whole
    // building list. The default minimum of 0 passes, which lets a leaf that asks nothing of
    // buildings go on to its other tests.
    if (c.TypeCode < 0 && c.DescIndex < 0) return c.MinCount <= map.BuildingReg.Buildings.count;
    int32_t n = 0;
    // At least 1, because a named type or description asks for one building even with a minimum of
    // 0.
    const int32_t limit = c.MinCount > 1 ? c.MinCount : 1;
    // A level test has to walk the buildings; without one the counts already kept per type or per
    // description are used.
    if (c.MinLevel > 0) {
        n = ConditionCountBuilt(map, c.TypeCode, c.DescIndex, c.MinLevel, limit);
    } else if (c.TypeCode >= 0) {
        // A type code past the end of the table, or one with an empty entry, fails the condition.
        if (c.TypeCode >= map.Records.TypeCounts.count || !map.Records.TypeCounts[c.TypeCode]) return false;
        n = map.Records.TypeCounts[c.TypeCode]->Count;
    } else {
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(c.DescIndex);
        if (!desc) return false;
        n = desc->PlacedCount;
    }
    // One building is always needed, and the minimum too when it is set: 2 found with a minimum of
    // 3 fails, 1 found with a minimum of 0 passes.
    return n >= 1 && !(c.MinCount >= 1 && n < c.MinCount);
}

bool ConditionUnitsHold(const CConditionDesc& c, CMap& map) {
    if (c.Profession < 0) return c.MinUnits <= 0 || map.UnitReg.Units.count >= c.MinUnits;
    int32_t n = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        const CUnit* u = map.UnitReg.Units[k];
        if (!u) continue;
        const CUnitDesc* desc = map.UnitReg.GetUnitDesc(u->DescIndex);
        // A unit without a description counts as profession -1, which cannot match here, since
        // negative professions were dealt with above.
        if ((desc ? desc->Profession : -1) != c.Profession) continue;
        ++n;
        // Without a minimum one match settles the answer; with one the count goes on through the
        // list.
        if (c.MinUnits < 1) break;
    }
    return n >= 1 && !(c.MinUnits >= 1 && n < c.MinUnits);
}

bool ConditionQuestHolds(const CConditionDesc& c, CMap& map) {
    const CQuest* q = map.QuestLog.FindQuestById(c.QuestId);
    // An unknown quest fails whatever state is asked, which is why a negative state amounts to
    // asking whether it exists. States above 2 fail as well.
    if (!q) return false;
    switch (c.QuestState) {
        case 0:
            return q->IsOffered;
        case 1:
            return q->IsStarted || q->IsFinished;
        case 2:
            return q->IsFinished;
        default:
            return c.QuestState < 0;
    }
}

bool ConditionScienceHolds(const CConditionDesc& c, CMap& map) {
    const CScience* s = map.Research.FindScience(c.ScienceId);
    // As with quests, a negative state only asks that the science exists, and a state above 1
    // fails.
    if (!s) return false;
    if (c.ScienceState == 0) return s->CanResearch() != 0;
    if (c.ScienceState == 1) return s->IsResearched();
    return c.ScienceState < 0;
}

bool ConditionNoJunkAt(const CConditionDesc& c, CMap& map) {
    const CMapEllement* cell = map.Grid.GetEllement(c.Col, c.Row);
    // A cell off the map fails, while a cell without a building passes, as does one whose building
    // id finds no building. A special object blocks just as junk does.
    if (!cell) return false;
    if (cell->BuildingId < 0) return true;
    const CBuilding* b = map.BuildingReg.FindBuilding(cell->BuildingId);
    if (!b) return true;
    const int32_t type = b->GetType();
    return type != BuildingType::Junk && type != BuildingType::SpecialObject;
}

bool ConditionNamedState(const CConditionDesc& c, CMap& map) {
    const char* name = c.StateName.c_str();
    const CResource* food = map.Economy.GetResource(kResourceFood);
    const int32_t foodBalance = food ? food->GetBalance() : 0;
    if (std::strcmp(name, "IS_DAMAGE") == 0 || std::strcmp(name, "IS_FIRE") == 0) {
        // Index 3 is the first letter after "IS_", F for IS_FIRE and D for IS_DAMAGE. Another name
        // added to this branch would need its own check.
        const bool fire = name[3] == 'F';
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            const CBuilding* b = map.BuildingReg.Buildings[k];
            if (b && (fire ? b->IsOnFire() : b->IsDamaged())) return true;
        }
        return false;
    }
    if (std::strcmp(name, "NO_JUNK_AT") == 0) return ConditionNoJunkAt(c, map);
    if (std::strcmp(name, "NEGATIVE_FOOD_BALANCE") == 0) return food && foodBalance < 0;
    // Without a food resource the balance counts as zero, so exactly one of the negative, zero and
    // positive tests holds at any time.
    if (std::strcmp(name, "ZERO_FOOD_BALANCE") == 0) return !food || foodBalance == 0;
    if (std::strcmp(name, "POSITIVE_FOOD_BALANCE") == 0) return food && foodBalance > 0;
    if (std::strcmp(name, "IS_UNIT_MAXIMUM") == 0) return map.UnitReg.Units.count >= map.Economy.UnitCapacity;
    if (std::strcmp(name, "IS_REVOLT") == 0) return map.Stats.RevoltActive != 0;
    // Names are compared exactly, case included; one that is not listed makes the leaf false.
    return false;
}
}  // namespace

bool CConditionDesc::Evaluate() const {
    // Stops at the first child that holds. An empty "any" is false, and a null child is passed
    // over.
    if (NodeType == 2) {
        for (int32_t k = 0; k < Children.count; ++k)
            if (Children[k] && Children[k]->Evaluate()) return true;
        return false;
    }
    // Stops at the first child that fails. An empty "all" is true, but a null child makes it
    // false.
    if (NodeType == 3) {
        for (int32_t k = 0; k < Children.count; ++k)
            if (!Children[k] || !Children[k]->Evaluate()) return false;
        return true;
    }
    // Unknown types leave before the negation below; otherwise they would come out as the opposite
    // of their leaf test.
    if (NodeType != 0 && NodeType != 1) return false;
    const bool r = EvaluateLeaf();
    return NodeType == 0 ? r : !r;
}

bool CConditionDesc::EvaluateLeaf() const {
    // Without a map the leaf is false, so a negated test (type 1) comes out true.
    if (!g_pMap) return false;
    CMap& map = *g_pMap;
    // The tests are joined by "and", and the first that fails ends the leaf. A field left at its
    // default asks nothing, so a leaf with only defaults is true.
    if (!ConditionBuildingsHold(*this, map)) return false;
    if (MinPopulation > 0 && map.Economy.ShownPopulation < static_cast<float>(MinPopulation)) return false;
    if (!ConditionUnitsHold(*this, map)) return false;
    if (ResourceKind >= 0 && MinAmount > map.Economy.GetResourceStock(ResourceKind)) return false;
    if (QuestId >= 0 && !ConditionQuestHolds(*this, map)) return false;
    if (ScienceId >= 0 && !ConditionScienceHolds(*this, map)) return false;
    if (!ObjectName.empty()) {
        const CObjectDesc* o = map.Records.FindObject(ObjectName.c_str());
        if (!o || o->Count < 1 || !ObjectName2.empty()) return false;
    }
    // Kept last because the named state's answer becomes the answer of the whole leaf once the
    // tests above have passed.
    if (!StateName.empty()) return ConditionNamedState(*this, map);
    return true;
}
