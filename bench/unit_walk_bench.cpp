// Villager walks on the demo map: starting walks (zone waypoints, A*, smoothing, the first
// sub-path) for 200 villagers to random targets, and walking frames of 500 villagers; each
// against the same work with the cell paths given, so the difference is the cell search.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/map_passability.h"
#include "world/paths/path_finder.h"

namespace {

struct WalkBenchTrip {
    Point2i from, to;
    TArray<Point2i> path;  // the cell path found once
};

// The demo map with villager kinds, and trips between random walkable cells whose paths exist.
struct WalkBenchWorld {
    WalkBenchWorld() {
        CMap& map = *g_pMap;
        map.Clear();
        map.Reset();
        datagen::MakeBuildingKinds(map.BuildingReg.BuildingDescs);
        datagen::MakeVillagerKinds(map.UnitReg.UnitDescs);
        datagen::LayOutDemoGrid(map);
        datagen::FillDemoMap(map);
        delete[] map.PassGrids.InnerPassGrid;
        map.PassGrids.InnerPassGrid = new uint8_t[static_cast<size_t>(map.Grid.InnerCount * map.Grid.InnerCount)]();
        UpdateBlockedCells(map);
        RebuildPassability(map);
        std::mt19937 rng(20261215);
        std::uniform_int_distribution<int32_t> col(0, map.Grid.MapWidth - 1), row(0, map.Grid.MapHeight - 1);
        while (trips.size() < 500) {
            WalkBenchTrip trip{Point2i(col(rng), row(rng)), Point2i(col(rng), row(rng)), {}};
            if (!Walkable(trip.from) || !Walkable(trip.to)) continue;
            g_pPathFinder->Init(map.PassGrids.WalkPassMap, T_PathFinder::kStaggered8, map.Grid.MapWidth,
                                map.Grid.MapHeight, 200);
            if (!g_pPathFinder->FindPathByZones(trip.from.x, trip.from.y, trip.to.x, trip.to.y, &trip.path)) continue;
            trips.push_back(trip);
        }
    }
    static bool Walkable(const Point2i& p) {
        const CMapEllement* cell = WorldGrid().GetEllement(p.x, p.y);
        return WorldPassGrids().WalkPassMap[p.x + p.y * WorldGrid().MapWidth] == 10 && cell && cell->BuildingId < 0;
    }
    std::vector<WalkBenchTrip> trips;
};

WalkBenchWorld& WalkWorld() {
    static WalkBenchWorld world;
    return world;
}

// n villagers on their trips' start cells, at home in the city hall, walking (action 2).
std::vector<CUnit*> PlaceWalkers(size_t n) {
    CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) delete map.UnitReg.Units[k];
    map.UnitReg.Units.Clear();
    std::vector<CUnit*> units;
    const std::vector<WalkBenchTrip>& trips = WalkWorld().trips;
    for (size_t k = 0; k < n; ++k) {
        const WalkBenchTrip& trip = trips[k % trips.size()];
        auto* u = new CUnit(2, trip.from.x, trip.from.y, 2, 2);
        u->HomeBuildingId = map.BuildingReg.CityHallId;
        u->Action = UnitAction::WalkToWork;
        map.UnitReg.AddUnit(u);
        units.push_back(u);
    }
    return units;
}

// Sends a villager on trip k: the full start of a walk, or the found path given.
void SendWalker(CUnit* u, const WalkBenchTrip& trip, bool search) {
    u->HeadFor(trip.to, Point2i(2, 2));
    u->Action = UnitAction::WalkToWork;
    if (search) {
        u->StartWalk();
        return;
    }
    u->FollowCells(trip.path);
    u->SmoothPath();
    u->EnterNextCell();
}

void BM_StartWalk(benchmark::State& state) {
    const bool search = state.range(0) != 0;
    const std::vector<WalkBenchTrip>& trips = WalkWorld().trips;
    std::vector<CUnit*> units = PlaceWalkers(200);
    size_t k = 0;
    for (auto _ : state) {
        for (CUnit* u : units) SendWalker(u, trips[k++ % trips.size()], search);
        state.PauseTiming();
        for (size_t m = 0; m < units.size(); ++m) {
            const WalkBenchTrip& back = trips[m % trips.size()];
            CMapEllement* cell = WorldGrid().GetEllement(units[m]->Col, units[m]->Row);
            if (cell) cell->RemoveUnitFromInner(units[m]->Id, units[m]->SubCol, units[m]->SubRow);
            units[m]->Col = back.from.x, units[m]->Row = back.from.y;
            units[m]->SubCol = units[m]->SubRow = 2;
            WorldGrid().GetEllement(back.from.x, back.from.y)->AddUnitToInner(units[m]->Id, 2, 2);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(units.size()));
}
BENCHMARK(BM_StartWalk)->Arg(1)->Arg(0)->ArgName("search");

void BM_WalkFrames(benchmark::State& state) {
    const bool search = state.range(0) != 0;
    const std::vector<WalkBenchTrip>& trips = WalkWorld().trips;
    std::vector<CUnit*> units = PlaceWalkers(500);
    // Each villager walks its trip there and back; the way back is the path reversed.
    std::vector<WalkBenchTrip> back(units.size());
    std::vector<bool> returning(units.size(), false);
    for (size_t m = 0; m < units.size(); ++m) {
        const WalkBenchTrip& trip = trips[m % trips.size()];
        back[m] = WalkBenchTrip{trip.to, trip.from, {}};
        for (int32_t k = trip.path.count - 1; k >= 0; --k) back[m].path.Add(trip.path[k]);
        SendWalker(units[m], trip, false);
    }
    for (auto _ : state) {
        for (int32_t frame = 0; frame < 1000; ++frame)
            for (size_t m = 0; m < units.size(); ++m)
                if (units[m]->AdvanceWalk(0.025f)) {
                    returning[m] = !returning[m];
                    SendWalker(units[m], returning[m] ? back[m] : trips[m % trips.size()], search);
                }
    }
    state.SetItemsProcessed(state.iterations() * 1000 * static_cast<int64_t>(units.size()));
}
BENCHMARK(BM_WalkFrames)->Arg(1)->Arg(0)->ArgName("search")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
