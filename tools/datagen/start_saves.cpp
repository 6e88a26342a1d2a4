// The start saves a new player begins from, written through the game's own save code.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "settlement/units/unit.h"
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
    AddDemoVillagers(*g_pMap);
    bool ok = WriteThroughScene(ctx.runDir + "/data/start_save.dat", [](int32_t h) { g_pMap->SaveState(h); });
    while (g_pMap->Units.count > 0) g_pMap->RemoveUnit(g_pMap->Units[g_pMap->Units.count - 1]->Id);
    FillDemoAchievements(*g_pMap);
    ok = WriteThroughScene(ctx.runDir + "/data/start_save_achiv.dat",
                           [](int32_t h) { g_pMap->SaveAchivProgress(h); }) &&
         ok;
    while (g_pMap->Achievements.count > 0) g_pMap->RemoveAchivmentAt(g_pMap->Achievements.count - 1);
    return ok;
}

}  // namespace datagen
