#pragma once
#include <cstdint>

struct MapGrid;

// The black swamp's quest: its goal counts once no cell of the swamp (columns 2..6, rows 37..50,
// but for the firm cell (6, 37)) is swamp any more.
inline constexpr int32_t kSwampQuestId = 110;
// The swamp cells of that area still wet; the quest is done at 0.
int32_t SwampQuestWetCells(const MapGrid& grid);
