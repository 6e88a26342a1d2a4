// Feeds arbitrary bytes to the world as a saved game (header, progress notices, cells, buildings,
// the states and lists after them) and to the scene as a hit-test mask whose size and frames come
// from the input's first bytes.
#include <cstdint>
#include <cstring>

#include "engine/diag/log.h"
#include "engine/files/file_log.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "tests/fuzz/fuzz_file.h"
#include "world/map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    diagSetWarningSink([](const char*) {});
    CScene* scene = g_pScene;
    const std::string path = FuzzScratchFile(".dat", data, size);
    const int32_t handle = scene->OpenFile(path.c_str(), 1, 0);
    if (handle > 0) {
        g_pMap->LoadState(handle);
        scene->CloseFile(handle);
        g_pMap->CanSaveState();
    }

    int8_t shape[4] = {};
    std::memcpy(shape, data, size < 4 ? size : 4);
    const int32_t mask = scene->AddMask(path.c_str(), shape[0], shape[1], 0, shape[2], shape[3] * 40);
    if (CAnimationMaskDesc* m = scene->GetMask(mask)) {
        for (int32_t t : {0, 7, -333, INT32_MIN}) {
            m->HitTest(shape[0] - 1, shape[1] - 1, t);
            m->HitTestRect(0, 0, shape[0], shape[1], t);
        }
        m->HitTestAtPhase(1, 1, -1.5f);
    }
    scene->Clear();
    return 0;
}
