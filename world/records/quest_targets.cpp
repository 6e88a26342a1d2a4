// Where a running quest's goal lies on the map: one list of places per goal kind, for the way the
// HUD shows to them.
#include "world/records/quest_targets.h"

#include <algorithm>
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/map_passability.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/swamp_quest.h"

namespace {
// The goal kinds that ask for places.
constexpr int32_t kTargetBuildings = 2, kTargetRepairs = 4, kTargetFires = 5, kTargetStrike = 7, kTargetWoodRoad = 8,
                  kTargetStoneRoad = 9, kTargetTemple = 10, kTargetSwamp = 11, kTargetSpiders = 12,
                  kTargetSoldiers = 16, kTargetCrystals = 17;
// The kinds of the things those goals name.
constexpr int32_t kTargetTemplePile = 110, kTargetFirstSpider = 115, kTargetLastSpider = 118, kTargetSoldierTent = 136,
                  kTargetCrystal = 138;

// The condition tree waits for the cell to be cleared of junk.
bool TargetWaitsForCell(const CConditionDesc& cond, int32_t col, int32_t row) {
    if (cond.StateName == "NO_JUNK_AT" && cond.Col == col && cond.Row == row) return true;
    for (int32_t k = 0; k < cond.Children.count; ++k)
        if (cond.Children[k] && TargetWaitsForCell(*cond.Children[k], col, row)) return true;
    return false;
}

// The pile lies at the foot of a sleeping stone, which wakes when its own quest has it cleared:
// the junk quest leaves it to that quest.
bool TargetIsStonesRubble(CMap& map, const CBuilding& pile) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && !b->PendingRemoval && b->GetType() == BuildingType::Obelisk && b->GetCondition() &&
            TargetWaitsForCell(*b->GetCondition(), pile.Col, pile.Row))
            return true;
    }
    return false;
}

// The sleeping stones the quest asks to wake: those of its kind still below the level it asks for.
bool TargetSleepingStone(const CQuest& quest, const CBuilding& b) {
    return b.GetType() == BuildingType::Obelisk && b.DescIndex == quest.TargetDescIndex &&
           b.Level < std::max(quest.TargetMinLevel, 1);
}

// A sleeping stone wakes once the rubble at its foot is cleared: that rubble is what the player
// acts on, so its piles are the quest's places; a stone with no rubble left is its own place.
void TargetStones(CMap& map, const CQuest& quest, std::vector<Vector2f>* out) {
    const auto shown = [&](const CBuilding* b) {
        return b && !b->PendingRemoval && !b->IsFadingOut() && map.Grid.IsCellOpen(b->Col, b->Row);
    };
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* stone = map.BuildingReg.Buildings[k];
        if (!shown(stone) || !TargetSleepingStone(quest, *stone)) continue;
        bool rubble = false;
        for (int32_t n = 0; stone->GetCondition() && n < map.BuildingReg.Buildings.count; ++n) {
            const CBuilding* pile = map.BuildingReg.Buildings[n];
            if (!shown(pile) || pile->GetType() != BuildingType::Junk ||
                !TargetWaitsForCell(*stone->GetCondition(), pile->Col, pile->Row))
                continue;
            out->push_back(pile->GetCenter());
            rubble = true;
        }
        if (!rubble) out->push_back(stone->GetCenter());
    }
}

// The building is one the quest asks the player to act on.
bool TargetBuilding(CMap& map, CQuest& quest, const CBuilding& b) {
    const int32_t desc = b.DescIndex;
    switch (quest.GoalKind) {
        case kTargetBuildings:
            // The piles or finds whose clearing counts toward the goal.
            if (quest.TargetTypeCode == BuildingType::Junk || quest.TargetTypeCode == BuildingType::SpecialObject)
                return b.GetType() == quest.TargetTypeCode && !IsQuestMadeThing(desc) && !TargetIsStonesRubble(map, b);
            return quest.TargetIsSpecial() && desc == quest.TargetDescIndex;
        case kTargetRepairs:
            return b.IsDamaged() != 0;
        case kTargetFires:
            return b.FireLevel > 0.0f;
        case kTargetTemple: {
            // Its building on the temple ground until that is pulled down, then the pile it left.
            if (quest.Progress >= 1) return quest.Progress == 1 && desc == kTargetTemplePile;
            const CMapEllement* cell = map.Grid.GetEllement(b.Col, b.Row);
            return quest.TargetDescIndex >= 0 && desc == quest.TargetDescIndex && cell &&
                   cell->TerrainType == Terrain::TempleGround;
        }
        case kTargetSpiders:
            return desc >= kTargetFirstSpider && desc <= kTargetLastSpider;
        case kTargetSoldiers:
            return desc == kTargetSoldierTent;
        case kTargetCrystals:
            return desc == kTargetCrystal;
        default:
            return false;
    }
}

void TargetAddCell(const CMap& map, int32_t col, int32_t row, std::vector<Vector2f>* out) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    if (cell && map.Grid.IsCellOpen(col, row)) out->emplace_back(cell->X, cell->Y);
}

// The workshops whose workers lay down their tools.
void TargetStrikes(CMap& map, std::vector<Vector2f>* out) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        const CUnit* u = map.UnitReg.Units[k];
        if (!u || (u->Job != 2 && u->Job != 3) || u->WorkBuildingId < 0) continue;
        const CBuilding* b = map.BuildingReg.FindBuilding(u->WorkBuildingId);
        if (b && map.Grid.IsCellOpen(b->Col, b->Row)) out->push_back(b->GetCenter());
    }
}
}  // namespace

bool QuestIsRunning(const CQuest& quest) { return quest.IsActive && quest.IsStarted && !quest.IsFinished; }

std::vector<Vector2f> QuestTargetPoints(CMap& map, CQuest& quest) {
    std::vector<Vector2f> points;
    if (!QuestIsRunning(quest)) return points;
    switch (quest.GoalKind) {
        case kTargetWoodRoad:
        case kTargetStoneRoad: {
            // The cells the missing pieces go on, the ones that glow; the road's end only while no
            // way to it is free.
            int32_t col = 0, row = 0;
            bool stone = false;
            if (quest.Progress > 0 || !RoadQuestTarget(quest.Id, &col, &row, &stone)) return points;
            const RoadQuestGap gap = FindRoadQuestGap(map, stone, col, row);
            for (const Point2i p : gap.cells) TargetAddCell(map, p.x, p.y, &points);
            if (gap.missing < 0) TargetAddCell(map, col, row, &points);
            return points;
        }
        case kTargetSwamp:
            for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
                for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row) {
                    const CMapEllement* cell = map.Grid.GetEllement(col, row);
                    if (InSwampQuestArea(col, row) && cell && cell->TerrainType == Terrain::Swamp)
                        TargetAddCell(map, col, row, &points);
                }
            return points;
        case kTargetStrike:
            TargetStrikes(map, &points);
            return points;
        case kTargetBuildings:
            if (!quest.TargetIsObelisk()) break;
            TargetStones(map, quest, &points);
            return points;
        default:
            break;
    }
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || b->PendingRemoval || b->IsFadingOut() || !map.Grid.IsCellOpen(b->Col, b->Row)) continue;
        if (TargetBuilding(map, quest, *b)) points.push_back(b->GetCenter());
    }
    return points;
}

int32_t QuestPlacesLeft(CMap& map, CQuest& quest) {
    if (!QuestIsRunning(quest)) return -1;
    if (quest.GoalKind == kTargetSwamp) return quest.Progress > 0 ? 0 : SwampQuestWetCells(map.Grid);
    if (quest.GoalKind != kTargetSpiders) return -1;
    int32_t standing = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && !b->PendingRemoval && !b->IsFadingOut() && TargetBuilding(map, quest, *b)) ++standing;
    }
    return standing;
}
