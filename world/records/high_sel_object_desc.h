#pragma once
#include <cstdint>

#include "world/records/hit_test_desc.h"

class CTree;

// The label frame of a highlight for a text of that width and height in the bold tips font: the
// text at its own size (shrunk only past the widest a label may be), the frame fitted to it with
// room for a close button of that width at the right (0 for none).
struct HighlightPanel {
    float scale = 1.0f;
    int32_t width = 0, height = 0, line = 0;
};
HighlightPanel MeasureHighlightPanel(float textWidth, float textHeight, int32_t closeWidth);

// The fading highlight and name label of a hovered or selected map object.
class CMapHighSelObjectDesc {
public:
    CMapHighSelObjectDesc() = default;
    // Releases the entry's object reference; nothing is freed.
    virtual ~CMapHighSelObjectDesc() { object.object = nullptr; }

    // The name label in a hint panel over the object, with the close button while selected.
    virtual void Draw(float alpha);
    // Selection keeps the label; a hover shows it after a second of rest, fading in over half a
    // second; without either it fades out over a third of a second and the highlight finishes.
    virtual void Update(float dt);
    // The scene text naming the object: a tree or stump, a map object, or the terrain of a cell;
    // -1 when it has none.
    int32_t GetNameText();
    // The tree of a kind-6 entry, found again by its cell and sub-cell (the tree the entry was
    // made from may have been deleted since); the entry's pointer follows. Null when gone.
    CTree* FindTree();

    int32_t finished = 0;
    int32_t selected = 0;  // the object was clicked
    int32_t hovered = 0;
    float strength = 0.0f;
    float hoverTime = 0.0f;
    int32_t anchorX = -1, anchorY = -1;  // map point the label hangs from; -1, -1 none
    // The inner rectangle of the label panel while selected, for the clicks on it.
    int32_t panelInnerWidth = 0, panelInnerHeight = 0, panelInnerX = 0, panelInnerY = 0;
    CHitTestDesc object;
};
