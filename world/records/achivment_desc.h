#pragma once
#include <cstdint>

// An achievement: a watched counter and whether it is met.
class CAchivmentDesc {
public:
    CAchivmentDesc() = default;
    virtual ~CAchivmentDesc() = default;

    int32_t Id = 0;
    int32_t InitiallyActive = 0;
    int32_t IsMet = 0;
    int32_t IsActive = 0;
};
