#pragma once
#include <cstdint>

// The two research slots: the time left and the science researched (-1: none).
struct MapResearch {
    float ResearchTimer = 0.0f;
    int32_t ResearchScienceId = -1;
    float ResearchTimer2 = 0.0f;
    int32_t ResearchScienceId2 = -1;
};
