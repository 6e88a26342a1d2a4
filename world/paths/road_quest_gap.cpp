// The road quests' gap: a search over the cells from the city hall's plot to the quest's cell in
// which a cell that already carries the road (or a piece of it waiting for builders) costs nothing
// and a free cell costs the one piece it needs. Among the ways that need the fewest pieces it takes
// the one whose new pieces bend least, so that the cells shown run straight along the map's axes
// as a road to lay. The answer is kept until something it reads changes.
#include "world/paths/road_quest_gap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/map_placement_state.h"
#include "world/paths/map_passability.h"
#include "world/records/quest.h"

namespace {

// A way's cost: the pieces it needs first, then the bends between its new pieces.
constexpr int64_t kGapPieceCost = int64_t{1} << 32;
// The four directions of a step across an edge, and none for a start cell on the hall's plot.
constexpr int32_t kGapDirections = 4, kGapNoDirection = 4, kGapStates = 5;
// What a cell is to the search, worked out when it is first reached.
enum class GapCell : int8_t { Unknown, Free, Piece, Refused };

// A cell whose road carries the link: any road for the wooden road, a stone one for stone.
bool GapCarriesRoad(const CMapEllement& cell, bool stone) { return cell.RoadStone || (!stone && cell.RoadWood); }

// A piece of the kind put down on the cell, which its builders have yet to lay into the ground.
bool GapHoldsWaitingPiece(CMap& map, const CMapEllement& cell, bool stone) {
    const CBuilding* piece = map.BuildingReg.FindBuilding(cell.BuildingId);
    if (!piece || piece->PendingRemoval) return false;
    const int32_t type = piece->GetType();
    return type == Code(BuildingType::StoneRoad) || (!stone && type == Code(BuildingType::WoodRoad));
}

// A key over everything the gap reads: the quest's cell and kind, the hall's plot, the open zones
// and, cell by cell, its ground, zone, cut-off flag, trees, roads and what stands on it.
uint64_t GapChangeKey(CMap& map, bool stone, int32_t col, int32_t row, int32_t desc) {
    uint64_t key = 1469598103934665603ull;
    const auto mix = [&key](int64_t v) {
        // Each word spread over all the bits first, so that changes in two words do not cancel.
        uint64_t x = static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull;
        x ^= x >> 31;
        key ^= x;
        key *= 1099511628211ull;
    };
    const CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    for (const int64_t v : {int64_t{stone}, int64_t{col}, int64_t{row}, int64_t{desc}, int64_t{map.Grid.MapWidth},
                            int64_t{map.Grid.MapHeight}, int64_t{map.Grid.OpenZoneLevel}})
        mix(v);
    if (hall)
        for (const int64_t v : {int64_t{hall->Id}, int64_t{hall->Col}, int64_t{hall->Row},
                                int64_t{hall->GetPlotWidth()}, int64_t{hall->GetPlotHeight()}})
            mix(v);
    else
        mix(-1);
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        const CMapEllement* cell = map.Grid.Cells[k];
        if (!cell) {
            mix(-2);
            continue;
        }
        mix((int64_t{cell->ZoneTag} << 40) ^ (int64_t{static_cast<int32_t>(cell->TerrainType)} << 24) ^
            (int64_t{cell->Blocked != 0} << 3) ^ (int64_t{cell->TreeCells.count > 0} << 2) ^
            (int64_t{cell->RoadWood != 0} << 1) ^ int64_t{cell->RoadStone != 0});
        mix(cell->BuildingId);
        if (const CBuilding* b = cell->BuildingId >= 0 ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr)
            mix((int64_t{b->GetType()} << 1) ^ int64_t{b->PendingRemoval != 0});
    }
    return key;
}

RoadQuestGap SearchRoadQuestGap(CMap& map, bool stone, int32_t col, int32_t row, int32_t desc) {
    RoadQuestGap gap;
    const int32_t w = map.Grid.MapWidth, h = map.Grid.MapHeight;
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    if (!hall || col < 0 || row < 0 || col >= w || row >= h || !map.Grid.GetEllement(col, row)) return gap;
    // The test of a piece on its own: nothing carried, no road taken up.
    const MapPlacement free;
    const Point2i goal(col, row);
    const auto index = [w](Point2i p) { return static_cast<size_t>(p.x + p.y * w); };
    std::vector<GapCell> kinds(static_cast<size_t>(w * h), GapCell::Unknown);
    const auto kindOf = [&](Point2i p) {
        GapCell& kind = kinds[index(p)];
        if (kind != GapCell::Unknown) return kind;
        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
        if (!cell)
            kind = GapCell::Refused;
        else if ((p.x == goal.x && p.y == goal.y) || GapCarriesRoad(*cell, stone) ||
                 GapHoldsWaitingPiece(map, *cell, stone))
            kind = GapCell::Free;
        else if (CanPlaceBuilding(map.BuildingReg, map.Grid, free, desc, p.x, p.y, 1, 1) == 1)
            kind = GapCell::Piece;
        else
            kind = GapCell::Refused;
        return kind;
    };
    // A state is a cell and the direction of the step into it.
    const size_t states = static_cast<size_t>(w * h) * kGapStates;
    std::vector<int64_t> cost(states, -1);
    std::vector<int64_t> from(states, -1);
    using Entry = std::pair<int64_t, int64_t>;  // cost, state
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int32_t i = 0; i < hall->GetPlotWidth(); ++i)
        for (int32_t j = 0; j < hall->GetPlotHeight(); ++j) {
            const Point2i p = map.Grid.OffsetCell(hall->Col, hall->Row, i, j);
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
            const auto s = static_cast<int64_t>(index(p) * kGapStates + kGapNoDirection);
            if (cost[static_cast<size_t>(s)] == 0) continue;
            cost[static_cast<size_t>(s)] = 0;
            open.emplace(0, s);
        }
    int64_t reached = -1;
    while (!open.empty()) {
        const auto [c, s] = open.top();
        open.pop();
        if (c != cost[static_cast<size_t>(s)]) continue;
        const auto cellIndex = static_cast<int32_t>(s / kGapStates);
        const auto dir = static_cast<int32_t>(s % kGapStates);
        const Point2i at(cellIndex % w, cellIndex / w);
        if (at.x == goal.x && at.y == goal.y) {
            reached = s;
            break;
        }
        // A bend counts where a run of new pieces changes direction.
        const bool inRun = dir != kGapNoDirection && kindOf(at) == GapCell::Piece;
        const std::array<Point2i, 4> next = map.Grid.EdgeNeighbours(at.x, at.y);
        for (int32_t d = 0; d < kGapDirections; ++d) {
            const Point2i n = next[static_cast<size_t>(d)];
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
            const GapCell kind = kindOf(n);
            if (kind == GapCell::Refused) continue;
            const int64_t step = (kind == GapCell::Piece ? kGapPieceCost : 0) + (inRun && d != dir ? 1 : 0);
            const auto ns = static_cast<size_t>(index(n) * kGapStates + static_cast<size_t>(d));
            if (cost[ns] >= 0 && cost[ns] <= c + step) continue;
            cost[ns] = c + step;
            from[ns] = s;
            open.emplace(c + step, static_cast<int64_t>(ns));
        }
    }
    if (reached < 0) return gap;
    // Back from the cell to the hall's plot, where the way starts.
    for (int64_t s = from[static_cast<size_t>(reached)]; s >= 0 && from[static_cast<size_t>(s)] >= 0;
         s = from[static_cast<size_t>(s)]) {
        const auto at = static_cast<int32_t>(s / kGapStates);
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

}  // namespace

RoadQuestGap FindRoadQuestGap(CMap& map, bool stone, int32_t col, int32_t row) {
    const int32_t desc =
        map.BuildingReg.FindBuildingDescByType(Code(stone ? BuildingType::StoneRoad : BuildingType::WoodRoad));
    // The map, the quest's marks, its icon's count and the edge pointers each ask every frame; the
    // search runs again only when the key over what it reads has changed.
    thread_local struct {
        const CMap* map = nullptr;
        uint64_t key = 0;
        RoadQuestGap gap;
    } kept;
    const uint64_t key = GapChangeKey(map, stone, col, row, desc);
    if (kept.map != &map || kept.key != key) {
        kept.gap = SearchRoadQuestGap(map, stone, col, row, desc);
        kept.map = &map;
        kept.key = key;
    }
    return kept.gap;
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
