// libFuzzer target: the bitmap-font metrics reader on arbitrary bytes, then measuring with the
// tables it built.
#include "engine/graphics/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FontRecord font;
    font.width = 256;
    font.height = 48;
    fontParseMetrics(&font, data, static_cast<int32_t>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size));
    char16_t text[] = {u'A', 32, 7, 0xFFFF, 0x0410, 0};
    static volatile int32_t sink;
    sink = sink + fontTextWidth(&font, text, -1) + fontSpaceWidth(&font) + fontStyleCount(&font);
    return 0;
}
