#pragma once
#include <cstdint>

#include "world/records/hit_test_desc.h"

// The fading highlight and name label of a hovered or selected map object.
class CMapHighSelObjectDesc {
public:
    CMapHighSelObjectDesc() = default;
    virtual ~CMapHighSelObjectDesc() = default;

    virtual void Update(float dt);

    int32_t finished = 0;
    int32_t selected = 0;  // the object was clicked
    int32_t hovered = 0;
    float strength = 0.0f;
    float hoverTime = 0.0f;
    int32_t anchorX = -1, anchorY = -1;
    CHitTestDesc object;
};
