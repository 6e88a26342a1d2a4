// The road quests' gap: a search over the cells from the city hall's plot to the quest's cell in
// which a cell that already carries the road (or a piece of it waiting for builders) costs nothing
// and a free cell costs the one piece it needs.
#include "world/paths/road_quest_gap.h"

#include <cstddef>
#include <deque>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/map_placement_state.h"
#include "world/paths/map_passability.h"
#include "world/records/quest.h"

namespace {

// A cell whose road carries the link: any road for the wooden road, a stone one for stone.
bool GapCarriesRoad(const CMapEllement& cell, bool stone) { return cell.RoadStone || (!stone && cell.RoadWood); }

// A piece of the kind put down on the cell, which its builders have yet to lay into the ground.
bool GapHoldsWaitingPiece(CMap& map, const CMapEllement& cell, bool stone) {
    const CBuilding* piece = map.BuildingReg.FindBuilding(cell.BuildingId);
    if (!piece || piece->PendingRemoval) return false;
    const int32_t type = piece->GetType();
    return type == Code(BuildingType::StoneRoad) || (!stone && type == Code(BuildingType::WoodRoad));
}

}  // namespace

RoadQuestGap FindRoadQuestGap(CMap& map, bool stone, int32_t col, int32_t row) {
    RoadQuestGap gap;
    const int32_t w = map.Grid.MapWidth, h = map.Grid.MapHeight;
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    if (!hall || col < 0 || row < 0 || col >= w || row >= h || !map.Grid.GetEllement(col, row)) return gap;
    const int32_t desc =
        map.BuildingReg.FindBuildingDescByType(Code(stone ? BuildingType::StoneRoad : BuildingType::WoodRoad));
    // The test of a piece on its own: nothing carried, no road taken up.
    const MapPlacement free;
    const auto index = [w](Point2i p) { return static_cast<size_t>(p.x + p.y * w); };
    std::vector<int32_t> cost(static_cast<size_t>(w * h), -1), from(static_cast<size_t>(w * h), -1);
    std::deque<Point2i> open;
    for (int32_t i = 0; i < hall->GetPlotWidth(); ++i)
        for (int32_t j = 0; j < hall->GetPlotHeight(); ++j) {
            const Point2i p = map.Grid.OffsetCell(hall->Col, hall->Row, i, j);
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h || cost[index(p)] == 0) continue;
            cost[index(p)] = 0;
            open.push_back(p);
        }
    const Point2i goal(col, row);
    while (!open.empty()) {
        const Point2i at = open.front();
        open.pop_front();
        if (at.x == goal.x && at.y == goal.y) break;
        for (const Point2i n : map.Grid.EdgeNeighbours(at.x, at.y)) {
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
            const CMapEllement* cell = map.Grid.GetEllement(n.x, n.y);
            if (!cell) continue;
            int32_t step = 0;
            if ((n.x == goal.x && n.y == goal.y) || GapCarriesRoad(*cell, stone) ||
                GapHoldsWaitingPiece(map, *cell, stone))
                step = 0;
            else if (CanPlaceBuilding(map.BuildingReg, map.Grid, free, desc, n.x, n.y, 1, 1) == 1)
                step = 1;
            else
                continue;
            const int32_t c = cost[index(at)] + step;
            if (cost[index(n)] >= 0 && cost[index(n)] <= c) continue;
            cost[index(n)] = c;
            from[index(n)] = static_cast<int32_t>(index(at));
            if (step == 0)
                open.push_front(n);
            else
                open.push_back(n);
        }
    }
    if (cost[index(goal)] < 0) return gap;
    // Back from the cell to the hall's plot, where the way starts.
    for (int32_t at = from[index(goal)]; at >= 0 && from[static_cast<size_t>(at)] >= 0;
         at = from[static_cast<size_t>(at)]) {
        const Point2i p(at % w, at / w);
        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
        if (!cell || GapCarriesRoad(*cell, stone)) continue;
        if (GapHoldsWaitingPiece(map, *cell, stone))
            ++gap.waiting;
        else
            gap.cells.insert(gap.cells.begin(), p);
    }
    gap.missing = static_cast<int32_t>(gap.cells.size());
    return gap;
}

CQuest* RunningRoadQuest(CMap& map, int32_t* col, int32_t* row, bool* stone) {
    for (int32_t k = 0; k < map.QuestLog.Quests.count; ++k) {
        CQuest* quest = map.QuestLog.Quests[k];
        if (quest && quest->IsActive && quest->IsStarted && quest->Progress <= 0 &&
            RoadQuestTarget(quest->Id, col, row, stone))
            return quest;
    }
    return nullptr;
}
