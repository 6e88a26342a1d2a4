/*
 * Keeps a grid of points that says how thickly each spot of the map is clouded. ApplyCover sets
 * the target of the points around a place, GetColour moves each point's cover towards that target,
 * and GetDensity blends the cover of four neighbouring points for any position. Apart from this,
 * Update advances the noise stages that NoiseDensity mixes. Points and stages are both made late,
 * on first use.
 */
#include "world/scenery/cloud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"

ColorARGB* CCloudPoint::GetColour(ColorARGB* out, float density) {
    const float t = g_pScene ? g_pScene->undrawnTime : 0.0f;
    // Cover rises to its target at once but sinks by 2 per unit of time, so from 1 to 0 takes 0.5.
    // The fading happens in this call, so asking twice for the same point in one frame fades it
    // twice as fast.
    cover = std::max(cover - 2.0f * t, target);
    const float d = density - 1.0f;
    // The polynomial is the start of the series for the square root of density around 1. Density 1
    // gives 1 / 0.85, capped to 1 and so white; density 0 gives 0.3125 / 0.85, about 0.37, a
    // bluish grey.
    const float f = std::min((1.0f + d / 2.0f - d * d / 8.0f + d * d * d / 16.0f) / 0.85f, 1.0f);
    if (out)
        out->Set(static_cast<int32_t>(165.0f * f + 90.0f), static_cast<int32_t>(105.0f * f + 150.0f),
                 static_cast<int32_t>(68.0f * f + 187.0f), static_cast<int32_t>((0.2f * f + 0.8f) * 255.0f * cover));
    return out;
}

CCloud::CCloud(int32_t across, int32_t down, float tw, float th)
    : nx(std::max(across, 0)), ny(std::max(down, 0)), tileWidth(tw), tileHeight(th) {}

void CCloud::MakePoints() {
    points.reserve(static_cast<size_t>(nx) * static_cast<size_t>(ny));
    // Points are stored column by column, and PointIndex relies on this order.
    for (int32_t i = 0; i < nx; ++i)
        for (int32_t j = 0; j < ny; ++j) {
            CCloudPoint& p = points.emplace_back(i, j);
            p.x = static_cast<float>(i) * tileWidth;
            p.y = static_cast<float>(j) * tileHeight;
        }
}

CCloud::~CCloud() {
    for (int32_t k = 0; k < stages.count; ++k) delete stages[k];
}

int64_t CCloud::PointIndex(int32_t i, int32_t j) const {
    if (i < 0 || j < 0 || i >= nx || j >= ny) return -1;
    // With ny 104, point (2, 3) is at 2 x 104 + 3 = 211. The size test below also gives -1 while
    // the points haven't been made.
    const int64_t k = static_cast<int64_t>(i) * ny + j;
    return k < static_cast<int64_t>(points.size()) ? k : -1;
}

CCloudPoint* CCloud::PointAt(int32_t i, int32_t j) {
    if (points.empty()) MakePoints();
    const int64_t k = PointIndex(i, j);
    return k < 0 ? nullptr : &points[static_cast<size_t>(k)];
}

// Can't make the points, so it gives null until the other overload has run, and GetDensity reads 0
// until then.
const CCloudPoint* CCloud::PointAt(int32_t i, int32_t j) const {
    const int64_t k = PointIndex(i, j);
    return k < 0 ? nullptr : &points[static_cast<size_t>(k)];
}

void CCloud::ApplyCover(int32_t cover, float x, float y, float w, float h) {
    // Written as negated comparisons so that NaN sizes are turned away along with zero and
    // negative ones, before the divisions below.
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f) || nx <= 0 || ny <= 0) return;
    const float cy = y - h / 2.0f;
    const int32_t i0 = std::max(static_cast<int32_t>((x - 3.0f * w) / tileWidth), 0);
    const int32_t i1 = std::min(static_cast<int32_t>(std::ceil((x + 3.0f * w) / tileWidth)), nx - 1);
    const int32_t j0 = std::max(static_cast<int32_t>((cy - 3.0f * h) / tileHeight), 0);
    const int32_t j1 = std::min(static_cast<int32_t>(std::ceil((cy + 3.0f * h) / tileHeight)), ny - 1);
    const float h2 = h * h;
    for (int32_t i = i0; i <= i1; ++i)
        for (int32_t j = j0; j <= j1; ++j) {
            CCloudPoint* p = PointAt(i, j);
            if (!p) continue;
            // Clearing empties the whole rectangle, not just the ellipse. Only the target drops
            // here; the visible cover follows in GetColour.
            if (!cover) {
                p->target = 0.0f;
                continue;
            }
            // Scaling the x distance by h / w turns the ellipse into a circle of radius h, so one
            // squared distance serves both axes.
            const float dx = w != 0.0f ? (p->x - x) * h / w : 0.0f, dy = p->y - cy;
            const float r = dy * dy + dx * dx;
            float c = 0.0f;
            if (r <= h2)
                c = 1.0f;
            else if (r <= 9.0f * h2)
                c = 1.0f - (r - h2) / (9.0f * h2 - h2);
            // Taking the larger value lets overlapping clouds keep the thicker cover, whatever
            // order they are applied in.
            p->target = std::max(p->target, c * c);
        }
}

float CCloud::GetDensity(float x, float y) const {
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f) || nx <= 0 || ny <= 0) return 0.0f;
    const float u = x / tileWidth, v = y / tileHeight;
    int32_t a = static_cast<int32_t>(u), b = static_cast<int32_t>(v);
    const float fu = u - static_cast<float>(a), fv = v - static_cast<float>(b);
    // The neighbour of the last column is column 0: with nx 104, 103 + 1 wraps to 0. The clamps
    // then keep positions off the grid on valid points.
    int32_t a2 = (a + 1) % nx, b2 = (b + 1) % ny;
    a = std::clamp(a, 0, nx - 1);
    a2 = std::clamp(a2, 0, nx - 1);
    b = std::clamp(b, 0, ny - 1);
    b2 = std::clamp(b2, 0, ny - 1);
    auto coverAt = [this](int32_t i, int32_t j) {
        const CCloudPoint* p = PointAt(i, j);
        return p && (p->cover > 0.0f || p->target > 0.0f) ? p->cover : 0.0f;
    };
    return ((1.0f - fu) * coverAt(a, b) + fu * coverAt(a2, b)) * (1.0f - fv) +
           ((1.0f - fu) * coverAt(a, b2) + fu * coverAt(a2, b2)) * fv;
}

void CCloud::Update(float dt) {
    MakeStages();
    for (int32_t k = 0; k < stages.count; ++k)
        if (stages[k]) stages[k]->Advance(dt);
}

float CCloud::NoiseDensity(int32_t i, int32_t j) const {
    const float first = stages.count > 0 && stages[0] ? stages[0]->Value(i, j) : 0.0f;
    const float second = stages.count > 1 && stages[1] ? stages[1]->Value(i, j) : 0.0f;
    // The factor is about 1 / 1.8, the inverse of the two weights' sum, so two stages at 1 give
    // about 1. A stage that isn't there counts as 0.
    return (first + 0.8f * second) * 0.5556f;
}

void CCloud::MakeStages() {
    for (const PendingStage& p : pendingStages) {
        auto* stage = new CCloudStage(p.size, p.cellSize, p.first);
        stage->speed = p.speed;
        stages.Add(stage);
    }
    // Emptying the list makes later updates add no further stages.
    pendingStages.clear();
}

CCloud* CCloud::CreateWorldLayer() {
    auto* layer = new CCloud(104, 104, ScaleX(20.0f), ScaleY(20.0f));
    // The coarse stage draws its number first, then the fine one.
    const int32_t coarse = CCloudStage::DrawFirst();
    const int32_t fine = CCloudStage::DrawFirst();
    // The first numbers are drawn now, though the stages are built at the first Update. The coarse
    // stage must stay first, as NoiseDensity gives stage 0 full weight and stage 1 only 0.8.
    layer->pendingStages = {{32, 4, coarse, 0.25f}, {64, 2, fine, 1.0f / 3.0f}};
    return layer;
}
