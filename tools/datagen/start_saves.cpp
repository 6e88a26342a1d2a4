// The start saves a new player begins from, written through the game's own save code.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"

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

// The demo's two achievements, in the order of the description file: felling trees, watched from
// the start, and putting out fires.
void AddDemoAchievements(CMap* map) {
    struct Demo {
        int32_t kind, target, id, active;
        const char* key;
    } const demos[] = {{0, 10, 1, 1, "ACH_WOODCUTTER"}, {12, 3, 2, 0, "ACH_FIREWATCH"}};
    for (const Demo& d : demos) {
        auto* a = new CAchivmentDesc;
        a->Kind = d.kind;
        a->Target = d.target;
        a->Id = d.id;
        a->InitiallyActive = a->IsActive = d.active;
        a->TextKey = d.key;
        a->DescKey = std::string(d.key) + "_DESC";
        map->AddAchivmentDesc(a);
    }
}
}  // namespace

bool WriteStartSaves(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    g_pMap->Clear();
    g_pScene->ClearProgressScreens();
    bool ok = WriteThroughScene(ctx.runDir + "/data/start_save.dat", [](int32_t h) { g_pMap->SaveState(h); });
    AddDemoAchievements(g_pMap);
    ok = WriteThroughScene(ctx.runDir + "/data/start_save_achiv.dat",
                           [](int32_t h) { g_pMap->SaveAchivProgress(h); }) &&
         ok;
    while (g_pMap->Achievements.count > 0) g_pMap->RemoveAchivmentAt(g_pMap->Achievements.count - 1);
    return ok;
}

}  // namespace datagen
