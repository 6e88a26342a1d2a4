#pragma once
#include <cstdint>

#include "tools/datagen/canvas.h"

// The comics' pictures: each page's panel with the scene its caption tells, the sun that crosses
// the pages' skies, and the victory page's sheet and text scroll.
namespace datagen {

enum class ComicsScene : int32_t {
    NewSun,     // dawn over the lodges, builders at their hammers
    Strangers,  // smoke beyond the hills at dusk, spears on the ridge
    AtTheGate,  // the chieftain before the open gate, the tribe behind
    LastStone,  // the finished tower, the tribe cheering, the gods smiling from the clouds
    LostChild,  // a child running home to its family
};

// A w x h panel: a framed scene over a strip of parchment that the caption is written on.
// The scene leaves its sky (the panel's upper half) clear of tall shapes for the sun.
Canvas ComicsPanelPicture(ComicsScene scene, int32_t w, int32_t h);
// The sun in `frames` frames of side x side stacked top to bottom, its rays turning.
Canvas ComicsSunFrames(int32_t side, int32_t frames);
// The victory page's opaque sheet and the scroll its text is written on.
Canvas ComicsVictorySheet(int32_t w, int32_t h);
Canvas ComicsVictoryScroll(int32_t w, int32_t h);

}  // namespace datagen
