/*
 * Makes a drifting noise field from two lattice grids and a phase that blends them. Advance moves
 * the phase and calls Step when it wraps; Value reads a point from four NodeSample results, which
 * Sample smooths out of cells mixed by Blended. Smoothed nodes are cached for one pair of grids at
 * one phase, so a change of either has to drop the cache.
 */
#include <cmath>

#include "engine/core/random.h"
#include "world/scenery/cloud.h"

namespace {
constexpr int32_t kCloudStageWrap = 5000;
}  // namespace

// Unsigned arithmetic wraps on overflow, so negative arguments are defined too. The mask leaves m
// in 0..2^31 - 1, which is mapped downward from 1: for (0, 0, 0), m is 1376312589 and the result
// about -0.28.
float Noise(int32_t x, int32_t y, int32_t z) {
    uint32_t n = static_cast<uint32_t>(x) + 57u * static_cast<uint32_t>(y) + 131u * static_cast<uint32_t>(z);
    n ^= n << 13;
    const uint32_t m = (n * (n * n * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    return static_cast<float>(1.0 - static_cast<double>(m) / 1073741824.0);
}

int32_t CCloudStage::DrawFirst() { return RandomInt(kCloudStageWrap); }

CCloudStage::CCloudStage(int32_t n, int32_t cell) : CCloudStage(n, cell, DrawFirst()) {}

CCloudStage::CCloudStage(int32_t n, int32_t cell, int32_t first)
    : size(n > 0 ? n : 1),
      cellSize(cell > 0 ? cell : 1),
      current(new float[static_cast<size_t>(size * size)]()),
      previous(new float[static_cast<size_t>(size * size)]()) {
    stage = first;
    // Two steps, since one would leave the previous grid at zero: with first = 10, previous ends
    // with stage 11 and current with stage 12.
    Step();
    Step();
}

void CCloudStage::Step() {
    // The phase check in NodeSample is not enough, as a wrap can bring the phase back to the same
    // value over new grids.
    samplesValid = false;
    for (int32_t k = 0; k < size * size; ++k) previous[k] = current[k];
    if (++stage > kCloudStageWrap) stage -= kCloudStageWrap;
    for (int32_t a = 0; a < size; ++a)
        for (int32_t b = 0; b < size; ++b) current[a * size + b] = (Noise(a, b, stage) + 1.0f) * 0.5f;
}

int32_t CCloudStage::Advance(float dt) {
    phase += speed * dt;
    if (phase >= 1.0f) {
        // Keeps the remainder, so 0.95 + 0.1 goes on from 0.05; the grid just reached becomes the
        // previous one, so the picture doesn't jump.
        phase -= 1.0f;
        Step();
    }
    return 1;
}

float CCloudStage::Blended(int32_t a, int32_t b) const {
    // The % operator keeps the sign, so size is added before the second one: -1 with size 8 gives
    // 7.
    a = ((a % size) + size) % size;
    b = ((b % size) + size) % size;
    const int32_t k = a * size + b;
    return phase * current[k] + (1.0f - phase) * previous[k];
}

float CCloudStage::Sample(int32_t a, int32_t b) const {
    const float sides = Blended(a - 1, b) + Blended(a + 1, b) + Blended(a, b - 1) + Blended(a, b + 1);
    const float corners = Blended(a - 1, b - 1) + Blended(a + 1, b - 1) + Blended(a - 1, b + 1) + Blended(a + 1, b + 1);
    // The weights add up to 1, so the result stays within the range of the cells.
    return 0.6f * Blended(a, b) + 0.3f * sides / 4.0f + 0.1f * corners / 4.0f;
}

float CCloudStage::NodeSample(int32_t a, int32_t b) const {
    if (a < 0 || b < 0 || a >= size || b >= size) return Sample(a, b);
    const auto nodes = static_cast<size_t>(size) * static_cast<size_t>(size);
    if (!samplesValid || sampledPhase != phase || nodeSamples.size() != nodes) {
        nodeSamples.assign(nodes, 0.0f);
        nodeSampled.assign(nodes, 0);
        sampledPhase = phase;
        samplesValid = true;
    }
    const auto k = static_cast<size_t>(a) * static_cast<size_t>(size) + static_cast<size_t>(b);
    if (!nodeSampled[k]) {
        nodeSamples[k] = Sample(a, b);
        nodeSampled[k] = 1;
    }
    return nodeSamples[k];
}

// With size 4 and cell size 10, x = 37 gives u = 3.7: node 3 weighs 0.3 and node 0, past the wrap,
// 0.7.
float CCloudStage::Value(int32_t x, int32_t y) const {
    const int32_t span = cellSize * size;
    const float u = static_cast<float>(x % span) / static_cast<float>(cellSize);
    const float v = static_cast<float>(y % span) / static_cast<float>(cellSize);
    const int32_t a = static_cast<int32_t>(u), b = static_cast<int32_t>(v);
    const float fu = u - static_cast<float>(a), fv = v - static_cast<float>(b);
    const int32_t a2 = (a + 1) % size, b2 = (b + 1) % size;
    const float top = NodeSample(a, b) * (1.0f - fu) + NodeSample(a2, b) * fu;
    const float bottom = NodeSample(a, b2) * (1.0f - fu) + NodeSample(a2, b2) * fu;
    return top * (1.0f - fv) + bottom * fv;
}
