// Feeds arbitrary bytes to the animation reader from a file on disk; a file it keeps must write
// back as bytes it reads the same way, and must play without harm.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/file_log.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "tests/fuzz/fuzz_file.h"

namespace {
// Each read drops one leading backslash from a file name, so a name that still begins with one
// reads back one backslash shorter, and the written bytes differ by design.
bool AnmFuzzNamesStable(const C_AnimationObject* object) {
    for (const std::string* file : {&object->pictureFile, &object->maskFile, &object->fontFile})
        if (!file->empty() && (*file)[0] == '\\') return false;
    for (int32_t i = 0; i < object->GetChildCount(); ++i)
        if (!AnmFuzzNamesStable(object->GetChild(i))) return false;
    return true;
}

bool AnmFuzzAllNamesStable(const C_Animation& animation) {
    for (int32_t i = 0; i < animation.GetObjectCount(); ++i)
        if (!AnmFuzzNamesStable(animation.GetObject(i))) return false;
    return true;
}
}  // namespace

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
    if (animation.GetObjectCount() > 0 && AnmFuzzAllNamesStable(animation) && again.SaveToBytes() != written)
        std::abort();
    for (float t : {0.0f, 0.5f, 2.0f, 1000.0f}) {
        const float shown = animation.Play(t, 1.0f, 400.0f, 300.0f, 1);
        animation.ReleaseStop(shown);
        animation.HitTest(400.0f, 300.0f, t, 1.0f, 400.0f, 300.0f);
    }
    animation.GetLength();
    return 0;
}
