// Feeds arbitrary bytes to the animation reader from a file on disk; a file it keeps must write
// back as bytes it reads the same way, and must play without harm.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/files/file_log.h"
#include "game/animation/animation.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    const std::string path = FuzzScratchFile(".anm", data, size);
    C_Animation animation(path.c_str());
    animation.Load();
    animation.CollectSoundKeys();
    animation.CollectStopKeys();
    const std::vector<uint8_t> written = animation.SaveToBytes();
    C_Animation again("again.anm");
    if (animation.GetObjectCount() > 0 && !again.LoadFromBytes(written.data(), written.size())) std::abort();
    if (again.SaveToBytes() != written && animation.GetObjectCount() > 0) std::abort();
    for (float t : {0.0f, 0.5f, 2.0f, 1000.0f}) {
        const float shown = animation.Play(t, 1.0f, 400.0f, 300.0f, 1);
        animation.ReleaseStop(shown);
        animation.HitTest(400.0f, 300.0f, t, 1.0f, 400.0f, 300.0f);
    }
    animation.GetLength();
    return 0;
}
