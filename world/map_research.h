#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CScience;

// The sciences, in insertion order with an index of positions in ascending id order, and the two
// research slots: the time left and the science researched (-1: none).
struct MapResearch {
    float ResearchTimer = 0.0f;
    int32_t ResearchScienceId = -1;
    float ResearchTimer2 = 0.0f;
    int32_t ResearchScienceId2 = -1;
    TArray<CScience*> Sciences;
    TArray<int32_t> ScienceIndex;

    // The registry by id (map_registries.cpp); a removed science is deleted.
    void AddScience(CScience* science);
    CScience* FindScience(int32_t id);
    void RemoveScience(int32_t id);
    // The id of the cheapest science neither researched nor in a running slot; -1 when none
    // (map_research.cpp).
    int32_t FindCheapestScience();
    // Each science's dependents: the sciences 0 to 45 that list it among their prerequisites
    // (map_research.cpp).
    void BuildScienceGraph();
    // The sciences 2, 1, 3, 4 and 26, each when it exists, fully researched (map_research.cpp).
    void GrantStartSciences();
};
