#pragma once
#include <cstdint>

#include "tools/datagen/canvas.h"

namespace datagen {

// A science's round badge: a parchment disc in a gold ring with the pictogram of what the science
// opens (an unknown id shows a flask).
Canvas ScienceBadge(int32_t scienceId, int32_t size);
// The badge of a found object: the relic in a gold ring.
Canvas FoundObjectBadge(int32_t size);
// The two sights on the map a click tells about: an old stone well and a weathered statue.
Canvas OldWellPicture(int32_t size);
Canvas WeatheredStatuePicture(int32_t size);

}  // namespace datagen
