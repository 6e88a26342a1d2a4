// libFuzzer target: the WAV reader on arbitrary bytes.
#include "tests/fuzz/audio_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFileWAV reader;
    FuzzAudioReader(reader, ".wav", data, size);
    return 0;
}
