#pragma once
#include "tests/engine/graphics/golden_image.h"

namespace golden {

// The device's back buffer as an RGB picture (16- and 32-bit targets).
Image BackBuffer();

}  // namespace golden
