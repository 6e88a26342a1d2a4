// One step of the world's update (dt 0.02) on the demo map: without villagers, with 200 and at
// the population maximum of 2000, each with a home and a work place; and the same 2000 with the
// passability grids rebuilt in the step, as after a removal. Then a fresh world stepped through a
// minute of game time with the mean, the worst step and the worst of its first 100 steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <random>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/paths/map_passability.h"
#include "world/paths/path_finder.h"
#include "world/records/resource.h"

namespace {

int32_t UpdateBenchKindOf(const CMap& map, int32_t typeCode) {
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (map.BuildingReg.BuildingDescs[k] && map.BuildingReg.BuildingDescs[k]->TypeCode == typeCode) return k;
    return -1;
}

// The demo map with its buildings, a row of dwellings and workshops, and the villagers living and
// working in them, in a world of its own.
class UpdateBenchWorld {
public:
    // primed: one step taken before the measuring starts.
    explicit UpdateBenchWorld(int32_t villagers, bool primed = true) {
        // Every world of the process plays the same: the villagers' choices draw from fresh seeds.
        ResetRandomSeeds();
        previous_ = g_pMap;
        g_pMap = &map_;
        datagen::MakeBuildingKinds(map_.BuildingReg.BuildingDescs);
        datagen::LayOutDemoGrid(map_);
        datagen::FillDemoMap(map_);
        for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k, 20));
        for (int32_t profession = 0; profession < 6; ++profession) {
            auto* kind = new CUnitDesc();
            kind->Profession = profession;
            map_.UnitReg.UnitDescs.Add(kind);
        }
        const int32_t house = UpdateBenchKindOf(map_, 0), work = UpdateBenchKindOf(map_, 8);
        std::mt19937 rng(20261215);
        std::uniform_int_distribution<int32_t> col(1, map_.Grid.MapWidth - 3), row(30, 48), sub(0, 4);
        for (int32_t k = 0; k < 40; ++k) {
            auto* b = new CBuilding(k % 2 == 0 ? house : work, col(rng), row(rng));
            if (const CBuildingLevelDesc* level = b->GetLevelDesc()) b->Progress = level->Work;
            map_.BuildingReg.AddBuilding(b);
        }
        for (int32_t k = 0; k < villagers; ++k) {
            auto* u = new CUnit();
            u->DescIndex = k % 6;
            u->Col = col(rng);
            u->Row = row(rng);
            u->SubCol = sub(rng);
            u->SubRow = sub(rng);
            u->HomeBuildingId = map_.BuildingReg.Buildings[(k % 20) * 2]->Id;
            u->WorkBuildingId = map_.BuildingReg.Buildings[(k % 20) * 2 + 1]->Id;
            map_.UnitReg.AddUnit(u);
        }
        UpdateBlockedCells(map_);
        RebuildPassability(map_);
        map_.PassGrids.PassabilityDirty = 0;
        if (primed) map_.Update(0.02f);
    }
    ~UpdateBenchWorld() { g_pMap = previous_; }
    UpdateBenchWorld(const UpdateBenchWorld&) = delete;
    UpdateBenchWorld& operator=(const UpdateBenchWorld&) = delete;

    CMap map_;

private:
    CMap* previous_ = nullptr;
};

void BM_WorldUpdate(benchmark::State& state) {
    UpdateBenchWorld world(static_cast<int32_t>(state.range(0)));
    const bool rebuild = state.range(1) != 0;
    for (auto _ : state) {
        if (rebuild) world.map_.PassGrids.PassabilityDirty = 1;
        benchmark::DoNotOptimize(world.map_.Update(0.02f));
    }
    state.counters["villagers"] = static_cast<double>(world.map_.UnitReg.Units.count);
}
BENCHMARK(BM_WorldUpdate)
    ->Args({0, 0})
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

// A minute of game time from the first step of a fresh world: 3000 steps of 0.02 s, each timed
// in processor time (and wall time for the worst), the world's making left out.
void BM_WorldMinute(benchmark::State& state) {
    constexpr int32_t kSteps = 3000, kFirstSteps = 100;
    double total = 0.0, worst = 0.0, worstFirst = 0.0, worstWall = 0.0;
    int32_t worstAt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UpdateBenchWorld world(static_cast<int32_t>(state.range(0)), false);
        state.ResumeTiming();
        for (int32_t k = 0; k < kSteps; ++k) {
            const auto wall = std::chrono::steady_clock::now();
            const std::clock_t cpu = std::clock();
            world.map_.Update(0.02f);
            const double ms = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
            const double wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
            total += ms;
            if (ms > worst) {
                worst = ms;
                worstAt = k;
            }
            if (k < kFirstSteps) worstFirst = std::max(worstFirst, ms);
            worstWall = std::max(worstWall, wallMs);
        }
    }
    state.counters["mean_ms"] = total / (static_cast<double>(kSteps) * static_cast<double>(state.iterations()));
    state.counters["worst_ms"] = worst;
    state.counters["worst_step"] = worstAt;
    state.counters["worst_wall_ms"] = worstWall;
    state.counters["first100_worst_ms"] = worstFirst;
}
BENCHMARK(BM_WorldMinute)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The first step of a fresh world alone, made many times: where the worst step of a minute goes
// (every villager starts idle and most choose a walk at once). Each world is the same, so the
// finder forgets the walks of the last one first: every step searches as the first one does.
void BM_WorldFirstStep(benchmark::State& state) {
    std::optional<UpdateBenchWorld> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        if (g_pPathFinder) g_pPathFinder->RememberWalks(true);
        world.emplace(static_cast<int32_t>(state.range(0)), false);
        state.ResumeTiming();
        world->map_.Update(0.02f);
    }
}
BENCHMARK(BM_WorldFirstStep)->Arg(2000)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
