// libFuzzer target: the PNG picture reader on arbitrary bytes.
#include "engine/graphics/png_image.h"
#include "tests/fuzz/picture_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cPNGImage img;
    FuzzPicture(img, data, size);
    return 0;
}
