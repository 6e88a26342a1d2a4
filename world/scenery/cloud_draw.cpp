// The cloud layer on screen: the visible points coloured by their cover and the drifting noise,
// drawn as triangle strips along each row under the camera's translation, leaving out clear quads.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/scenery/cloud.h"

namespace {
constexpr uint32_t kCloudClear = 0x00FFFFFFu;
}  // namespace

void CCloud::BuildStrips() {
    stripVertices.Clear();
    stripColours.Clear();
    for (int32_t j = 0; j + 1 < ny; ++j)
        for (int32_t i = 0; i < nx; ++i)
            for (int32_t below = 0; below < 2; ++below) {
                const CCloudPoint* p = PointAt(i, j + below);
                stripVertices.Add(p ? p->x : 0.0f);
                stripVertices.Add(p ? p->y : 0.0f);
                stripColours.Add(kCloudClear);
            }
}

void CCloud::GetVisibleRange() {
    MakeStages();
    for (int32_t i = firstCol; i <= lastCol; ++i)
        for (int32_t j = firstRow; j <= lastRow; ++j) {
            CCloudPoint* p = PointAt(i, j);
            if (!p) continue;
            uint32_t colour = kCloudClear;
            if (p->cover > 0.0f || p->target > 0.0f) {
                ColorARGB c;
                p->GetColour(&c, NoiseDensity(i, j));
                colour = c.Value();
            }
            const int32_t own = 2 * (i + j * nx), above = 2 * (i + (j - 1) * nx) + 1;
            if (j + 1 < ny && own < stripColours.count) stripColours[own] = colour;
            if (j > 0 && above < stripColours.count) stripColours[above] = colour;
        }
}

void CCloud::Draw(float) {
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f) || nx <= 0 || ny <= 0) return;
    const float cameraX = g_pMap ? WorldCamera().CameraX : 0.0f, cameraY = g_pMap ? WorldCamera().CameraY : 0.0f;
    const float width = static_cast<float>(ScreenScaleWidth()), height = static_cast<float>(ScreenScaleHeight());
    firstCol = std::max(static_cast<int32_t>(-cameraX / tileWidth), 0);
    lastCol = std::min(firstCol + static_cast<int32_t>(std::ceil(width / tileWidth)) + 1, nx - 1);
    firstRow = std::max(static_cast<int32_t>(-cameraY / tileHeight), 0);
    lastRow = std::min(firstRow + static_cast<int32_t>(std::ceil(height / tileHeight)) + 1, ny - 1);
    if (lastCol <= firstCol || lastRow <= firstRow) return;
    if (stripColours.count == 0) BuildStrips();
    GetVisibleRange();
    float translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, cameraX, cameraY, 0, 1};
    grSetWorldTransform(translation);
    for (int32_t j = firstRow; j < lastRow; ++j) {
        // A quad whose four corners are clear blends nothing in: each row is drawn as the runs of
        // quads between such ones, every run from a quad's first corner so that its triangles are
        // the row's own.
        const int32_t row = 2 * (j * nx);
        auto clear = [&](int32_t i) {
            for (int32_t k = 0; k < 4; ++k)
                if ((stripColours[row + 2 * i + k] >> 24) != 0) return false;
            return true;
        };
        int32_t i = firstCol;
        while (i < lastCol) {
            if (clear(i)) {
                ++i;
                continue;
            }
            const int32_t start = i;
            while (i < lastCol && !clear(i)) ++i;
            const int32_t first = row + 2 * start;
            grDrawPolygon(state_word::kColourBlended, 2 * (i - start) + 2, &stripVertices[first * 2],
                          &stripColours[first], 0, nullptr);
        }
    }
    grRestoreWorldTransform();
}
