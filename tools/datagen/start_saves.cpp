// The start saves a new player begins from, written through the game's own save code.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"

namespace datagen {

namespace {
bool WriteThroughScene(const std::string& path, void (*write)(int32_t handle)) {
    const int32_t handle = g_pScene->OpenFile(path.c_str(), 2, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    write(handle);
    g_pScene->CloseFile(handle);
    return true;
}

}  // namespace

bool WriteStartSaves(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    g_pMap->Clear();
    g_pScene->ClearProgressScreens();
    // The start save holds the demo level's ground, roads, buildings and villagers, the buildings
    // placed with the demo's building kinds.
    const bool madeKinds = g_pMap->BuildingDescs.count == 0;
    if (madeKinds) MakeBuildingKinds(g_pMap->BuildingDescs);
    LayOutDemoGrid(*g_pMap);
    FillDemoMap(*g_pMap);
    AddDemoVillagers(*g_pMap);
    bool ok = WriteThroughScene(ctx.runDir + "/data/start_save.dat", [](int32_t h) { g_pMap->SaveState(h); });
    g_pMap->Clear();
    g_pMap->DeleteCells();
    if (madeKinds) DeleteAllAndClear(g_pMap->BuildingDescs);
    FillDemoAchievements(*g_pMap);
    AddStartArtifacts(*g_pMap);
    ok = WriteThroughScene(ctx.runDir + "/data/start_save_achiv.dat",
                           [](int32_t h) { g_pMap->SaveAchivProgress(h); }) &&
         ok;
    while (g_pMap->Achievements.count > 0) g_pMap->RemoveAchivmentAt(g_pMap->Achievements.count - 1);
    g_pMap->Clear();
    return ok;
}

}  // namespace datagen
