// Feeds arbitrary bytes to the scene as its texture and text snapshot, then looks names up in
// whatever registries it produced.
#include <cstdint>

#include "engine/files/file_log.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    CScene* scene = g_pScene;
    const std::string path = FuzzScratchFile(".dat", data, size);
    if (scene->LoadFastLoadFile(path.c_str())) {
        for (int32_t i = 0; i < scene->TextureCount(); ++i) {
            const C_Texture* t = scene->GetTextureDesc(i);
            if (scene->FindOrAddTexture(t->file.c_str(), 0) < 0 && !t->file.empty()) __builtin_trap();
        }
        scene->FindText("k", nullptr, 1);
        scene->FindOrAddTexture("data\\x.png", 1);
    }
    scene->Clear();
    return 0;
}
