// libFuzzer target: the cursor and icon file reader on arbitrary bytes.
#include "engine/diag/log.h"
#include "engine/graphics/icon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    diagSetWarningSink([](const char*) {});
    IconPicture picture;
    if (ReadIconFile(data, size, &picture) &&
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        __builtin_trap();
    return 0;
}
