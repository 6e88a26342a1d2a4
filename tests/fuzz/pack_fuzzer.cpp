// Feeds arbitrary bytes to the pack archive reader and the unpacker.
#include <cstdint>
#include <cstdio>

#include "engine/files/file_log.h"
#include "engine/files/pack_archive.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    std::string path = FuzzScratchFile(".pak", data, size);
    packOpen(path.c_str());
    for (int32_t i = 0; i < packEntryCount(); ++i) {
        std::string name = packEntryAt(i)->name;
        uint8_t* a = nullptr;
        uint8_t* b = nullptr;
        // Reads the entry twice into separate buffers, each released on its own, so a second read
        // must not hand out the first one's memory.
        int32_t n = packRead(name.c_str(), &a);
        packRead(name.c_str(), &b);
        // Touches both ends of the buffer, so a returned length larger than the allocation is
        // noticed.
        if (a && n > 0) (void)(a[0] + a[n - 1]);
        memFree(a);
        memFree(b);
    }
    uint8_t* out = nullptr;
    // The unpacker gets the raw input itself, independent of whether it opened as an archive.
    unpackZ(data, static_cast<int32_t>(size), &out, "input");
    memFree(out);
    packFreeAll();
    std::remove(path.c_str());
    return 0;
}
