#pragma once
#include "tests/engine/graphics/golden_image.h"

namespace golden {

// The device's back buffer as an RGB picture (16-bit targets widened), for golden comparisons.
Image ReadBackBuffer();

}  // namespace golden
