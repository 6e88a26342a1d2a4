#include <gtest/gtest.h>

#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"

namespace {

TEST(RenderStateWord, SetBlendReplacesOnlyTheTopByte) {
    RenderStateWord w{0x65010404};
    w.SetBlend(5, 2);  // source alpha, destination one: the additive pair
    EXPECT_EQ(w.value, 0x25010404u);
    w.SetBlend(0x15, 0x16);  // only the low four bits of each count
    EXPECT_EQ(w.value, 0x65010404u);
}

TEST(TextureHeight, IsTheFrameHeightOrZero) {
    EXPECT_EQ(TextureHeight(nullptr), 0);
    TextureRecord r;
    r.height = 48;
    EXPECT_EQ(TextureHeight(&r), 48);
}

}  // namespace
