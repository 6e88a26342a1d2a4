// Whole-file reading and writing for the picture readers, over the standard library until the
// file layer's whole-file reader is available here.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/graphics/file_image.h"

// On success the caller owns the block and hands it to ReleaseFileBytes. A missing, empty or
// partly read file gives 0 and a null out.
int32_t ReadFileBytes(const char* fileName, uint8_t** out) {
    *out = nullptr;
    if (!fileName || !*fileName) return 0;
    std::string path(fileName);
    for (char& c : path)
        if (c == '\\') c = '/';
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // A failed ftell returns -1 and is caught here too; the upper bound keeps the result within
    // int32_t.
    if (size <= 0 || size > 0x7FFFFFFF) {
        std::fclose(f);
        return 0;
    }
    auto* bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    // A failed allocation counts as 0 bytes read and so takes the same exit as a short read.
    const size_t got = bytes ? std::fread(bytes, 1, static_cast<size_t>(size), f) : 0;
    std::fclose(f);
    if (got != static_cast<size_t>(size)) {
        std::free(bytes);
        return 0;
    }
    *out = bytes;
    return static_cast<int32_t>(size);
}

void ReleaseFileBytes(void* bytes) { std::free(bytes); }

// Returns 0 on success. Writing beside the target first means a failed write leaves the old file
// as it was.
int32_t WriteFileBytes(const char* fileName, const uint8_t* bytes, size_t size) {
    if (!fileName || !*fileName) return 1;
    std::string path(fileName);
    for (char& c : path)
        if (c == '\\') c = '/';
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return 1;
    const bool ok = std::fwrite(bytes, 1, size, f) == size && std::fflush(f) == 0;
    // fclose comes first in the test, so the file is closed on each path before it is renamed or
    // removed.
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
