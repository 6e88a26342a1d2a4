// The facing directions for which an action has a picture.
#include "engine/core/random.h"
#include "settlement/units/unit_action_desc.h"

namespace {
// The second remainder is needed because % keeps the sign in C++: -1 gives -1, then 7, and stays
// 7, while 8 gives 0.
int32_t ActionDirWrap(int32_t d) { return ((d % 8) + 8) % 8; }
bool ActionDirInRange(int32_t d) { return d >= 0 && d < 8; }
}  // namespace

int32_t CUnitActionDesc::RandomDirection() const {
    int32_t found[8];
    int32_t n = 0;
    for (int32_t d = 0; d < 8; ++d)
        if (PictureId[d] >= 0) found[n++] = d;
    if (n == 0) return 0;
    // The seed only steps when there is a picture to choose, since the empty case has returned
    // before this.
    return found[RandomValueToInt(RandomStep(g_randomSeed), n)];
}

int32_t CUnitActionDesc::NearDirection(int32_t d) const {
    if (!ActionDirInRange(d)) return RandomDirection();
    const int32_t before = ActionDirWrap(d - 1), after = ActionDirWrap(d + 1);
    if (PictureId[before] >= 0) return before;
    if (PictureId[after] >= 0) return after;
    return RandomDirection();
}

int32_t CUnitActionDesc::GetDirection(int32_t d) const {
    if (!ActionDirInRange(d)) return RandomDirection();
    if (PictureId[d] >= 0) return d;
    // Four steps each way cover the whole circle. From 0 with pictures at 2 and 7, k = 1 tries 7
    // first and returns it.
    for (int32_t k = 1; k <= 4; ++k) {
        if (PictureId[ActionDirWrap(d - k)] >= 0) return ActionDirWrap(d - k);
        if (PictureId[ActionDirWrap(d + k)] >= 0) return ActionDirWrap(d + k);
    }
    return RandomDirection();
}

int32_t CUnitActionDesc::PrevDirection(int32_t d) const {
    if (!ActionDirInRange(d)) return RandomDirection();
    // The eighth step comes back to d itself, so d is returned when it is the only direction with
    // a picture.
    for (int32_t k = 1; k <= 8; ++k)
        if (PictureId[ActionDirWrap(d - k)] >= 0) return ActionDirWrap(d - k);
    return RandomDirection();
}
