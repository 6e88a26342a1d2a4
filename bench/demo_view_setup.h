#pragma once
// The demo level in the world over the recording device (vertices not kept), filled up with junk
// buildings and villagers of one kind, the camera on the start view, and the villagers given homes
// and work places: the setting of the map view and game frame benchmarks.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/random.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "host/gfx_recording.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/map_passability.h"

inline constexpr int32_t kViewBuildings = 60;
inline constexpr int32_t kViewJunkKind = 110;
inline constexpr int32_t kFrameHomes = 20;  // and as many work places

// False without the demo data. `junk` piles, on every third cell from the map's top; villagers beyond one a walkable
// cell share cells, each pass over the map at other sub-cell places.
inline bool DemoViewSetUp(int32_t villagers, int32_t junk = kViewBuildings) {
    std::error_code ec;
    std::filesystem::current_path(KH_RUN_DIR, ec);
    if (ec || !std::filesystem::exists("game.ini")) return false;
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "kh_bench_map_view_user";
    std::filesystem::create_directories(user, ec);
    setenv("XDG_DATA_HOME", user.c_str(), 1);
    ResetShellForTests();
    g_pMap->Clear();
    g_pMap->Reset();
    g_pScene->ReleaseResources();
    g_pScene->Clear();
    ResetWellKnownResources();
    grResetForTests();
    InitProfilePaths();
    host::UseRecordingGfx();
    host::RecordingGfxConfig().keepVertices = false;
    static int window;
    grInit(1024, 768, 16, 0, 0, &window);
    g_pScene->LoadFastLoad();
    g_pScene->LoadResourceLists();
    g_pMap->Init();
    g_randomSeed = 1234;
    CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.Grid.Cells.count && map.BuildingReg.Buildings.count < junk; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (cell->BuildingId >= 0 || cell->ZoneTag > map.Grid.OpenZoneLevel || !cell->IsWalkableTerrain() ||
            (cell->Col + cell->Row) % 3 != 0)
            continue;
        auto* junk = new CBuilding(kViewJunkKind, cell->Col, cell->Row);
        map.BuildingReg.AddBuilding(junk);
    }
    const int32_t kind = map.UnitReg.RandomUnitDesc(1);
    for (int32_t pass = 0; pass < 25 && map.UnitReg.Units.count < villagers; ++pass) {
        const int32_t before = map.UnitReg.Units.count;
        for (int32_t k = 0; k < map.Grid.Cells.count && map.UnitReg.Units.count < villagers; ++k) {
            CMapEllement* cell = map.Grid.Cells[k];
            if (cell->BuildingId >= 0 || !cell->IsWalkableTerrain()) continue;
            auto* unit = new CUnit(kind < 0 ? 0 : kind, cell->Col, cell->Row, (2 + pass) % 5, (2 + pass / 5) % 5);
            if (unit->Removed) {
                delete unit;
                continue;
            }
            map.UnitReg.AddUnit(unit);
        }
        if (map.UnitReg.Units.count == before) break;
    }
    map.Camera.CameraX = -512.0f;
    map.Camera.CameraY = -400.0f;
    g_pScene->mouseX = 512;
    g_pScene->mouseY = 300;
    return true;
}

inline int32_t FrameKindOf(const CMap& map, int32_t typeCode) {
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (map.BuildingReg.BuildingDescs[k] && map.BuildingReg.BuildingDescs[k]->TypeCode == typeCode) return k;
    return -1;
}

// Every villager lives in one building of `ids` and works in the next (the ids go home, work, home,
// work...); the passability is brought up to date with the new buildings. Returns the pairs used.
inline int32_t FrameGiveHomesAndWork(CMap& map, const std::vector<int32_t>& ids) {
    const int32_t pairs = static_cast<int32_t>(ids.size()) / 2;
    for (int32_t k = 0; k < map.UnitReg.Units.count && pairs > 0; ++k) {
        map.UnitReg.Units[k]->HomeBuildingId = ids[(k % pairs) * 2];
        map.UnitReg.Units[k]->WorkBuildingId = ids[(k % pairs) * 2 + 1];
    }
    UpdateBlockedCells(map);
    RebuildPassability(map);
    map.PassGrids.PassabilityDirty = 0;
    return pairs;
}

// Dwellings and workshops on free open cells, every villager living in one and working in another,
// so that the world step runs their days rather than sending the homeless away.
inline void FrameHouseVillagers(CMap& map) {
    const int32_t house = FrameKindOf(map, 0), work = FrameKindOf(map, 8);
    if (house < 0 || work < 0) return;
    std::vector<int32_t> ids;
    for (int32_t k = 0; k < map.Grid.Cells.count && static_cast<int32_t>(ids.size()) < 2 * kFrameHomes; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (cell->BuildingId >= 0 || cell->ZoneTag > map.Grid.OpenZoneLevel || !cell->IsWalkableTerrain() ||
            (cell->Col + cell->Row) % 3 != 1)
            continue;
        auto* b = new CBuilding(ids.size() % 2 == 0 ? house : work, cell->Col, cell->Row);
        if (const CBuildingLevelDesc* level = b->GetLevelDesc()) b->Progress = level->Work;
        map.BuildingReg.AddBuilding(b);
        ids.push_back(b->Id);
    }
    FrameGiveHomesAndWork(map, ids);
}
