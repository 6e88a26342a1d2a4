/*
 * Draws quads into a 16 x 16 back buffer through the OpenGL device and reads single pixels back,
 * to check texture formats, stage operations, blending, sampling, viewports and device loss. The
 * fixture shares one system, device and vertex buffer, and SetUp puts the common states back
 * before a test runs. A test changes the states it is about, draws with FillQuad and compares what
 * Pixel returns, through Near where rounding may differ. The device-loss test swaps the shared
 * buffer and the back buffer format, so it must restore both for the tests after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "host/gfx_device.h"
#include "host/window.h"
#include "tests/support/missing.h"

namespace {

// Viewport, projection and quad derive from this, but the pixel positions and filter results
// expected in the tests are worked out for 16.
constexpr uint32_t kSide = 16;

// Written straight into the vertex buffer, with sizeof(Vertex) as the stream stride: seven 4-byte
// members, 28 bytes. The member order has to agree with the 0x1C2 given to both CreateVertexBuffer
// and SetVertexShader.
struct Vertex {
    float x, y, z;
    uint32_t diffuse, specular;
    float u, v;
};

int64_t IgnoreMessages(uint32_t, uint64_t, int64_t) { return 0; }

// One OpenGL device on a small window for the whole suite; each test sets the states it needs.
class GlDeviceTest : public ::testing::Test {
protected:
    // A failure on the way leaves device_ null, and SetUp tests for that before it touches the
    // device.
    static void SetUpTestSuite() {
        if (!host::InitVideo() || !host::CreateMainWindow(u"gfx test", 0, 0, 64, 64, false, false, IgnoreMessages))
            return;
        system_ = host::CreateGlSystem();
        if (!system_) return;
        device_ = system_->CreateDevice(host::NativeWindow(), d3d::kCreateHardwareVP, &params_);
        if (device_) buffer_ = device_->CreateVertexBuffer(64 * sizeof(Vertex), 0x208, 0x1C2, d3d::kPoolDefault);
    }
    static void TearDownTestSuite() {
        // Deleted in the reverse order of creation, with the window last. Deleting a null pointer
        // does nothing, so this also works after a set-up that stopped early.
        delete buffer_;
        delete device_;
        delete system_;
        buffer_ = nullptr;
        device_ = nullptr;
        system_ = nullptr;
        host::DestroyMainWindow();
    }
    void SetUp() override {
        if (!device_) KH_MISSING("an OpenGL 3.3 device");
        host::GfxDevice& d = *device_;
        // Set before the Clear at the end of SetUp, because clearing is limited to the viewport:
        // with the 8 x 8 one of the viewport test still in force, the border would keep old
        // pixels.
        d.SetViewport({0, 0, kSide, kSide, 0.0f, 1.0f});
        // Pixel coordinates: x 0..16 across, y downwards.
        const float projection[16] = {2.0f / kSide, 0, 0, 0, 0, -2.0f / kSide, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        // The translation sits in the last row: x = 16 gives 16 * 2/16 - 1 = 1 and y = 16 gives
        // -1. The depth passes through unchanged.
        d.SetTransform(d3d::kTsProjection, projection);
        d.SetRenderState(d3d::kRsZEnable, 0);
        d.SetRenderState(d3d::kRsCullMode, d3d::kCullNone);
        d.SetRenderState(d3d::kRsAlphaBlendEnable, 0);
        d.SetRenderState(d3d::kRsAlphaTestEnable, 0);
        d.SetRenderState(d3d::kRsSpecularEnable, 0);
        d.SetRenderState(d3d::kRsDitherEnable, 0);
        // By default the texture alone decides colour and alpha; the diffuse arguments are set but
        // not selected. Stage 1 is switched off below, so the result of stage 0 is the one drawn.
        Stage(d3d::kTopSelectArg1, d3d::kTaTexture, d3d::kTaDiffuse, d3d::kTopSelectArg1, d3d::kTaTexture,
              d3d::kTaDiffuse);
        d.SetTextureStageState(1, d3d::kTssColorOp, d3d::kTopDisable);
        Sampling(d3d::kTexfPoint, d3d::kTAddressClamp);
        d.SetVertexShader(0x1C2);
        d.SetStreamSource(0, buffer_, sizeof(Vertex));
        // A texture bound by the previous test has been deleted with its unique_ptr, so the
        // binding must not carry over.
        d.SetTexture(0, nullptr);
        Clear(0xFF000000);
    }
    static void Stage(uint32_t colourOp, uint32_t c1, uint32_t c2, uint32_t alphaOp, uint32_t a1, uint32_t a2) {
        device_->SetTextureStageState(0, d3d::kTssColorOp, colourOp);
        device_->SetTextureStageState(0, d3d::kTssColorArg1, c1);
        device_->SetTextureStageState(0, d3d::kTssColorArg2, c2);
        device_->SetTextureStageState(0, d3d::kTssAlphaOp, alphaOp);
        device_->SetTextureStageState(0, d3d::kTssAlphaArg1, a1);
        device_->SetTextureStageState(0, d3d::kTssAlphaArg2, a2);
    }
    static void Sampling(uint32_t filter, uint32_t address) {
        for (uint32_t s : {d3d::kTssMinFilter, d3d::kTssMagFilter}) device_->SetTextureStageState(0, s, filter);
        for (uint32_t s : {d3d::kTssAddressU, d3d::kTssAddressV}) device_->SetTextureStageState(0, s, address);
    }
    static void Clear(uint32_t colour) {
        // The rectangle names the whole back buffer, yet the device still cuts it to the current
        // viewport. Depth and stencil values have no effect, since the flags select the colour
        // target alone.
        const host::GfxRect all{0, 0, int32_t(kSide), int32_t(kSide)};
        device_->Clear(1, &all, d3d::kClearTarget, colour, 1.0f, 0);
    }
    // The whole back buffer in one quad, texture coordinates 0..uMax, 0..1.
    static void FillQuad(uint32_t diffuse, uint32_t specular = 0, float uMax = 1.0f) {
        auto* v = static_cast<Vertex*>(buffer_->Lock(0, 4 * sizeof(Vertex), d3d::kLockDiscard));
        ASSERT_NE(v, nullptr);
        // In the older Direct3D convention pixel centres lie on whole coordinates, so the quad
        // starts half a unit early. Pixel k then samples u = (k + 0.5) / 16 * uMax, the formula
        // behind the values in the filtering test.
        const float lo = -0.5f, hi = kSide - 0.5f;
        v[0] = {lo, lo, 0.5f, diffuse, specular, 0, 0};
        v[1] = {hi, lo, 0.5f, diffuse, specular, uMax, 0};
        v[2] = {lo, hi, 0.5f, diffuse, specular, 0, 1};
        v[3] = {hi, hi, 0.5f, diffuse, specular, uMax, 1};
        buffer_->Unlock();
        device_->DrawPrimitive(d3d::kPtTriangleStrip, 0, 2);
    }
    // A texture of the format, w x h, filled with the given texels (row by row).
    static std::unique_ptr<host::GfxTexture> Texture(uint32_t format, uint32_t w, uint32_t h,
                                                     const std::vector<uint32_t>& texels) {
        // One mip level. A null result is passed on, so the caller can assert on it.
        std::unique_ptr<host::GfxTexture> t(device_->CreateTexture(w, h, 1, 0, format, d3d::kPoolManaged));
        if (!t) return t;
        int32_t pitch = 0;
        auto* p = static_cast<uint8_t*>(t->Lock(nullptr, &pitch, 0));
        // Only the low bytes of each uint32_t are copied: on a little-endian machine the
        // three-byte texel 0x0040C0FF is stored as FF C0 40. Rows advance by the pitch, which may
        // be larger than w * bytes.
        const uint32_t bytes = host::GfxFormatBytes(format);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) std::memcpy(p + y * pitch + x * bytes, &texels[y * w + x], bytes);
        t->Unlock();
        return t;
    }
    // The back buffer's pixel as 0xAARRGGBB (top row first).
    static uint32_t Pixel(uint32_t x, uint32_t y) {
        // The caller owns the surface that GetRenderTarget returns, hence the unique_ptr.
        std::unique_ptr<host::GfxTexture> surface(device_->GetRenderTarget());
        int32_t pitch = 0;
        auto* p = static_cast<const uint8_t*>(surface->Lock(nullptr, &pitch, 0));
        uint32_t v = 0;
        // Four bytes per pixel suits the X8R8G8B8 format in params_; the test with a 16-bit back
        // buffer reads its surface itself.
        std::memcpy(&v, p + y * pitch + x * 4, 4);
        return v;
    }

    static host::GfxSystem* system_;
    static host::GfxDevice* device_;
    static host::GfxVertexBuffer* buffer_;
    static host::GfxPresentParams params_;
};

host::GfxSystem* GlDeviceTest::system_ = nullptr;
host::GfxDevice* GlDeviceTest::device_ = nullptr;
host::GfxVertexBuffer* GlDeviceTest::buffer_ = nullptr;
// Also used by the device-loss test to bring the device back to its first state, so Pixel's
// four-byte format and the expected swap interval both depend on these values.
host::GfxPresentParams GlDeviceTest::params_ = [] {
    host::GfxPresentParams p;
    p.backBufferWidth = p.backBufferHeight = kSide;
    p.backBufferFormat = d3d::kFmtX8R8G8B8;
    p.swapEffect = d3d::kSwapDiscard;
    p.windowed = 1;
    p.enableAutoDepthStencil = 1;
    p.autoDepthStencilFormat = d3d::kFmtD16;
    return p;
}();

// Each channel within the tolerance (16-bit formats and blending round differently by driver).
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    // Shifts 0, 8 and 16 compare blue, green and red. The top byte is left out, as the back buffer
    // format has no alpha.
    for (int s = 0; s < 24; s += 8) {
        const int a = int((actual >> s) & 0xFF), e = int((expected >> s) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GlDeviceTest, EveryTextureFormatReadsBackItsColour) {
    struct Case {
        const char* what;
        uint32_t format, texel, expected;  // expected: blended over black with the texel's alpha
    };
    // Blending makes the texel's alpha visible in the colour. For 0x80FF8040 alpha is 128/255, so
    // FF, 80, 40 become 80, 40, 20. For A4R4G4B4 0x8F00 alpha is 8/15, and 255 * 8/15 = 136 =
    // 0x88. A format without alpha has to count as opaque.
    const Case cases[] = {
        {"A8R8G8B8", d3d::kFmtA8R8G8B8, 0x80FF8040, 0x804020},
        {"X8R8G8B8 ignores alpha", d3d::kFmtX8R8G8B8, 0x00FF8040, 0xFF8040},
        {"R8G8B8", d3d::kFmtR8G8B8, 0x0040C0FF, 0x40C0FF},
        {"R5G6B5", d3d::kFmtR5G6B5, 0xF81F, 0xFF00FF},
        {"A4R4G4B4", d3d::kFmtA4R4G4B4, 0xF0F0, 0x00FF00},
        {"A4R4G4B4 half", d3d::kFmtA4R4G4B4, 0x8F00, 0x880000},
        {"A1R5G5B5 clear", d3d::kFmtA1R5G5B5, 0x7C00, 0x000000},
        {"A1R5G5B5 solid", d3d::kFmtA1R5G5B5, 0xFC00, 0xFF0000},
        {"X1R5G5B5", d3d::kFmtX1R5G5B5, 0x001F, 0x0000FF},
    };
    device_->SetRenderState(d3d::kRsAlphaBlendEnable, 1);
    device_->SetRenderState(d3d::kRsSrcBlend, d3d::kBlendSrcAlpha);
    device_->SetRenderState(d3d::kRsDestBlend, d3d::kBlendInvSrcAlpha);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = Texture(c.format, 2, 2, {c.texel, c.texel, c.texel, c.texel});
        ASSERT_NE(t, nullptr);
        Clear(0xFF000000);
        device_->SetTexture(0, t.get());
        FillQuad(0xFFFFFFFF);
        EXPECT_TRUE(Near(Pixel(8, 8), c.expected));
        // Unbound before t is deleted at the end of the round.
        device_->SetTexture(0, nullptr);
    }
}

TEST_F(GlDeviceTest, StageOperationsAndTheSpecularSum) {
    auto grey = Texture(d3d::kFmtA8R8G8B8, 1, 1, {0xFF404040});
    device_->SetTexture(0, grey.get());
    struct Case {
        const char* what;
        uint32_t op, diffuse, specular, specularEnable, expected;
    };
    // The texture is 0x40 in each colour channel. Modulate multiplies as fractions: 0x40 * 0x80 /
    // 255 = 0x20 for green. Add gives 0x40 + 0x10 = 0x50 for red. The specular colour is added
    // after the stages, and only while its state is on.
    const Case cases[] = {
        {"modulate", d3d::kTopModulate, 0xFFFF8000, 0, 0, 0x402000},
        {"select texture", d3d::kTopSelectArg1, 0xFFFF8000, 0, 0, 0x404040},
        {"select diffuse", d3d::kTopSelectArg2, 0xFFFF8000, 0, 0, 0xFF8000},
        {"add", d3d::kTopAdd, 0xFF102030, 0, 0, 0x506070},
        {"disabled stage gives the diffuse colour", d3d::kTopDisable, 0xFF123456, 0, 0, 0x123456},
        {"specular added", d3d::kTopSelectArg2, 0xFF200000, 0xFF003000, 1, 0x203000},
        {"specular off", d3d::kTopSelectArg2, 0xFF200000, 0xFF003000, 0, 0x200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage(c.op, d3d::kTaTexture, d3d::kTaDiffuse, d3d::kTopSelectArg1, d3d::kTaTexture, d3d::kTaDiffuse);
        device_->SetRenderState(d3d::kRsSpecularEnable, c.specularEnable);
        FillQuad(c.diffuse, c.specular);
        EXPECT_TRUE(Near(Pixel(3, 3), c.expected));
    }
}

TEST_F(GlDeviceTest, BlendFactorsAndAlphaTest) {
    // No texture is bound, so colour and alpha both come from the diffuse value, which lets each
    // case choose its source alpha.
    Stage(d3d::kTopSelectArg2, d3d::kTaTexture, d3d::kTaDiffuse, d3d::kTopSelectArg2, d3d::kTaTexture, d3d::kTaDiffuse);
    device_->SetRenderState(d3d::kRsAlphaBlendEnable, 1);
    struct Case {
        const char* what;
        uint32_t src, dest, colour, alphaTest, expected;
    };
    // The background is 0x20 per channel. For "normal" red is 255 * 128/255 + 32 * 127/255, about
    // 0x90, and green is 32 * 127/255, about 0x10; the tolerance of Near covers the rounding.
    const Case cases[] = {
        {"normal", d3d::kBlendSrcAlpha, d3d::kBlendInvSrcAlpha, 0x80FF0000, 0, 0x8F1010},
        {"additive", d3d::kBlendSrcAlpha, d3d::kBlendOne, 0x80FF0000, 0, 0x9F2020},
        {"one zero", d3d::kBlendOne, d3d::kBlendZero, 0x80FF0000, 0, 0xFF0000},
        {"alpha 1 is discarded", d3d::kBlendOne, d3d::kBlendZero, 0x01FF0000, 1, 0x202020},
        {"alpha 2 passes", d3d::kBlendOne, d3d::kBlendZero, 0x02FF0000, 1, 0xFF0000},
    };
    // Greater than 1 is strict: alpha 1 is dropped and the background stays, alpha 2 is drawn.
    device_->SetRenderState(d3d::kRsAlphaRef, 1);
    device_->SetRenderState(d3d::kRsAlphaFunc, d3d::kCmpGreater);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear(0xFF202020);
        device_->SetRenderState(d3d::kRsSrcBlend, c.src);
        device_->SetRenderState(d3d::kRsDestBlend, c.dest);
        device_->SetRenderState(d3d::kRsAlphaTestEnable, c.alphaTest);
        FillQuad(c.colour);
        EXPECT_TRUE(Near(Pixel(5, 5), c.expected));
    }
}

TEST_F(GlDeviceTest, FilteringAndAddressing) {
    auto stripes = Texture(d3d::kFmtA8R8G8B8, 2, 1, {0xFF000000, 0xFFFFFFFF});
    device_->SetTexture(0, stripes.get());
    Sampling(d3d::kTexfPoint, d3d::kTAddressClamp);
    FillQuad(0xFFFFFFFF);
    // Pixel 3 samples u = 3.5/16, in the black left half; pixel 12 samples 12.5/16, in the white
    // right half.
    EXPECT_EQ(Pixel(3, 0) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(Pixel(12, 0) & 0xFFFFFF, 0xFFFFFFu);
    // Linear filtering blends the two texels around the middle.
    Sampling(d3d::kTexfLinear, d3d::kTAddressClamp);
    FillQuad(0xFFFFFFFF);
    // Pixel 8 samples u = 8.5/16 = 0.53. Measured between the two texel centres that is 0.5625 of
    // the way to white, and 0.5625 * 255 = 143 = 0x8F. The wide tolerance allows for coarser
    // filter weights.
    EXPECT_TRUE(Near(Pixel(8, 0), 0x8F8F8F, 0x20));
    // Coordinates 0..2: clamping keeps the last texel, wrapping repeats the picture.
    Sampling(d3d::kTexfPoint, d3d::kTAddressClamp);
    FillQuad(0xFFFFFFFF, 0, 2.0f);
    // Pixel 10 samples u = 10.5/16 * 2 = 1.31. Clamped, that is the white last texel; wrapped, it
    // is 0.31, in the black one.
    EXPECT_EQ(Pixel(10, 0) & 0xFFFFFF, 0xFFFFFFu);
    Sampling(d3d::kTexfPoint, d3d::kTAddressWrap);
    FillQuad(0xFFFFFFFF, 0, 2.0f);
    EXPECT_EQ(Pixel(10, 0) & 0xFFFFFF, 0x000000u);
}

TEST_F(GlDeviceTest, ViewportClipsDrawingAndClearing) {
    Stage(d3d::kTopDisable, d3d::kTaTexture, d3d::kTaDiffuse, d3d::kTopDisable, d3d::kTaTexture, d3d::kTaDiffuse);
    // Covers x 4 to 11 and y 2 to 9. The projection below is scaled to 8 units, so one unit
    // remains one pixel.
    device_->SetViewport({4, 2, 8, 8, 0.0f, 1.0f});
    const float projection[16] = {2.0f / 8, 0, 0, 0, 0, -2.0f / 8, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    device_->SetTransform(d3d::kTsProjection, projection);
    FillQuad(0xFF00FF00);  // 16 x 16 units: far beyond the 8 x 8 viewport
    // Two opposite corners inside the viewport, then pixels one step outside its left, right and
    // bottom edges.
    EXPECT_EQ(Pixel(4, 2) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(Pixel(11, 9) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(Pixel(3, 2) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(12, 9) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(4, 10) & 0xFFFFFF, 0u);
    Clear(0xFF0000FF);
    EXPECT_EQ(Pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0u);
}

TEST_F(GlDeviceTest, LostDeviceResetsOnlyWithoutDefaultPoolObjects) {
    // The states must come in this order: lost, then not reset once the loss ends, and usable
    // again only after a successful Reset.
    device_->ForceLost(true);
    EXPECT_EQ(device_->TestCooperativeLevel(), d3d::kErrDeviceLost);
    EXPECT_EQ(device_->Present(), d3d::kErrDeviceLost);
    device_->ForceLost(false);
    EXPECT_EQ(device_->TestCooperativeLevel(), d3d::kErrDeviceNotReset);
    EXPECT_EQ(device_->Reset(params_), d3d::kErrInvalidCall);  // the vertex buffer still lives
    delete buffer_;
    buffer_ = nullptr;
    // A 16-bit back buffer this time.
    host::GfxPresentParams sixteen = params_;
    sixteen.backBufferFormat = d3d::kFmtR5G6B5;
    ASSERT_EQ(device_->Reset(sixteen), d3d::kOk);
    EXPECT_EQ(device_->TestCooperativeLevel(), d3d::kOk);
    Clear(0xFF808080);
    std::unique_ptr<host::GfxTexture> surface(device_->GetRenderTarget());
    EXPECT_EQ(surface->Format(), d3d::kFmtR5G6B5);
    int32_t pitch = 0;
    auto* p = static_cast<const uint16_t*>(surface->Lock(nullptr, &pitch, 0));
    EXPECT_EQ(pitch, int32_t(kSide * 2));
    // 0x80 becomes 16 of 31 in red and blue and 32 of 63 in green: 0x8000 + 0x400 + 0x10 = 0x8410.
    EXPECT_EQ(p[0], 0x8410u);
    // The surface is let go before the device is presented and reset again.
    surface.reset();
    EXPECT_EQ(device_->Present(), d3d::kOk);
    EXPECT_EQ(device_->Reset(params_), d3d::kOk);
    // Later tests draw from the shared buffer, so it is made again with the same arguments as in
    // SetUpTestSuite.
    buffer_ = device_->CreateVertexBuffer(64 * sizeof(Vertex), 0x208, 0x1C2, d3d::kPoolDefault);
}

}  // namespace

namespace {

TEST(GlPresentWait, AWindowWaitsForTheDisplayAsFullScreenDoes) {
    host::GfxPresentParams p;
    const struct {
        int32_t windowed;
        uint32_t swapEffect;
        int32_t interval;
    } cases[] = {
        {1, d3d::kSwapDiscard, -1}, {1, d3d::kSwapCopy, -1}, {1, d3d::kSwapCopyVSync, 1},
        {0, d3d::kSwapDiscard, 1},  {0, d3d::kSwapFlip, 1},
    };
    // The result turns on both fields: the same kSwapDiscard gives -1 in a window and 1 in full
    // screen.
    for (const auto& c : cases) {
        p.windowed = c.windowed;
        p.swapEffect = c.swapEffect;
        EXPECT_EQ(host::SwapIntervalFor(p), c.interval) << c.windowed << " " << c.swapEffect;
    }
}

// Agrees with the first row above, since params_ is windowed with kSwapDiscard. The device-loss
// test resets with the same two values, so test order does not matter.
TEST_F(GlDeviceTest, TheWindowedDeviceAskedForTheWait) { EXPECT_EQ(host::RequestedSwapInterval(), -1); }

}  // namespace
