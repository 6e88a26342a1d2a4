// libFuzzer target: the JPG picture reader on arbitrary bytes.
#include "engine/graphics/jpg_image.h"
#include "tests/fuzz/picture_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cJPGImage img;
    FuzzPicture(img, data, size);
    return 0;
}
