#pragma once
#include <cstdint>

#include "tools/datagen/canvas.h"

namespace datagen {

// The research sign's dial, side x side: the wooden dial with its parchment face, or (full) the gold
// ring the countdown uncovers over it.
Canvas ResearchDial(int32_t side, bool full);
// The open book in the dial, `frames` pictures of side x side stacked, its page turning from right to
// left; the glow form is the soft light drawn over it.
Canvas ResearchBook(int32_t side, int32_t frames, bool glow);

}  // namespace datagen
