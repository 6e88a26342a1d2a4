// Feeds arbitrary bytes to the world as a player's achievement progress file, into a world with
// three achievements and two object kinds; what it keeps must save and read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/files/file_log.h"
#include "engine/files/file_object.h"
#include "game/scene/scene.h"
#include "tests/fuzz/fuzz_file.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/object_desc.h"

namespace {
// The map outlives a single input, so the records are added on the first call and the count check
// stops later calls from adding them again. The map keeps the new objects. Ids run from 1 to 3,
// and the middle achievement starts active.
void PrepareAchivFuzzWorld(CMap* map) {
    if (map->Records.Achievements.count > 0) return;
    for (int32_t k = 0; k < 3; ++k) {
        auto* a = new CAchivmentDesc;
        a->Id = k + 1;
        a->TextKey = "ACH_FUZZ";
        a->InitiallyActive = k % 2;
        map->Records.AddAchivmentDesc(a);
    }
    map->Records.ObjectDescs.Add(new CObjectDesc("OBJECT_A", "a.png"));
    map->Records.ObjectDescs.Add(new CObjectDesc("OBJECT_B", "b.png"));
}

// Writes the current progress to path and returns the bytes read back from disk. The second
// OpenFile argument is 0 for writing and 1 for reading, and a handle of 0 or less means failure. A
// failed open or lookup gives an empty string.
std::string SaveAchivFuzzBytes(CScene* scene, const std::string& path) {
    const int32_t handle = scene->OpenFile(path.c_str(), 0, 0);
    if (handle <= 0) return std::string();
    g_pMap->SaveAchivProgress(handle);
    scene->CloseFile(handle);
    const int32_t read = scene->OpenFile(path.c_str(), 1, 0);
    std::string bytes;
    if (const c_File* file = scene->FindFile(read))
        bytes.assign(reinterpret_cast<const char*>(file->Data()), static_cast<size_t>(file->Size()));
    scene->CloseFile(read);
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Malformed input can log on each run, so the lines are discarded.
    filesSetLogSink([](const char*) {});
    CScene* scene = g_pScene;
    PrepareAchivFuzzWorld(g_pMap);
    const std::string path = FuzzScratchFile(".dat", data, size);
    const int32_t handle = scene->OpenFile(path.c_str(), 1, 0);
    if (handle > 0) {
        g_pMap->LoadAchivProgress(handle);
        scene->CloseFile(handle);
    }
    const std::string again = path + ".again";
    const std::string first = SaveAchivFuzzBytes(scene, again);
    const int32_t reread = scene->OpenFile(again.c_str(), 1, 0);
    if (reread > 0) {
        g_pMap->LoadAchivProgress(reread);
        scene->CloseFile(reread);
    }
    // The second save overwrites the same file, so the first result has to be held in memory. A
    // difference aborts the process, which libFuzzer records as a crash for this input.
    if (SaveAchivFuzzBytes(scene, again) != first) std::abort();
    std::remove(again.c_str());
    return 0;
}
