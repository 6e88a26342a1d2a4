// A game frame with quests under way against the same frame without (BM_QuestFrame/<side>/<parts>):
// the demo level, its junk cleared, with a city hall and 200 villagers in homes and work places, on
// its own 23 x 64 map (side 0) and on that map grown to 127 x 127 cells by a sea around it (side
// 127: the villagers' walks stay where they were, the cells a frame may look over grow elevenfold).
// The parts are bits: 1 the wooden road quest runs from the hall, 2 a giver's quest waits at a
// dwelling in view, 4 a dwelling to put down is in hand, following the pointer; 0 none of them, 7
// all. A frame is one world step of 25 ms and the map view drawn into the recording device; its cost
// is the benchmark's CPU time, and the ratio of two figures of one run is what those parts add to a
// frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/demo_view_setup.h"
#include "interaction/map_controls.h"
#include "settlement/buildings/building_types.h"
#include "world/map_placement.h"
#include "world/map_placement_state.h"
#include "world/map_quest_log.h"
#include "world/map_setup.h"
#include "world/paths/map_passability.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"

namespace {

constexpr float kQuestFrameStep = 0.025f;
constexpr int32_t kQuestFrameVillagers = 200;
constexpr int32_t kQuestFrameRoadQuest = 104;

// The map grown to side x side cells, the new ones water.
void QuestFrameGrow(CMap& map, int32_t side) {
    const int32_t oldWidth = map.Grid.MapWidth, oldHeight = map.Grid.MapHeight;
    Resize(map, side, side);
    for (int32_t row = 0; row < side; ++row)
        for (int32_t col = 0; col < side; ++col)
            if (col >= oldWidth || row >= oldHeight)
                if (CMapEllement* cell = map.Grid.GetEllement(col, row)) cell->TerrainType = Terrain::Water;
    map.Grid.CellRange[2] = side;
    map.Grid.CellRange[3] = side;
    UpdateBlockedCells(map);
    RebuildPassability(map);
    map.PassGrids.PassabilityDirty = 0;
}

// The building off the map and deleted, its plot freed.
void QuestFrameRemove(CMap& map, CBuilding* b) { map.BuildingReg.RemoveBuilding(b->Id); }

// The start save's junk piles taken away, as the first quests have the player clear them.
void QuestFrameClearJunk(CMap& map) {
    for (int32_t k = map.BuildingReg.Buildings.count - 1; k >= 0; --k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->GetType() == BuildingType::Junk) QuestFrameRemove(map, b);
    }
    UpdateBlockedCells(map);
    RebuildPassability(map);
    map.PassGrids.PassabilityDirty = 0;
}

// The city hall the level's start save leaves to the player: on the first cells from the map's
// middle rows that take it and from which the wooden road quest's road can be laid.
CBuilding* QuestFrameHall(CMap& map) {
    if (CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId)) return hall;
    const int32_t kind = map.BuildingReg.FindBuildingDescByType(Code(BuildingType::CityHall));
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(kind);
    int32_t col = 0, row = 0;
    bool stone = false;
    if (!desc || !RoadQuestTarget(kQuestFrameRoadQuest, &col, &row, &stone)) return nullptr;
    const MapPlacement free;
    for (int32_t r = 12; r < std::min(map.Grid.MapHeight, 60); ++r)
        for (int32_t c = 2; c < 20; ++c) {
            if (CanPlaceBuilding(map.BuildingReg, map.Grid, free, kind, c, r, desc->PlotWidth, desc->PlotHeight) != 1)
                continue;
            auto* hall = new CBuilding(kind, c, r);
            if (const CBuildingLevelDesc* level = hall->GetLevelDesc()) hall->Progress = level->Work;
            map.BuildingReg.AddBuilding(hall);
            map.BuildingReg.CityHallId = hall->Id;
            map.BuildingReg.CityHallCol = c;
            map.BuildingReg.CityHallRow = r;
            if (FindRoadQuestGap(map, stone, col, row).missing > 0) return hall;
            QuestFrameRemove(map, hall);
            map.BuildingReg.CityHallId = -1;
        }
    return nullptr;
}

// Dwellings and workshops where they may stand and leave the road quest's way open, every
// villager living in one and working in another; false when none of them finds a place.
bool QuestFrameHouse(CMap& map) {
    const int32_t house = FrameKindOf(map, 0), work = FrameKindOf(map, 8);
    int32_t col = 0, row = 0;
    bool stone = false;
    if (house < 0 || work < 0 || !RoadQuestTarget(kQuestFrameRoadQuest, &col, &row, &stone)) return false;
    const int32_t missing = FindRoadQuestGap(map, stone, col, row).missing;
    const MapPlacement free;
    std::vector<int32_t> ids;
    for (int32_t k = 0; k < map.Grid.Cells.count && static_cast<int32_t>(ids.size()) < 2 * kFrameHomes; ++k) {
        const CMapEllement* cell = map.Grid.Cells[k];
        const int32_t kind = ids.size() % 2 == 0 ? house : work;
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(kind);
        if (!desc || cell->ZoneTag > map.Grid.OpenZoneLevel ||
            CanPlaceBuilding(map.BuildingReg, map.Grid, free, kind, cell->Col, cell->Row, desc->PlotWidth,
                             desc->PlotHeight) != 1)
            continue;
        auto* b = new CBuilding(kind, cell->Col, cell->Row);
        if (const CBuildingLevelDesc* level = b->GetLevelDesc()) b->Progress = level->Work;
        map.BuildingReg.AddBuilding(b);
        if (FindRoadQuestGap(map, stone, col, row).missing != missing) {
            QuestFrameRemove(map, b);
            continue;
        }
        ids.push_back(b->Id);
    }
    return FrameGiveHomesAndWork(map, ids) > 0;
}

// What a frame may have under way, as the bits of the benchmark's second argument.
constexpr int64_t kFrameRoadQuest = 1, kFrameGiver = 2, kFrameInHand = 4;

// The road quest taken and a quest offered at a dwelling in view: those of them the bits ask for.
// False when the level lacks one.
bool QuestFrameUnderWay(CMap& map, int64_t parts) {
    int32_t position = -1;
    CQuest* road = map.QuestLog.FindQuestById(kQuestFrameRoadQuest, &position);
    if (!road) return false;
    if (parts & kFrameRoadQuest) {
        road->IsActive = 1;
        road->SetStarted();
        map.QuestLog.AddQuestRef(0, position);
        int32_t col = 0, row = 0;
        bool stone = false;
        if (!RunningRoadQuest(map, &col, &row, &stone) || FindRoadQuestGap(map, stone, col, row).missing <= 0)
            return false;
    }
    if (parts & kFrameGiver) {
        CQuest* offered = nullptr;
        for (int32_t k = 0; k < map.QuestLog.Quests.count && !offered; ++k) {
            CQuest* q = map.QuestLog.Quests[k];
            if (q && q != road && !q->IsStarted && !q->IsFinished) offered = q;
        }
        CBuilding* giver = nullptr;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !giver; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            float x = 0.0f, y = 0.0f;
            if (b) b->GetSpriteCentre(&x, &y);
            x += map.Camera.CameraX;
            y += map.Camera.CameraY;
            if (b && b->GetType() == 0 && x > 100.0f && x < 900.0f && y > 150.0f && y < 600.0f) giver = b;
        }
        if (!offered || !giver) return false;
        offered->IsActive = 1;
        offered->IsOffered = 1;
        offered->OfferMode = 2;
        offered->GiverBuildingId = giver->Id;
        giver->SetLinkedQuest(offered->Id);
    }
    return true;
}

// A dwelling taken on the pointer, as from the build menu; false without it.
bool QuestFrameInHand(CMap& map) {
    ControlsOf(map).StartPlacement(FrameKindOf(map, 0));
    return map.Placement.PlacementDesc >= 0;
}

// One frame: the step, then the drawing. The measured frames call it by a name of their own, so that
// a profiler can count them alone (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*QuestFrameMeasured*').
void QuestFrameOnce(CMap& map, host::RecordingDevice* device) {
    map.Update(kQuestFrameStep);
    device->ClearLog();
    grBeginFrame();
    map.Draw(1.0f);
    grPresent(nullptr, nullptr);
}

[[gnu::noinline]] void QuestFrameMeasured(CMap& map, host::RecordingDevice* device) { QuestFrameOnce(map, device); }

void BM_QuestFrame(benchmark::State& state) {
    const auto side = static_cast<int32_t>(state.range(0));
    if (!DemoViewSetUp(kQuestFrameVillagers, 0)) {
        state.SkipWithError("no demo data");
        return;
    }
    CMap& map = *g_pMap;
    if (side > 0) QuestFrameGrow(map, side);
    QuestFrameClearJunk(map);
    if (!QuestFrameHall(map) || !QuestFrameHouse(map)) {
        state.SkipWithError("no place for the city hall and the villagers' homes");
        return;
    }
    if (!QuestFrameUnderWay(map, state.range(1))) {
        state.SkipWithError("the level has no road quest, giver or building to put down");
        return;
    }
    host::RecordingDevice* device = host::RecordingGfxDevice();
    // The first frames load the pictures the view shows, fade the marks in and bring the start's
    // quest window, which drops what the pointer holds; then the dwelling is taken in hand.
    for (int32_t i = 0; i < 40; ++i) QuestFrameOnce(map, device);
    if ((state.range(1) & kFrameInHand) && !QuestFrameInHand(map)) {
        state.SkipWithError("no dwelling to put down");
        return;
    }
    for (int32_t i = 0; i < 5; ++i) QuestFrameOnce(map, device);
    // Every picture the scene lists is loaded before the measured frames: a villager turning or
    // starting a new walk shows a picture for the first time at any frame, and its loading, not the
    // frame, would be measured.
    for (int32_t k = 0; k < g_pScene->TextureCount(); ++k) g_pScene->GetTextureImage(k);
    for (auto _ : state) QuestFrameMeasured(map, device);
    state.counters["cells"] = map.Grid.Cells.count;
    state.counters["in_hand"] = map.Placement.PlacementDesc >= 0 ? 1 : 0;
}
BENCHMARK(BM_QuestFrame)
    ->ArgsProduct({{0}, {0, 1, 2, 4, 7}})
    ->Args({127, 0})
    ->Args({127, 4})
    ->Args({127, 7})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
