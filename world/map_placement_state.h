#pragma once
#include <cstdint>

class CEffect;

// Placement: the ghost building or road under the pointer, the building carried elsewhere, the
// road's first cell, and the result of the placement test; the dust the carried building trails.
struct MapPlacement {
    int32_t PreviewDrawn = 0;
    int32_t MovedBuildingId = -1;
    int32_t RoadStartCol = -1;
    int32_t RoadStartRow = -1;
    int32_t PlacementDesc = -1;
    int32_t PlacementCol = -1;
    int32_t PlacementRow = -1;
    int32_t PlacementWidth = 0;
    int32_t PlacementHeight = 0;
    int32_t PlacementResult = 0;
    // The pointer lies off the map (over the HUD): the ghost stays on the cell it last pointed at
    // and no words about that cell stand at the pointer.
    int32_t PointerOffMap = 0;
    // The cell a click has just put a piece on, with the tool still in hand and the pointer not yet
    // moved off it: the ghost there is refused (the piece stands there now), and no words say so.
    int32_t LaidCol = -1;
    int32_t LaidRow = -1;
    CEffect* PlacementEffect = nullptr;
};
