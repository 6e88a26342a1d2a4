#include <gtest/gtest.h>

#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::RecordingGraphics;
using host::GfxCall;

class RenderStateTest : public RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        ASSERT_EQ(Init(), 0);
    }
    // The render-state calls of the log, as (state, value) pairs.
    static std::vector<std::pair<uint32_t, uint32_t>> RenderStateCalls() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& c : Dev()->calls)
            if (c.call == GfxCall::SetRenderState) out.emplace_back(c.a, c.b);
        return out;
    }
};

TEST_F(RenderStateTest, WordsDecodeIntoStageAndBlendStates) {
    struct Case {
        uint32_t word;
        uint32_t colourOp0, colourOp1, alphaOp0, blend, src, dest;
    };
    const Case cases[] = {
        {0x65010404, d3d::kTopModulate, d3d::kTopDisable, d3d::kTopModulate, 1, 5, 6},
        {0x25010402, d3d::kTopModulate, d3d::kTopDisable, d3d::kTopSelectArg1, 1, 5, 2},
        {0x65010204, d3d::kTopSelectArg1, d3d::kTopDisable, d3d::kTopModulate, 1, 5, 6},
        {0x65010202, d3d::kTopSelectArg1, d3d::kTopDisable, d3d::kTopSelectArg1, 1, 5, 6},
        {0x65010201, d3d::kTopSelectArg1, d3d::kTopDisable, d3d::kTopDisable, 0, 5, 6},
        {0x65010103, d3d::kTopDisable, d3d::kTopDisable, d3d::kTopSelectArg2, 1, 5, 6},
        {0x65010101, d3d::kTopDisable, d3d::kTopDisable, d3d::kTopDisable, 0, 5, 6},
        // A particle word with its own blend pair and no alpha operation still blends.
        {0x22010201, d3d::kTopSelectArg1, d3d::kTopDisable, d3d::kTopDisable, 1, 2, 2},
    };
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        grApplyStateWord(c.word);
        const auto& dev = *Dev();
        EXPECT_EQ(dev.stageStates[0][d3d::kTssColorOp], c.colourOp0);
        EXPECT_EQ(dev.stageStates[1][d3d::kTssColorOp], c.colourOp1);
        EXPECT_EQ(dev.stageStates[0][d3d::kTssAlphaOp], c.alphaOp0);
        EXPECT_EQ(dev.renderStates[d3d::kRsAlphaTestEnable], c.blend);
        EXPECT_EQ(dev.renderStates[d3d::kRsAlphaBlendEnable], c.blend);
        EXPECT_EQ(dev.renderStates[d3d::kRsSrcBlend], c.src);
        EXPECT_EQ(dev.renderStates[d3d::kRsDestBlend], c.dest);
    }
}

TEST_F(RenderStateTest, OnlyChangedSettingsReachTheDevice) {
    Frame();
    grApplyStateWord(0x65010404);
    Dev()->ClearLog();
    grApplyStateWord(0x65010404);
    EXPECT_TRUE(Dev()->calls.empty());

    // From the sprite word to the opaque untextured word: the colour and alpha operations change
    // and blending goes off; the blend factors are already right and are not sent.
    grApplyStateWord(0x65010101);
    EXPECT_EQ(Dev()->Count(GfxCall::SetTextureStageState), 2u);
    const auto states = RenderStateCalls();
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{d3d::kRsAlphaTestEnable, 0},
                                                                 {d3d::kRsAlphaBlendEnable, 0}};
    EXPECT_EQ(states, expected);
}

TEST_F(RenderStateTest, EachFrameSendsEverySettingOnceAgain) {
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Dev()->ClearLog();
        grBeginFrame();
        // The default states, each once, although the device already has most of them.
        EXPECT_EQ(Dev()->Count(GfxCall::SetRenderState), 35u);
        EXPECT_EQ(Dev()->Count(GfxCall::SetTextureStageState), 22u);
        EXPECT_EQ(Dev()->Count(GfxCall::Clear), 1u);
        Dev()->ClearLog();
        for (int i = 0; i < 3; ++i) grDrawRect(10 * i, 0, 10 * i + 5, 5, 0x80FF0000);
        // The blended word differs from the defaults only in the stage operations and switches
        // blending on once; the three rectangles then cost no state call.
        EXPECT_EQ(Dev()->Count(GfxCall::SetRenderState), 2u);
        EXPECT_EQ(Dev()->Count(GfxCall::SetTextureStageState), 2u);
        EXPECT_EQ(Dev()->Count(GfxCall::SetVertexShader), 1u);
        EXPECT_EQ(Dev()->Count(GfxCall::SetStreamSource), 1u);
        grPresent(nullptr, nullptr);
    }
}

TEST_F(RenderStateTest, FrameClearsTheWholeBackBufferToOpaqueBlack) {
    Dev()->ClearLog();
    grBeginFrame();
    const host::GfxCallRecord* clear = nullptr;
    for (const auto& c : Dev()->calls)
        if (c.call == GfxCall::Clear) clear = &c;
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->b, d3d::kClearTarget | d3d::kClearZBuffer);
    EXPECT_EQ(clear->c, 0xFF000000u);
    EXPECT_EQ(clear->d, 1024u);
    EXPECT_EQ(clear->e, 768u);
    EXPECT_EQ(Dev()->renderStates[d3d::kRsAlphaRef], 1u);
    EXPECT_EQ(Dev()->renderStates[d3d::kRsAlphaFunc], d3d::kCmpGreater);
    EXPECT_EQ(Dev()->stageStates[0][d3d::kTssAddressU], d3d::kTAddressClamp);
    EXPECT_EQ(Dev()->stageStates[1][d3d::kTssAddressU], d3d::kTAddressWrap);
}

}  // namespace
