// The road quests' gap: a search over the cells from the city hall's plot to the quest's cell in
// which a cell that already carries the road (or a piece of it waiting for builders) costs nothing
// and a free cell costs the one piece it needs. Among the ways that need the fewest pieces it takes
// the one whose new pieces bend least, so that the cells shown run straight along the map's axes
// as a road to lay. The answer is kept until something it reads changes, and the way shown stays
// while every cell of it still takes a piece, unless a shorter way runs over a piece put down since.
#include "world/paths/road_quest_gap.h"

#include <algorithm>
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

// A cell that counts as laid: it carries the road, or a piece of it waits there for its builders.
bool GapHoldsRoad(CMap& map, const CMapEllement& cell, bool stone) {
    return GapCarriesRoad(cell, stone) || GapHoldsWaitingPiece(map, cell, stone);
}

// A key over everything the search read: the quest's cell and kind, the hall's plot, the open
// zones and, for each cell it looked at, its ground, zone, cut-off flag, trees, roads and what
// stands on it. A cell it never looked at cannot change its answer: the search would run again
// over the same cells to the same way.
uint64_t GapChangeKey(CMap& map, bool stone, int32_t col, int32_t row, int32_t desc,
                      const std::vector<int32_t>& cells) {
    uint64_t key = 1469598103934665603ull;
    const auto mix = [&key](int64_t v) {
        // Each word spread over all the bits first, so that changes in two words do not cancel.
        uint64_t x = static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull;
        x ^= x >> 31;
        key ^= x;
        key *= 1099511628211ull;
    };
    const CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    for (const int64_t v :
         {int64_t{stone}, int64_t{col}, int64_t{row}, int64_t{desc}, int64_t{map.Grid.MapWidth},
          int64_t{map.Grid.MapHeight}, int64_t{map.Grid.OpenZoneLevel}, static_cast<int64_t>(cells.size())})
        mix(v);
    if (hall)
        for (const int64_t v : {int64_t{hall->Id}, int64_t{hall->Col}, int64_t{hall->Row},
                                int64_t{hall->GetPlotWidth()}, int64_t{hall->GetPlotHeight()}})
            mix(v);
    else
        mix(-1);
    const int32_t w = std::max(map.Grid.MapWidth, 1);
    for (const int32_t k : cells) {
        const CMapEllement* cell = map.Grid.GetEllement(k % w, k / w);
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

// The cells that carry a road of the kind or hold a piece of it waiting for its builders, by their
// indexes in the grid's list, in order.
std::vector<int32_t> GapRoadCells(CMap& map, bool stone) {
    std::vector<int32_t> roads;
    const int32_t w = map.Grid.MapWidth, h = map.Grid.MapHeight;
    for (int32_t row = 0; row < h; ++row)
        for (int32_t col = 0; col < w; ++col)
            if (const CMapEllement* cell = map.Grid.GetEllement(col, row); cell && GapHoldsRoad(map, *cell, stone))
                roads.push_back(col + row * w);
    return roads;
}

// Whether the way runs over a road piece that was not among the roads then.
bool GapRunsOverNewPiece(CMap& map, bool stone, const std::vector<Point2i>& way, const std::vector<int32_t>& then) {
    const int32_t w = map.Grid.MapWidth;
    for (const Point2i p : way) {
        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
        if (cell && GapHoldsRoad(map, *cell, stone) && !std::binary_search(then.begin(), then.end(), p.x + p.y * w))
            return true;
    }
    return false;
}

// What a search found: the gap, the whole way behind it from the hall's plot to the quest's cell
// (neither of them on it) with the cells that carry the road, and the cells it looked at (their
// indexes in the grid's list).
struct GapFound {
    RoadQuestGap gap;
    std::vector<Point2i> way;
    std::vector<int32_t> looked;
};

// What a cell on a way is to the gap, as the map now stands.
GapCell GapCellKind(CMap& map, bool stone, Point2i p, int32_t desc) {
    const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
    if (!cell) return GapCell::Refused;
    if (GapHoldsRoad(map, *cell, stone)) return GapCell::Free;
    const MapPlacement free;
    return CanPlaceBuilding(map.BuildingReg, map.Grid, free, desc, p.x, p.y, 1, 1) == 1 ? GapCell::Piece
                                                                                        : GapCell::Refused;
}

// The gap along a way found before, as the map now stands; missing -1 when a cell of it now
// refuses a piece.
RoadQuestGap GapAlongWay(CMap& map, bool stone, const std::vector<Point2i>& way, int32_t desc) {
    RoadQuestGap gap;
    for (const Point2i p : way) {
        const GapCell kind = GapCellKind(map, stone, p, desc);
        if (kind == GapCell::Refused) return RoadQuestGap{};
        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
        if (kind == GapCell::Piece)
            gap.cells.push_back(p);
        else if (!GapCarriesRoad(*cell, stone))
            ++gap.waiting;
    }
    gap.missing = static_cast<int32_t>(gap.cells.size());
    return gap;
}

GapFound SearchRoadQuestGap(CMap& map, bool stone, int32_t col, int32_t row, int32_t desc) {
    GapFound found;
    RoadQuestGap& gap = found.gap;
    const int32_t w = map.Grid.MapWidth, h = map.Grid.MapHeight;
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    if (!hall || col < 0 || row < 0 || col >= w || row >= h || !map.Grid.GetEllement(col, row)) return found;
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
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k] != GapCell::Unknown) found.looked.push_back(static_cast<int32_t>(k));
    if (reached < 0) return found;
    // Back from the cell to the hall's plot, where the way starts.
    for (int64_t s = from[static_cast<size_t>(reached)]; s >= 0 && from[static_cast<size_t>(s)] >= 0;
         s = from[static_cast<size_t>(s)]) {
        const auto at = static_cast<int32_t>(s / kGapStates);
        const Point2i p(at % w, at / w);
        found.way.insert(found.way.begin(), p);
        const CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
        if (!cell || GapCarriesRoad(*cell, stone)) continue;
        if (GapHoldsWaitingPiece(map, *cell, stone))
            ++gap.waiting;
        else
            gap.cells.insert(gap.cells.begin(), p);
    }
    gap.missing = static_cast<int32_t>(gap.cells.size());
    return found;
}

// The answer kept between asks: the key it was found under, the way shown, and the frames open.
struct GapMemo {
    const CMap* map = nullptr;
    uint64_t key = 0;
    bool stone = false;
    int32_t col = -1, row = -1;
    int32_t hallId = -1, hallCol = -1, hallRow = -1;
    RoadQuestGap gap;
    std::vector<Point2i> way;
    // The cells the answer rests on: those the search looked at and those of the way shown.
    std::vector<int32_t> looked;
    // The cells carrying the road or holding a waiting piece of it when the way was last found.
    std::vector<int32_t> roads;
    int32_t framesOpen = 0;
    bool keyedInFrame = false;
};

GapMemo& Memo() {
    thread_local GapMemo memo;
    return memo;
}

}  // namespace

RoadQuestGapFrame::RoadQuestGapFrame() {
    if (Memo().framesOpen++ == 0) Memo().keyedInFrame = false;
}

RoadQuestGapFrame::~RoadQuestGapFrame() { --Memo().framesOpen; }

RoadQuestGap FindRoadQuestGap(CMap& map, bool stone, int32_t col, int32_t row) {
    GapMemo& memo = Memo();
    const bool sameQuest = memo.map == &map && memo.stone == stone && memo.col == col && memo.row == row;
    // In a frame's drawing the map stands still: the key worked out once serves every ask.
    if (memo.framesOpen > 0 && memo.keyedInFrame && sameQuest) return memo.gap;
    const int32_t desc =
        map.BuildingReg.FindBuildingDescByType(Code(stone ? BuildingType::StoneRoad : BuildingType::WoodRoad));
    if (memo.framesOpen > 0) memo.keyedInFrame = true;
    if (sameQuest && memo.key == GapChangeKey(map, stone, col, row, desc, memo.looked)) return memo.gap;
    GapFound found = SearchRoadQuestGap(map, stone, col, row, desc);
    // The way shown stays while each of its cells still takes a piece: a piece laid on it takes
    // its one cell away, and the rest of the way does not move elsewhere. A shorter way that opens
    // meanwhile (trees felled, the fog lifted, a building pulled down) leaves it where it is; only
    // a block on it, or a shorter way running over a piece put down since, moves it.
    const CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    if (sameQuest && hall && !memo.way.empty() && found.gap.missing >= 0 && memo.hallId == hall->Id &&
        memo.hallCol == hall->Col && memo.hallRow == hall->Row) {
        const RoadQuestGap along = GapAlongWay(map, stone, memo.way, desc);
        if (along.missing == found.gap.missing ||
            (along.missing >= 0 && !GapRunsOverNewPiece(map, stone, found.way, memo.roads))) {
            found.gap = along;
            found.way = memo.way;
        }
    }
    // The kept way's cells count with those the search looked at.
    const int32_t w = map.Grid.MapWidth;
    for (const Point2i p : found.way) found.looked.push_back(p.x + p.y * w);
    std::sort(found.looked.begin(), found.looked.end());
    found.looked.erase(std::unique(found.looked.begin(), found.looked.end()), found.looked.end());
    memo.map = &map;
    memo.roads = GapRoadCells(map, stone);
    memo.key = GapChangeKey(map, stone, col, row, desc, found.looked);
    memo.looked = std::move(found.looked);
    memo.stone = stone;
    memo.col = col;
    memo.row = row;
    memo.hallId = hall ? hall->Id : -1;
    memo.hallCol = hall ? hall->Col : -1;
    memo.hallRow = hall ? hall->Row : -1;
    memo.gap = std::move(found.gap);
    memo.way = std::move(found.way);
    return memo.gap;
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
