// What the self-checks share: the written description file read into the world, and the start
// save read back for a check's faults.
#include <cstdio>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/records/tree_desc.h"

namespace datagen {

// Success leaves the descriptions loaded in the global world for the caller to inspect;
// CheckTipsAndCursor copies out the tip names it wants and then calls ForgetWorldBack.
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

// Uses g_pScene and g_pMap without testing them, so callers do that first. It resets nothing,
// which lets CheckStartState read descriptions, level and progress into the same world one after
// another. True means the file opened and went to its loader.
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

// Tests each global separately, so it can be called even when one is null.
void ForgetWorldBack() {
    if (g_pMap) g_pMap->Reset();
    if (g_pScene) g_pScene->Clear();
}

bool CheckStartSave(const Context& ctx, StartSaveFaults faults) {
    if (!g_pScene || !g_pMap) return false;
    g_pMap->Reset();
    bool ok = ReadWorldFile(ctx.runDir + "/data/description.dat", WorldFile::kDescriptions);
    // The cells' trees are read without their pictures.
    for (int32_t k = 0; k < WorldTreeKinds().TreeDescs.count; ++k)
        if (CTreeDesc* tree = WorldTreeKinds().TreeDescs[k]) tree->StandingPicture = tree->FellingPicture = -1;
    // Comes after the loop above because the tree pictures must be -1 before the level's cells are
    // read; a failed description read skips it.
    ok = ok && ReadWorldFile(ctx.runDir + "/data/start_save.dat", WorldFile::kLevel);
    if (ok)
        for (const std::string& fault : faults(*g_pMap)) {
            std::fprintf(stderr, "data\\start_save.dat: %s\n", fault.c_str());
            ok = false;
        }
    // Reached after a failed read too, so a half-filled world is not left for the next check.
    g_pMap->Clear();
    g_pMap->Reset();
    g_pScene->Clear();
    g_pScene->ClearProgressScreens();
    return ok;
}

}  // namespace datagen
