#pragma once
#include <cstdint>

class CMap;

// The cells the frame looks at: the first column and row (one before the cell at the screen's
// top-left corner) and how many columns and rows; a cell width or half height below 1 counts as 1.
struct ViewWindow {
    int32_t col0 = 0, row0 = 0, cols = 0, rows = 0;
};
ViewWindow ViewVisibleWindow(const CMap& map);

// The layers of the map view's frame (CMap::Draw), each in screen coordinates shifted by the
// camera; alpha is the world's drawing alpha.

// The scrolling sea strips, the caustics, the map picture, the waves and the opened bridge.
void ViewDrawBackgrounds(CMap& map, float alpha);
// The ship at the port, or sailing out while its timer runs.
void ViewDrawShip(CMap& map, float alpha);
// How far along its way out the ship is for the timer left (0 at the port, 1 at the far end).
float ViewShipProgress(float shipTimer);
// The darkening and the flash of the running lightnings, then each lightning.
void ViewDrawLightning(CMap& map, float alpha);
// The journal's quest icons, then the finished quests still fading out.
void ViewDrawQuests(CMap& map, float alpha);
// While a road quest runs, the cells of its missing road pieces and its own cell glow on the
// ground (road_quest_marks.cpp).
void ViewDrawRoadQuestGap(CMap& map, float alpha);

// Loads the pictures under the map view (the sea, the map picture, the bridge, the ship), so that
// the first drawing of the map does not stall on them (map_view_layers.cpp).
void PreloadViewLayers();
// The same in parts of a few milliseconds each, for a loader that draws between them: part
// 0, 1, 2, ... in turn; the share of the work done after it, 1 once all is loaded.
float PreloadViewLayersPart(int32_t part);
