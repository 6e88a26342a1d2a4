// libFuzzer target: the Ogg Vorbis reader on arbitrary bytes.
#include "tests/fuzz/audio_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFileOGG reader;
    FuzzAudioReader(reader, ".ogg", data, size);
    return 0;
}
