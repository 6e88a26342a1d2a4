#include <cmath>

#include "engine/sound/sound.h"

// Volumes follow a loudness curve: 255 steps, each a little louder than the last.
int32_t sndVolumeToDS(float volume) {
    // Out-of-range volumes (a negative script value) are taken at the nearest end.
    double v = volume;
    if (!(v > 0.0)) v = 0.0;
    if (v > 1.0) v = 1.0;
    const double n = std::nearbyint(255.0 * v);
    return static_cast<int32_t>(std::nearbyint(10000.0 * std::log10(9.0 * std::log2(n + 1.0) / 8.0 + 1.0))) - 10000;
}

float sndVolumeFromDS(int32_t value) {
    const double y = std::pow(10.0, (static_cast<double>(value) + 10000.0) / 10000.0) - 1.0;
    const double n = std::nearbyint(std::pow(2.0, 8.0 * y / 9.0) - 1.0);
    return static_cast<float>(n / 255.0);
}

int32_t sndPanToDS(float pan) {
    double p = std::isnan(pan) ? 0.0 : pan;
    if (p < -1.0) p = -1.0;
    if (p > 1.0) p = 1.0;
    if (p == 0.0) return 0;
    const int32_t side = sndVolumeToDS(static_cast<float>(1.0 - std::fabs(p)));
    return p > 0.0 ? -side : side;
}

float sndPanFromDS(int32_t value) {
    if (value == 0) return 0.0f;
    const int32_t magnitude = value < 0 ? -value : value;
    const float side = 1.0f - sndVolumeFromDS(-magnitude);
    return value > 0 ? side : -side;
}
