// The start saves a new player begins from, written through the game's own save code from the
// start level built over the world's description lists, and read back with the game's reader.
#include <cstdio>
#include <string>

#include "engine/core/random.h"
#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/quest.h"

namespace datagen {

namespace {
constexpr int32_t kStartNameSeed = 20261;

bool WriteThroughScene(const std::string& path, int32_t (*write)(int32_t handle)) {
    const int32_t handle = g_pScene->OpenFile(path.c_str(), 2, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const int32_t written = write(handle);
    g_pScene->CloseFile(handle);
    if (!written) std::fprintf(stderr, "%s: the world refused the write\n", path.c_str());
    return written != 0;
}

int32_t StartSaveState(int32_t handle) { return g_pMap->SaveState(handle); }
// A new player's statistics: every counter at 0 but those of the achievements met when nothing is
// left (no swamp, no lava, nothing to research), which start at 1 so that none is met at once.
int32_t StartSaveAchiv(int32_t handle) {
    CMap& map = *g_pMap;
    for (int32_t MapStats::*counter :
         {&MapStats::QuestsCompletedCount, &MapStats::QuestsMetOnOfferCount, &MapStats::TreesGrownCount,
          &MapStats::SpareStatCount, &MapStats::JunkClearedCount, &MapStats::ObjectsOpenedCount,
          &MapStats::HandGatherCount, &MapStats::RepairedCount, &MapStats::FiresPutOutCount,
          &MapStats::BuiltBuildingCount, &MapStats::RoadCellCount, &MapStats::RevoltActive})
        map.Stats.*counter = 0;
    map.Stats.SwampCellCount = map.Stats.Terrain14CellCount = map.Stats.UnresearchedCount = 1;
    map.SaveAchivProgress(handle);
    return 1;
}

// The level read back holds the grid, the buildings, the closed ground and the first quest, offered
// and not yet in the journal.
bool StartSaveReadsBack(const std::string& path, int32_t buildings) {
    const int32_t handle = g_pScene->OpenFile(path.c_str(), 1, 0);
    if (handle <= 0) return false;
    g_pMap->LoadState(handle);
    g_pScene->CloseFile(handle);
    const CMapEllement* closed = WorldGrid().GetEllement(0, 2);
    const CQuest* first = WorldQuestLog().FindQuestById(0);
    return WorldGrid().Cells.count == kDemoMapWidth * kDemoMapHeight &&
           WorldBuildingReg().Buildings.count == buildings && closed && closed->TerrainType == Terrain::Closed &&
           first && first->IsActive && first->IsOffered && WorldQuestLog().Journal.count == 0 &&
           WorldManaBar().ManaMaxBase > 0.0f;
}
}  // namespace

bool WriteStartSaves(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    g_pScene->ClearProgressScreens();
    FillStartLevel(*g_pMap);
    // Random fires and damage wait for the tutorial's fire and damage tips to switch them on; then
    // the first strikes follow within minutes.
    WorldDisasters().FireDisastersOn = WorldDisasters().DamageDisastersOn = 0;
    WorldDisasters().FireDisasterTimer = 90.0f;
    WorldDisasters().DamageDisasterTimer = 150.0f;
    // A new player owns a few artifacts from the start: in the progress file the artifacts screen
    // reads before a game, and in the saved level whose found objects a game's load puts in place.
    AddStartArtifacts(*g_pMap);
    const std::string path = ctx.runDir + "/data/start_save.dat";
    const std::string again = ctx.runDir + "/data/start_save.check";
    bool ok = WriteThroughScene(path, StartSaveState);
    const int32_t buildings = WorldBuildingReg().Buildings.count;
    // A load names the villagers afresh: the file keeps the names a load from a fixed seed gives,
    // so that a load from that seed writes it again byte for byte.
    g_randomSeed = kStartNameSeed;
    ok = StartSaveReadsBack(path, buildings) && WriteThroughScene(path, StartSaveState) && ok;
    ok = WriteThroughScene(ctx.runDir + "/data/start_save_achiv.dat", StartSaveAchiv) && ok;
    g_randomSeed = kStartNameSeed;
    if (!StartSaveReadsBack(path, buildings) || !WriteThroughScene(again, StartSaveState) ||
        !SameFileBytes(path, again)) {
        std::fprintf(stderr, "%s does not read back as written\n", path.c_str());
        ok = false;
    }
    std::remove(again.c_str());
    g_pMap->Clear();
    g_pScene->ClearProgressScreens();
    return ok;
}

}  // namespace datagen
