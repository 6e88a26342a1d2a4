#pragma once
#include <cstdint>

struct MapGrid;

// The black swamp: columns kSwampFirstCol..kSwampLastCol and rows kSwampFirstRow..kSwampLastRow, but
// for the firm cell at its north-east corner (kSwampLastCol, kSwampFirstRow).
inline constexpr int32_t kSwampFirstCol = 2, kSwampLastCol = 6, kSwampFirstRow = 37, kSwampLastRow = 50;
constexpr bool InSwampQuestArea(int32_t col, int32_t row) {
    return col >= kSwampFirstCol && col <= kSwampLastCol && row >= kSwampFirstRow && row <= kSwampLastRow &&
           !(col == kSwampLastCol && row == kSwampFirstRow);
}
// The black swamp's quest: its goal counts once no cell of the swamp is swamp any more.
inline constexpr int32_t kSwampQuestId = 110;
// The swamp cells still wet; the quest is done at 0.
int32_t SwampQuestWetCells(const MapGrid& grid);
