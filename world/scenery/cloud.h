#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

// Integer lattice noise in (-1, 1], the same for the same arguments.
float Noise(int32_t x, int32_t y, int32_t z);

// One octave of drifting noise: an N x N grid blended from the previous grid to the current one
// as the phase runs from 0 to 1; each wrap draws a fresh grid.
class CCloudStage {
public:
    // The stage number starts from the shared random generator's next draw (DrawFirst), or from
    // `first`.
    CCloudStage(int32_t size, int32_t cellSize);
    CCloudStage(int32_t size, int32_t cellSize, int32_t first);
    static int32_t DrawFirst();
    virtual ~CCloudStage() = default;
    CCloudStage(const CCloudStage&) = delete;
    CCloudStage& operator=(const CCloudStage&) = delete;

    // The current grid becomes the previous one and the next stage's noise fills the current.
    void Step();
    int32_t Advance(float dt);
    // The blended cell smoothed with its side and corner neighbours (wrapping at the edges).
    float Sample(int32_t a, int32_t b) const;
    // The bilinear value at a grid-unit point; it repeats every N x cell size units.
    float Value(int32_t x, int32_t y) const;

    int32_t size;
    int32_t cellSize;
    int32_t stage = 0;
    std::unique_ptr<float[]> current;
    std::unique_ptr<float[]> previous;
    float phase = 0.0f;
    float speed = 1.0f;

private:
    float Blended(int32_t a, int32_t b) const;
    // Sample of a node (both within the grid), worked out once for the grids and phase it stands at:
    // every point of the layer drawn reads four nodes, which the points around it share.
    float NodeSample(int32_t a, int32_t b) const;

    mutable std::vector<float> nodeSamples;
    mutable std::vector<uint8_t> nodeSampled;
    mutable float sampledPhase = 0.0f;
    mutable bool samplesValid = false;
};

// One vertex of the cloud layer: its cover follows its target, at once upward and at 2 per second
// downward.
class CCloudPoint {
public:
    CCloudPoint(int32_t i, int32_t j) : col(i), row(j) {}

    // Moves the cover by the world time since the scene last drew, then colours the point for a
    // noise density.
    ColorARGB* GetColour(ColorARGB* out, float density);

    float cover = 0.0f;
    float target = 0.0f;
    int32_t col = 0, row = 0;
    float x = 0.0f, y = 0.0f;
};

// The cloud layer over the zones the player has not opened: a grid of points (column-major,
// point (i, j) at i x ny + j) and the noise stages that make it drift.
class CCloud {
public:
    // nx x ny points tileWidth x tileHeight map pixels apart.
    CCloud(int32_t nx, int32_t ny, float tileWidth, float tileHeight);
    CCloud() = default;
    virtual ~CCloud();
    CCloud(const CCloud&) = delete;
    CCloud& operator=(const CCloud&) = delete;

    // Covers (flag not 0) an ellipse of half-axes w, h around (x, y - h/2) fading out to three
    // times its size, or clears (flag 0) the whole rectangle around it.
    void ApplyCover(int32_t cover, float x, float y, float w, float h);
    // The cover at a map point, blended from the four points around it.
    float GetDensity(float x, float y) const;
    // Advances every noise stage (making the stages first).
    void Update(float dt);
    // The cloud over the visible part of the map: one coloured triangle strip per row of points,
    // under a translation by the camera. The alpha is not used.
    void Draw(float alpha);
    // Colours the points of the visible range (set by Draw) for this frame.
    void GetVisibleRange();
    // The point, the grid made on the first call; null outside the grid.
    CCloudPoint* PointAt(int32_t i, int32_t j);
    // Null as well before the grid is made (every point is then clear).
    const CCloudPoint* PointAt(int32_t i, int32_t j) const;
    // The drifting noise density of point (i, j): the first stage plus 0.8 of the second, scaled;
    // 0 before the stages are made.
    float NoiseDensity(int32_t i, int32_t j) const;
    float NoiseAt(int32_t i, int32_t j) const { return NoiseDensity(i, j); }

    // The world's layer: 104 x 104 points 20 reference pixels apart, with a coarse slow stage and
    // a fine faster one. The stages take their numbers from the random generator now and fill
    // their grids on the layer's first update or drawing.
    static CCloud* CreateWorldLayer();
    // Makes the stages still waiting; the first update and the first drawing call it.
    void MakeStages();

    // A stage not made yet: its grid, cell size, first stage number and speed.
    struct PendingStage {
        int32_t size, cellSize, first;
        float speed;
    };

    int32_t nx = 0, ny = 0;
    float tileWidth = 1.0f, tileHeight = 1.0f;
    TArray<CCloudStage*> stages;
    std::vector<PendingStage> pendingStages;
    // Made by the first asking for a point for writing: a layer that is never covered or drawn
    // (a level loaded and left at once) costs nothing.
    std::vector<CCloudPoint> points;
    // Made by the first Draw: for every row j below the last and every column i, at i + j x nx,
    // the vertices of points (i, j) and (i, j + 1); one row's entries make the strip down to the
    // next row.
    TArray<float> stripVertices;    // x, y pairs
    TArray<uint32_t> stripColours;  // one per vertex
    // The points Draw shows this frame, inclusive.
    int32_t firstCol = 0, lastCol = -1, firstRow = 0, lastRow = -1;

private:
    // The position of point (i, j) in `points`; -1 outside the grid.
    int64_t PointIndex(int32_t i, int32_t j) const;
    void MakePoints();
    void BuildStrips();
};
