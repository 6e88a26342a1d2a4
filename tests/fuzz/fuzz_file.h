#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// The readers take file names: each input is written to one scratch file of this process, in
// memory where the system offers it (the ini writer flushes every file it writes to the disk).
inline std::string FuzzScratchFile(const char* suffix, const uint8_t* data, size_t size) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string path = std::string(folder) + "/kh_fuzz_" + std::to_string(getpid()) + suffix;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}
