/*
 * Searches the adapter's display modes for the closest one of the requested shape, format by
 * format in order of preference. It needs the graphics system from the shared state and returns 0
 * without one.
 */
#include <cmath>
#include <iterator>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"

int32_t FindMode(int32_t* width, int32_t* height, int32_t* refreshRate, uint32_t* format) {
    host::GfxSystem* system = grState().system;
    if (!system || *height <= 0) return 0;
    const float aspect = static_cast<float>(*width) / static_cast<float>(*height);
    static const uint32_t kFormats[] = {d3d::kFmtX8R8G8B8, d3d::kFmtR8G8B8, d3d::kFmtR5G6B5, d3d::kFmtX1R5G5B5};
    const uint32_t count = system->GetAdapterModeCount();
    // A request for X8R8G8B8 may fall back through all four formats; any other starts at R5G6B5.
    for (size_t f = *format == d3d::kFmtX8R8G8B8 ? 0 : 2; f < std::size(kFormats); ++f) {
        bool found = false;
        host::GfxDisplayMode best;
        int64_t bestExcess = 0;
        for (uint32_t i = 0; i < count; ++i) {
            host::GfxDisplayMode m;
            if (system->EnumAdapterModes(i, &m) != d3d::kOk || m.format != kFormats[f]) continue;
            const int64_t excess = int64_t(m.height) - *height;
            // The width must match exactly after rounding: for 1024 x 768, 1280 x 960 fits with an
            // excess of 192, but 1920 x 1080 fails because 1440 is expected.
            if (excess < 0 || int64_t(m.width) != int64_t(std::nearbyint(float(m.height) * aspect))) continue;
            if (!found || excess < bestExcess || (excess == bestExcess && m.refreshRate > best.refreshRate)) {
                best = m;
                bestExcess = excess;
                found = true;
            }
        }
        if (!found) continue;
        *width = int32_t(best.width);
        *height = int32_t(best.height);
        *format = best.format;
        // The caller's rate acts as a ceiling and is lowered, not raised.
        if (int32_t(best.refreshRate) < *refreshRate) *refreshRate = int32_t(best.refreshRate);
        return 1;
    }
    return 0;
}
