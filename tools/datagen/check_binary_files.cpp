// The binary files read back with the game's readers and written again with its writers hold the
// same bytes: the start progress file, the fast-load file (which holds every picture the game
// only looks up) and every animation. (The description
// file and the start save check themselves as they are written, away from the texts: here a
// quest page read with its text stretches to the time the text takes to read, and a load names
// villagers afresh.)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/animation/animation.h"
#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"

namespace datagen {

namespace {

bool SameAsWritten(const std::string& file, const std::string& again) {
    const bool same = SameFileBytes(file, again);
    if (!same) std::fprintf(stderr, "%s: read back and written again, the bytes differ\n", file.c_str());
    std::remove(again.c_str());
    return same;
}

// A scene file opened for reading (mode 1) or writing (mode 2) and handed to `use`.
template <typename Use>
bool ThroughSceneFile(const std::string& file, int32_t mode, Use use) {
    const int32_t handle = g_pScene->OpenFile(file.c_str(), mode, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "%s: cannot be opened\n", file.c_str());
        return false;
    }
    use(handle);
    g_pScene->CloseFile(handle);
    return true;
}

// The pictures the game only looks up and never registers: the fast-load file must hold them.
bool FastLoadHoldsFoundPictures() {
    std::vector<std::string> names = {"data\\back.png",  "data\\tile.png",          "data\\black01.jpg",
                                      "data\\white.jpg", "data\\text_bubble01.jpg", "data\\worker_m_idle1_ne.png"};
    for (int32_t i = 1; i <= 10; ++i)
        names.push_back("data\\bubble" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png");
    bool ok = true;
    for (const std::string& name : names) {
        const int32_t before = g_pScene->TextureCount();
        g_pScene->FindOrAddTexture(name.c_str(), 1);
        if (g_pScene->TextureCount() == before) continue;
        std::fprintf(stderr, "data\\tex_fast_load.dat: lacks %s, which the game only looks up\n", name.c_str());
        ok = false;
    }
    return ok;
}

bool AnimationsRoundTrip(const Context& ctx) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ctx.runDir + "/data", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".anm") files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const std::string& file : files) {
        const std::string bytes = ReadWholeFile(file);
        C_Animation animation(file.c_str());
        const bool read = animation.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const std::vector<uint8_t> again = animation.SaveToBytes();
        if (!read || std::string(again.begin(), again.end()) != bytes) {
            std::fprintf(stderr, "%s: read back and written again, the bytes differ (%zu bytes, %zu again)\n",
                         file.c_str(), bytes.size(), again.size());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool CheckBinaryFiles(const Context& ctx) {
    RunFolderScope in(ctx.runDir);
    if (!in.Entered() || !ReadWorldBack(ctx)) return false;
    const std::string data = ctx.runDir + "/data/";
    const std::string achiv = data + "start_save_achiv.dat", fastLoad = data + "tex_fast_load.dat";
    bool ok = ThroughSceneFile(achiv, 1, [](int32_t h) { g_pMap->LoadAchivProgress(h); }) &&
              ThroughSceneFile(achiv + ".check", 2, [](int32_t h) { g_pMap->SaveAchivProgress(h); }) &&
              SameAsWritten(achiv, achiv + ".check");
    ForgetWorldBack();
    g_pScene->LoadFastLoadFile(fastLoad.c_str());
    g_pScene->SaveFastLoadFile((fastLoad + ".check").c_str());
    ok = SameAsWritten(fastLoad, fastLoad + ".check") && ok;
    ok = FastLoadHoldsFoundPictures() && ok;
    g_pScene->Clear();
    return AnimationsRoundTrip(ctx) && ok;
}

}  // namespace datagen
