/*
 * Puts a short particle burst on a map cell, choosing its file, duration and head start at random,
 * and hands it to one of the cell's inner cells to keep.
 */
#include "world/effects/demolition_dust.h"

#include "engine/core/random.h"
#include "engine/core/value_types.h"
#include "game/effects/particle_effect.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {
constexpr const char* kDustFiles[3] = {"data\\effect\\Destroy1.pyro", "data\\effect\\Destroy2.pyro",
                                       "data\\effect\\Destroy3.pyro"};
constexpr float kDustStep = 0.01f;
}  // namespace

void AddDemolitionDust(MapGrid& grid, int32_t col, int32_t row) {
    CMapEllement* cell = grid.GetEllement(col, row);
    const int32_t last = grid.InnerCount - 1;
    // A missing cell and a missing inner cell both end as a null keeper, so one test covers them
    // before anything is allocated.
    CMapInnerEllement* keeper = cell ? cell->GetInnerEllement(last, last) : nullptr;
    if (!keeper) return;
    const Vector2f at = grid.InnerCellToScreen(col, row, 0, 0);
    const char* file = kDustFiles[RandomValueToInt(RandomStep(g_randomSeed), 3)];
    const float duration = 2.0f + RandomFloat(0.5f);
    auto* dust = new CParticleEffect(1, at.x, at.y, duration, file);
    const int32_t steps = RandomValueToInt(RandomStep(g_randomSeed), 6);
    // With 5 steps the dust is already 5 x 0.01 = 0.05 into its run when it joins the map.
    for (int32_t k = 0; k < steps; ++k) dust->Update(kDustStep);
    keeper->Effects.Add(dust);
    // The dust went straight into the inner cell's own list, so the cell's list has to be rebuilt
    // to take it in.
    cell->RebuildEffectList();
}
