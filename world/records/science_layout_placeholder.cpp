// Stand-in until the scene lays texts out in boxes: the description gets no lines and keeps the
// starting scale.
#include "world/records/science.h"

void ScienceLayoutDescription(int32_t, int32_t, int32_t, int32_t, std::vector<std::u16string>* lines, float*) {
    if (lines) lines->clear();
}
