// Whether a player can walk the story: the first quest starts the tutorial, the follow-ups reach
// the last quest, and each quest on the way asks for something the level holds or lets the player
// build, in a zone open by the time the quest comes.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit_desc.h"
#include "tools/story/story_offer_goals.h"
#include "tools/story/story_sight.h"
#include "tools/story/story_table.h"
#include "tools/story/story_tutorial.h"
#include "world/map.h"
#include "world/map_build_tabs.h"
#include "world/map_descriptions.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/records/condition_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"

namespace story {

namespace {
// The kinds whose removal from the temple ground leaves quest 103's pile (the sites counted are
// the next eight), and the most sites that still make the pile certain.
constexpr int32_t kStoryTempleKindsFirst = 47, kStoryTempleKindsLast = 54;
constexpr int32_t kStoryTempleSitesForSurePile = 9;
// The sciences that earn the road tools and the irrigation tool.
constexpr int32_t kStoryWoodRoadScience = 15, kStoryStoneRoadScience = 29, kStoryIrrigationScience = 28;

struct StoryContext {
    CMap& map;
    std::vector<std::string>& faults;
    int32_t openZone;    // zones up to this tag are open by the time the quest comes
    int32_t population;  // the start's population and the rewards of the quests before
    const StorySight& sight;

    void Fault(int32_t id, const std::string& what) { faults.push_back("quest " + std::to_string(id) + ": " + what); }
};

const CBuilding* StoryStanding(CMap& map, int32_t desc) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->DescIndex == desc)
            return map.BuildingReg.Buildings[k];
    return nullptr;
}

bool StoryCellOpen(const StoryContext& c, int32_t col, int32_t row) {
    const CMapEllement* cell = c.map.Grid.GetEllement(col, row);
    return cell && cell->ZoneTag <= c.openZone;
}

// Some level of some kind makes the resource, or the start holds enough of it.
bool StoryCanHave(CMap& map, int32_t kind, int32_t amount) {
    if (kind >= 0 && kind < map.Economy.Resources.count && map.Economy.Resources[kind] &&
        map.Economy.Resources[kind]->Stock >= amount)
        return true;
    for (int32_t d = 0; d < map.BuildingReg.BuildingDescs.count; ++d) {
        const CBuildingDesc* desc = map.BuildingReg.BuildingDescs[d];
        for (int32_t l = 0; desc && l < desc->Levels.count; ++l)
            for (int32_t p = 0; desc->Levels[l] && p < desc->Levels[l]->Production.count; ++p)
                if (desc->Levels[l]->Production[p] && desc->Levels[l]->Production[p]->Kind == kind) return true;
    }
    return false;
}

bool StoryKindOfType(CMap& map, int32_t type) {
    for (int32_t d = 0; d < map.BuildingReg.BuildingDescs.count; ++d)
        if (map.BuildingReg.BuildingDescs[d] && map.BuildingReg.BuildingDescs[d]->TypeCode == type &&
            map.BuildingReg.BuildingDescs[d]->Levels.count > 0)
            return true;
    return false;
}

// The kind stands in the level or the shop lists it on one of its tabs.
bool StoryKindObtainable(CMap& map, int32_t desc) {
    if (StoryStanding(map, desc)) return true;
    TArray<int32_t> listed;
    for (int32_t tab = 1; tab <= 4; ++tab) {
        GetBuildTabList(map, tab, &listed);
        for (int32_t k = 0; k < listed.count; ++k)
            if (listed[k] == desc) return true;
    }
    return false;
}

// The science, the ones it needs and the buildings their conditions ask for can all be had; the
// first that cannot is named in *why.
bool StoryScienceReachable(CMap& map, int32_t id, int32_t depth, std::string* why) {
    CScience* s = map.Research.FindScience(id);
    if (!s || depth > 64) {
        *why = "science " + std::to_string(id) + " is missing";
        return false;
    }
    TArray<int32_t> kinds;
    s->CollectConditionIds(&kinds);
    for (int32_t k = 0; k < kinds.count; ++k)
        if (!StoryKindObtainable(map, kinds[k])) {
            *why = "science " + std::to_string(id) + " waits for building kind " + std::to_string(kinds[k]) +
                   ", which neither stands in the level nor is sold in the shop";
            return false;
        }
    for (int32_t k = 0; k < s->Prerequisites.count; ++k)
        if (!StoryScienceReachable(map, s->Prerequisites[k], depth + 1, why)) return false;
    return true;
}

// The tool's science (or a research quest's own) can be researched, the quest's window names it
// and the buildings it waits for, and the stores hold its points when the quest comes, or the
// window says what holds more; a fault names what stands in the way.
void StoryCheckToolScience(StoryContext& c, const CQuest& q, int32_t scienceId) {
    std::string why;
    if (!StoryScienceReachable(c.map, scienceId, 0, &why)) c.Fault(q.Id, why);
    for (const std::string& f : StoryToolNameFaults(c.map, q, scienceId, c.sight)) c.Fault(q.Id, f);
    for (const std::string& f : StoryScienceRoomFaults(c.map, q, scienceId, c.sight)) c.Fault(q.Id, f);
}

// Junk or objects whose opening counts: standing in an open zone, reachable.
int32_t StoryCountingPiles(const StoryContext& c, int32_t type) {
    int32_t n = 0;
    for (int32_t k = 0; k < c.map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = c.map.BuildingReg.Buildings[k];
        if (!b || b->GetType() != type || StoryKeptByRules(b->DescIndex) || !StoryCellOpen(c, b->Col, b->Row)) continue;
        const CMapEllement* cell = c.map.Grid.GetEllement(b->Col, b->Row);
        if (cell && !cell->Blocked) ++n;
    }
    return n;
}

void StoryCheckBuildingGoal(StoryContext& c, const CQuest& q) {
    if (q.TargetTypeCode == BuildingType::Junk || q.TargetTypeCode == BuildingType::SpecialObject) {
        if (StoryCountingPiles(c, q.TargetTypeCode) < q.TargetCount)
            c.Fault(q.Id,
                    "fewer than " + std::to_string(q.TargetCount) + " piles or objects that count stand within reach");
        return;
    }
    const CBuildingDesc* target =
        q.TargetDescIndex >= 0 ? c.map.BuildingReg.GetBuildingDesc(q.TargetDescIndex) : nullptr;
    if (target && target->TypeCode == BuildingType::Obelisk) {
        const CBuilding* obelisk = StoryStanding(c.map, q.TargetDescIndex);
        if (!obelisk || !obelisk->GetCondition()) c.Fault(q.Id, "its obelisk does not stand asleep in the level");
        if (target->Levels.count <= std::max(q.TargetMinLevel, 0))
            c.Fault(q.Id, "its obelisk has no level it could wake to");
        c.openZone = std::max(c.openZone, target->ZoneTag);
        return;
    }
    if (target && target->TypeCode == BuildingType::SpecialObject) {
        if (!StoryStanding(c.map, q.TargetDescIndex)) c.Fault(q.Id, "its special object does not stand in the level");
        return;
    }
    const bool exists = target ? target->Levels.count > std::max(q.TargetMinLevel, 0)
                               : q.TargetTypeCode < 0 || StoryKindOfType(c.map, q.TargetTypeCode);
    if (!exists) c.Fault(q.Id, "no kind can be built to what it asks");
}

// Only a building of the temple kinds pulled down from an origin on temple ground leaves the pile,
// and only while few temple sites stand. The quest names the building it marks, and the player is
// shown that one: it must be of those kinds and stand on open temple ground when the quest comes,
// ready to be pulled down. The sites that can stand are bounded by the temple ground: those the
// level holds and those the shop's temple kinds could fill it with.
void StoryCheckTemplePile(StoryContext& c, const CQuest& q) {
    CMap& map = c.map;
    const int32_t target = q.TargetDescIndex;
    if (target < kStoryTempleKindsFirst || target > kStoryTempleKindsLast)
        c.Fault(q.Id, "the building it marks is not of kinds 47-54, whose removal from temple ground leaves its pile");
    int32_t sites = 0, fixedSites = 0;
    bool standing = false;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        const CMapEllement* cell = b ? map.Grid.GetEllement(b->Col, b->Row) : nullptr;
        if (!cell || cell->TerrainType != Terrain::TempleGround) continue;
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(b->DescIndex);
        if (b->DescIndex >= kStoryTempleKindsFirst + 1 && b->DescIndex <= kStoryTempleKindsLast + 1) {
            ++sites;
            if (kind && !IsAltarType(kind->TypeCode)) ++fixedSites;
        }
        standing = standing || (b->DescIndex == target && cell->ZoneTag <= c.openZone && kind && kind->CanBeDestroyed);
    }
    if (!standing)
        c.Fault(q.Id, "the building it marks (kind " + std::to_string(target) +
                          ") does not stand on open temple ground to pull down");
    if (sites > kStoryTempleSitesForSurePile)
        c.Fault(q.Id, "so many temple sites stand that pulling one down may leave no pile");
    // The shop's temple kinds are built only on temple ground: as many as its cells hold plots.
    int32_t cells = 0, smallestPlot = 0;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k)
        if (map.Grid.Cells[k] && map.Grid.Cells[k]->TerrainType == Terrain::TempleGround) ++cells;
    for (int32_t d = kStoryTempleKindsFirst + 1; d <= kStoryTempleKindsLast + 1; ++d) {
        const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(d);
        if (!kind || kind->Levels.count <= 0 || !IsAltarType(kind->TypeCode)) continue;
        const int32_t plot = std::max(kind->PlotWidth, 1) * std::max(kind->PlotHeight, 1);
        if (smallestPlot == 0 || plot < smallestPlot) smallestPlot = plot;
    }
    if (smallestPlot > 0 && fixedSites + cells / smallestPlot > kStoryTempleSitesForSurePile)
        c.Fault(q.Id, "the temple ground holds room for more than " + std::to_string(kStoryTempleSitesForSurePile) +
                          " temple sites: pulling the marked building down may leave no pile");
}

// The city hall: the world names it on its first update, so a save read into the story's world is
// searched for it.
const CBuilding* StoryCityHall(CMap& map) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->GetType() == BuildingType::CityHall)
            return map.BuildingReg.Buildings[k];
    return nullptr;
}

// A cell that already carries a road link of the type: any road for the wood road, a stone one for
// the stone road.
bool StoryCarriesLink(const CMapEllement& cell, int32_t roadType) {
    return cell.RoadStone || (roadType == BuildingType::WoodRoad && cell.RoadWood);
}

// A piece of the road fits on the cell with the zones open by the time the quest comes: free
// ground without building or tree.
bool StoryRoadPieceFits(StoryContext& c, int32_t roadDesc, int32_t col, int32_t row) {
    const int32_t open = c.map.Grid.OpenZoneLevel;
    c.map.Grid.OpenZoneLevel = c.openZone;
    const bool fits = CanPlaceBuilding(c.map.BuildingReg, c.map.Grid, c.map.Placement, roadDesc, col, row, 1, 1) == 1;
    c.map.Grid.OpenZoneLevel = open;
    return fits;
}

// Whether a road of the type can join the city hall's plot to the cell across the cells' edges, as
// the road-link test walks: over the roads that carry the link and, when `layPieces` is set, over
// cells where a new piece fits; nothing has to be pulled down or felled.
bool StoryRoadReaches(StoryContext& c, int32_t roadType, int32_t col, int32_t row, bool layPieces) {
    CMap& map = c.map;
    const MapGrid& grid = map.Grid;
    const CBuilding* hall = StoryCityHall(map);
    const int32_t roadDesc = map.BuildingReg.FindBuildingDescByType(roadType);
    if (!hall || roadDesc < 0 || !grid.GetEllement(col, row)) return false;
    const int32_t w = grid.MapWidth;
    std::vector<char> seen(static_cast<size_t>(w * grid.MapHeight), 0);
    std::deque<Point2i> open;
    for (int32_t i = 0; i < hall->GetPlotWidth(); ++i)
        for (int32_t j = 0; j < hall->GetPlotHeight(); ++j) {
            const Point2i at = grid.OffsetCell(hall->Col, hall->Row, i, j);
            if (!grid.GetEllement(at.x, at.y)) continue;
            seen[static_cast<size_t>(at.x + at.y * w)] = 1;
            open.push_back(at);
        }
    while (!open.empty()) {
        const Point2i at = open.front();
        open.pop_front();
        if (at.x == col && at.y == row) return true;
        for (const Point2i step : {Point2i(1, 0), Point2i(-1, 0), Point2i(0, 1), Point2i(0, -1)}) {
            const Point2i next = grid.OffsetCell(at.x, at.y, step.x, step.y);
            const CMapEllement* cell = grid.GetEllement(next.x, next.y);
            if (!cell || seen[static_cast<size_t>(next.x + next.y * w)]) continue;
            const bool passes = (next.x == col && next.y == row) || StoryCarriesLink(*cell, roadType) ||
                                (layPieces && StoryRoadPieceFits(c, roadDesc, next.x, next.y));
            if (!passes) continue;
            seen[static_cast<size_t>(next.x + next.y * w)] = 1;
            open.push_back(next);
        }
    }
    return false;
}

void StoryCheckRoadGoal(StoryContext& c, const CQuest& q, int32_t roadType, int32_t col, int32_t row) {
    const std::string cell = "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
    if (!StoryRoadReaches(c, roadType, col, row, true))
        c.Fault(q.Id, "no road can link the city hall to " + cell +
                          " over free cells: buildings, trees or closed ground stand in the way");
}

// The condition cannot hold before the quest is taken: it tests the quest started or finished on
// every way it could be met.
bool StoryWaitsForQuest(const CConditionDesc* cond, int32_t questId) {
    if (!cond) return false;
    switch (cond->NodeType) {
        case 0:
            return cond->QuestId == questId && (cond->QuestState == 1 || cond->QuestState == 2);
        case 2:  // any of: every child must wait
            for (int32_t k = 0; k < cond->Children.count; ++k)
                if (!StoryWaitsForQuest(cond->Children[k], questId)) return false;
            return true;
        case 3:  // all of: one child that waits will do
            for (int32_t k = 0; k < cond->Children.count; ++k)
                if (StoryWaitsForQuest(cond->Children[k], questId)) return true;
            return false;
        case 1:
            return false;
        default:
            return true;  // never holds
    }
}

// Whether the condition holds as the world stands with the quest just taken.
bool StoryHoldsOnceTaken(CQuest& q, const CConditionDesc& cond) {
    const int32_t offered = q.IsOffered, started = q.IsStarted;
    q.IsOffered = 0;
    q.IsStarted = 1;
    const bool holds = cond.Evaluate();
    q.IsOffered = offered;
    q.IsStarted = started;
    return holds;
}

// The quest asks the player to act once it has come: its goal is not met by what the start save
// holds (`atStart` for a quest offered, waiting or woken at the start: its goal as at its offer; for
// a later one what the village keeps on the way), nor once the tutorial's steps have run for a
// quest offered after them (`tutorial` its tips, null for a quest offered before), and a goal the
// world may meet by itself (a sleeping stone waking) waits for the quest to be taken and still asks
// for more once it is.
void StoryCheckNeedsAction(StoryContext& c, CQuest& q, bool atStart, const std::vector<std::string>* tutorial) {
    const std::string met = StoryMetAtOffer(c.map, q, atStart);
    if (!met.empty()) {
        c.Fault(q.Id, met);
        return;
    }
    if (tutorial) {
        const StoryTutorialActs acts(c.map, *tutorial);
        if (!acts.Said().empty() && !StoryMetAtOffer(c.map, q, atStart).empty()) {
            c.Fault(q.Id, "the tutorial's own steps meet its goal before it is offered (" + acts.Said() + ")");
            return;
        }
    }
    if ((q.GoalKind == 8 || q.GoalKind == 9) &&
        StoryRoadReaches(c, Code(q.GoalKind == 8 ? BuildingType::WoodRoad : BuildingType::StoneRoad),
                         q.GoalKind == 8 ? 20 : 21, q.GoalKind == 8 ? 11 : 38, false))
        c.Fault(q.Id, "the roads of the start save link its road's end to the city hall already");
    if (q.GoalKind != 2 || !q.TargetIsObelisk()) return;
    for (int32_t k = 0; k < c.map.BuildingReg.Buildings.count; ++k) {
        CBuilding* stone = c.map.BuildingReg.Buildings[k];
        if (!stone || stone->DescIndex != q.TargetDescIndex || !stone->GetCondition()) continue;
        if (!StoryWaitsForQuest(stone->GetCondition(), q.Id))
            c.Fault(q.Id, "its obelisk may wake before the quest is offered: its condition does not wait for it");
        else if (StoryHoldsOnceTaken(q, *stone->GetCondition()))
            c.Fault(q.Id, "its obelisk wakes the moment the quest is taken: nothing is left for the player to do");
    }
}

void StoryCheckGoal(StoryContext& c, const CQuest& q) {
    CMap& map = c.map;
    switch (q.GoalKind) {
        case 0:
        case 6:
            for (int32_t k = 0; k < q.RequiredResources.count; ++k) {
                const CResource* r = q.RequiredResources[k];
                if (r && !StoryCanHave(map, r->Kind, r->Stock)) c.Fault(q.Id, "asks for a resource nothing makes");
                // A store beyond the start's room asks the player to build one more store for it,
                // and no more than that.
                const int32_t room = r ? StoryReachableRoom(map, r->Kind) : -1;
                if (q.GoalKind == 6 && room >= 0 && r->Stock > room)
                    c.Fault(q.Id, "asks to hold " + std::to_string(r->Stock) + " of kind " + std::to_string(r->Kind) +
                                      ", more than the start's stores and one more full store hold (" +
                                      std::to_string(room) + ")");
            }
            break;
        case 1: {
            bool found = false;
            for (int32_t k = 0; k < map.UnitReg.UnitDescs.count && !found; ++k)
                found = map.UnitReg.UnitDescs[k] &&
                        (q.TargetProfession == 6 || map.UnitReg.UnitDescs[k]->Profession == q.TargetProfession);
            if (!found) c.Fault(q.Id, "no villager kind of its profession");
            break;
        }
        case 2:
            StoryCheckBuildingGoal(c, q);
            break;
        case 3:
            StoryCheckToolScience(c, q, q.TargetScienceId);
            break;
        case 8:
            if (!StoryCellOpen(c, 20, 11) || !StoryKindOfType(map, 33))
                c.Fault(q.Id, "its road's end (20, 11) is closed or no wood road can be built");
            StoryCheckToolScience(c, q, kStoryWoodRoadScience);
            StoryCheckRoadGoal(c, q, Code(BuildingType::WoodRoad), 20, 11);
            break;
        case 9:
            if (!StoryCellOpen(c, 21, 38) || !StoryKindOfType(map, 34))
                c.Fault(q.Id,
                        "its road's end (21, 38) lies in a zone no earlier quest opens, or no stone road can be built");
            StoryCheckToolScience(c, q, kStoryStoneRoadScience);
            StoryCheckRoadGoal(c, q, Code(BuildingType::StoneRoad), 21, 38);
            break;
        case 10:
            StoryCheckTemplePile(c, q);
            break;
        case 11:
            if (!StoryCellOpen(c, 2, 37) || !StoryKindOfType(map, 35))
                c.Fault(q.Id, "the black swamp lies in a zone no earlier quest opens, or nothing irrigates");
            StoryCheckToolScience(c, q, kStoryIrrigationScience);
            break;
        case 12:
            for (int32_t desc = 115; desc <= 118; ++desc) {
                const CBuilding* spider = StoryStanding(map, desc);
                const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(desc);
                if (!spider || !kind || !kind->CanBeDestroyed)
                    c.Fault(q.Id, "spider " + std::to_string(desc) + " is missing or cannot be destroyed");
            }
            break;
        case 16:
        case 17: {
            const CBuildingDesc* kind = map.BuildingReg.GetBuildingDesc(q.GoalKind == 16 ? 136 : 138);
            if (!kind || kind->Levels.count < 2) c.Fault(q.Id, "the objects it counts cannot be opened");
            break;
        }
        default:
            break;
    }
}

// A quest off the path that comes after the tutorial: one the start save holds waiting, or the
// repair quest, which the first world update wakes when a building of the save is damaged. Tips
// hold every offer back, so its offer waits for the tutorial's end.
bool StoryWokenAtStart(CMap& map, const CQuest& q) {
    if (q.IsFinished || q.IsOffered || q.IsStarted) return false;
    if (q.IsActive) return true;
    if (q.Id != kStoryRepairQuest) return false;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsDamaged()) return true;
    return false;
}
}  // namespace

std::vector<std::string> StoryFaults(CMap& map, const std::vector<int32_t>& path, int32_t first,
                                     const std::vector<std::string>& tutorial, const StorySight& sight) {
    std::vector<std::string> faults;
    const CQuest* start = map.QuestLog.FindQuestById(first);
    if (!start)
        faults.push_back("no quest is offered, running or waiting at the start");
    else if (start->StartTipName.empty())
        faults.push_back("quest " + std::to_string(first) + ", the first a new player gets, starts no tutorial tip");
    if (std::find(path.begin(), path.end(), kStoryLastQuest) == path.end())
        faults.push_back("the follow-ups from the first quest never reach quest " + std::to_string(kStoryLastQuest));
    StoryContext c{map, faults, map.Grid.OpenZoneLevel, map.Economy.Population, sight};
    for (int32_t id : path) {
        CQuest* q = map.QuestLog.FindQuestById(id);
        if (!q) continue;
        // Seen with the zones open when it comes, before its own goal opens more.
        for (const std::string& f : StoryGiverFaults(map, *q, c.openZone, sight)) c.Fault(q->Id, f);
        for (const std::string& f : StoryTargetFaults(map, *q, c.openZone)) c.Fault(q->Id, f);
        for (const std::string& f : StoryButtonFaults(map, *q, sight)) c.Fault(q->Id, f);
        for (const std::string& f : StoryStoreRoomFaults(map, *q, sight)) c.Fault(q->Id, f);
        for (const std::string& f : StorySwampEdgeFaults(map, *q, sight)) c.Fault(q->Id, f);
        StoryCheckGoal(c, *q);
        // Every quest but those the start offers or runs comes after the tutorial.
        const bool offeredAtStart = q->IsOffered || q->IsStarted;
        StoryCheckNeedsAction(c, *q, q->IsActive || offeredAtStart, offeredAtStart ? nullptr : &tutorial);
        c.population += q->PopulationReward;
    }
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i) {
        CQuest* q = map.QuestLog.Quests[i];
        if (q && std::find(path.begin(), path.end(), q->Id) == path.end() && StoryWokenAtStart(map, *q))
            StoryCheckNeedsAction(c, *q, true, &tutorial);
    }
    return faults;
}

bool LoadStoryWorld(const std::string& runDir) {
    if (!g_pScene || !g_pMap) return false;
    g_pMap->Reset();
    for (const bool state : {false, true}) {
        const std::string path = runDir + (state ? "/data/start_save.dat" : "/data/description.dat");
        const int32_t handle = g_pScene->OpenFile(path.c_str(), 1, 0);
        if (handle <= 0) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            ForgetStoryWorld();
            return false;
        }
        if (!state) {
            LoadDescriptions(*g_pMap, handle);
            // The cells' trees are read without their pictures.
            for (int32_t k = 0; k < WorldTreeKinds().TreeDescs.count; ++k)
                if (CTreeDesc* tree = WorldTreeKinds().TreeDescs[k]) tree->StandingPicture = tree->FellingPicture = -1;
        } else {
            // The cells' size comes from the map's ini, as the game reads it before any save: the
            // buildings' places in pixels follow from it.
            g_pMap->Grid.SetUpGrid((runDir + "/data/map.ini").c_str());
            g_pMap->LoadState(handle);
        }
        g_pScene->CloseFile(handle);
    }
    return true;
}

void ForgetStoryWorld() {
    if (!g_pMap || !g_pScene) return;
    g_pMap->Clear();
    g_pMap->Reset();
    g_pScene->Clear();
    g_pScene->ClearProgressScreens();
}

}  // namespace story
