#pragma once
#include <cstdint>
#include <vector>

#include "engine/sound/sound_file.h"
#include "tests/fuzz/fuzz_file.h"

// Opens the input with the reader and reads it through twice, once to the end with silence and
// once looping past the end, in small pieces, as the ring refill does.
inline void FuzzAudioReader(CFileSND& reader, const char* suffix, const uint8_t* data, size_t size) {
    const std::string path = FuzzScratchFile(suffix, data, size);
    if (reader.Open(path.c_str()) != 0) return;
    std::vector<uint8_t> piece(4096);
    const uint32_t total = reader.dataSize;
    for (int loop = 0; loop < 2; ++loop) {
        reader.Rewind();
        // Bounded: a file claiming gigabytes still gets only a few pieces read.
        for (uint32_t done = 0; done <= total && done < 64 * 4096; done += 4096)
            reader.Read(piece.data(), static_cast<int32_t>(piece.size()), loop);
    }
    reader.Close(0);
}
