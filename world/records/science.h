#pragma once
#include <cstdint>

// A science of the research tree; researched once Progress reaches PointsCost.
class CScience {
public:
    CScience() = default;
    virtual ~CScience() = default;

    int32_t Id = -1;
    int32_t PointsCost = 100;
    int32_t Progress = 0;
    int32_t IconId = -1;       // scene texture of the science's picture
    int32_t TitleTextId = -1;  // scene text of its name
};
