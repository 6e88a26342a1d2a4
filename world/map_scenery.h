#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMapBird;
class CWaterCaustic;
class CWaterWave;
class CCloud;

// What lives over the map without acting on it: the birds, the water's glints and waves, the
// cloud layer over closed cells, and the fade of the map's opened south-west edge.
struct MapScenery {
    float BirdTimer = 0.0f;
    TArray<CMapBird*> Birds;
    CWaterCaustic* WaterCaustic = nullptr;
    TArray<CWaterWave*> WaterWaves;
    CCloud* CloudLayer = nullptr;
    int32_t MapEdgesOpened = 0;
    float MapEdgesFade = 0.0f;

    // A flock of birds (sometimes one) enters from a side of the screen (map_scenery.cpp).
    void SpawnBirds();
};
