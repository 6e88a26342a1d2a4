#pragma once
#include <cstdint>

#include "world/records/hit_test_desc.h"

class CTree;

// The fading highlight and name label of a hovered or selected map object.
class CMapHighSelObjectDesc {
public:
    CMapHighSelObjectDesc() = default;
    // Releases the entry's object reference; nothing is freed.
    virtual ~CMapHighSelObjectDesc() { object.object = nullptr; }

    virtual void Draw(float alpha);
    virtual void Update(float dt);
    // The tree of a kind-6 entry, found again by its cell and sub-cell (the tree the entry was
    // made from may have been deleted since); the entry's pointer follows. Null when gone.
    CTree* FindTree();

    int32_t finished = 0;
    int32_t selected = 0;  // the object was clicked
    int32_t hovered = 0;
    float strength = 0.0f;
    float hoverTime = 0.0f;
    int32_t anchorX = -1, anchorY = -1;
    CHitTestDesc object;
};
