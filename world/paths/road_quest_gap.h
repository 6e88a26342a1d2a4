#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/value_types.h"

class CMap;
class CQuest;

// What a road quest still lacks: the fewest new road pieces that join the city hall's plot to the
// quest's cell across the cells' edges, as the link test walks. Every road of the kind already on
// the map counts as laid wherever it lies (joined to the hall, touching the quest's cell or
// between them), and so does a piece of the kind put down and still waiting for its builders; a
// new piece goes only where the placement test takes one.
struct RoadQuestGap {
    // The pieces still to put down (0 when none is missing); -1 without a hall or a free way.
    int32_t missing = -1;
    // The cells of those pieces, from the hall's side to the quest's cell.
    std::vector<Point2i> cells;
    // Pieces on the way that are put down and still wait for their builders.
    int32_t waiting = 0;
};

// The gap for a road of the kind (stone: a stone road; else any road) to the cell. Of the ways with
// the fewest pieces it is the one whose new pieces bend least; once shown, a way stays while each of
// its cells still takes a piece, so that a piece laid on it takes away its own cell and nothing
// else moves: a shorter way opening elsewhere leaves it; a block on it, or a piece put down off it
// on a shorter way, moves it. The answer is kept and found again only when something it reads has
// changed (the quest's cell and kind, the hall, the open zones, and any cell's ground, trees, roads
// or buildings).
RoadQuestGap FindRoadQuestGap(CMap& map, bool stone, int32_t col, int32_t row);

// While one stands, the map is taken to stand still: the frame's drawing asks for the gap from the
// map view, the quest's count and the pointers, and what it reads is looked over once.
class RoadQuestGapFrame {
public:
    RoadQuestGapFrame();
    ~RoadQuestGapFrame();
    RoadQuestGapFrame(const RoadQuestGapFrame&) = delete;
    RoadQuestGapFrame& operator=(const RoadQuestGapFrame&) = delete;
};

// The road quest that runs (started, not yet linked), with its cell and kind; null when none does.
CQuest* RunningRoadQuest(CMap& map, int32_t* col, int32_t* row, bool* stone);
