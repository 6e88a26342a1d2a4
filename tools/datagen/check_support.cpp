// What the self-checks share: the written description file read into the world.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_descriptions.h"

namespace datagen {

bool ReadWorldBack(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    g_pMap->Reset();
    g_pScene->Clear();
    const std::string path = ctx.runDir + "/data/description.dat";
    const int32_t handle = g_pScene->OpenFile(path.c_str(), 1, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "%s: cannot be opened\n", path.c_str());
        return false;
    }
    LoadDescriptions(*g_pMap, handle);
    g_pScene->CloseFile(handle);
    return true;
}

bool ReadWorldFile(const std::string& path, WorldFile what) {
    const int32_t handle = g_pScene->OpenFile(path.c_str(), 1, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    if (what == WorldFile::kDescriptions)
        LoadDescriptions(*g_pMap, handle);
    else if (what == WorldFile::kLevel)
        g_pMap->LoadState(handle);
    else
        g_pMap->LoadAchivProgress(handle);
    g_pScene->CloseFile(handle);
    return true;
}

void ForgetWorldBack() {
    if (g_pMap) g_pMap->Reset();
    if (g_pScene) g_pScene->Clear();
}

}  // namespace datagen
