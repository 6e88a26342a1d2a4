/*
 * Checks how the engine creates, replaces, loses and regains its graphics device, using a
 * recording device in place of real hardware. Tests set up the pretended adapter first, then start
 * the engine, and finally read the parameters, calls and draws that the device recorded. The order
 * matters, because formats, capabilities and creation failures are consulted while the device is
 * being made. Some tests also work in a temporary current folder, for the settings file and for
 * dumped textures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/graphics/gr_draw.h"
#include "engine/platform/window.h"
#include "tests/engine/graphics/gfx_test_support.h"

namespace {

using gfx_test::MakePicture;
using gfx_test::RecordingGraphics;
using host::GfxCall;

// Unlike the font fixture it does not start the engine, so a test can change the recording
// configuration before calling Init.
class DeviceTest : public RecordingGraphics {};

TEST_F(DeviceTest, SameModeKeepsTheDeviceAndANewFlagRecreatesIt) {
    ASSERT_EQ(Init(1024, 768, 0), 0);
    host::RecordingDevice* first = Dev();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(grState().maxTextureSize, 512);
    EXPECT_EQ(grState().mapRowShift, 3);
    EXPECT_EQ(first->behaviour, d3d::kCreateHardwareVP | d3d::kCreateFpuPreserve);
    grBeginFrame();
    grPresent(nullptr, nullptr);
    EXPECT_EQ(Init(1024, 768, 0), 0);
    // The count is checked as well as the pointer, since a new device could happen to get the old
    // one's address.
    EXPECT_EQ(host::RecordingGfxConfig().devicesCreated, 1);
    EXPECT_EQ(Dev(), first);

    // Made on the first device, to follow what happens to a registered picture when that device is
    // replaced.
    TextureRecord* picture = MakePicture(32, 32);
    ASSERT_EQ(Init(1024, 768, 1), 0);
    EXPECT_EQ(host::RecordingGfxConfig().devicesCreated, 2);
    EXPECT_EQ(Dev()->params.windowed, 0);
    EXPECT_EQ(IsFullScreen(), 1);
    // The records stay; their pieces were given back and loaded again (here: by a loader that
    // finds no file). The screen record is in slot 0 again, holding the new back buffer.
    EXPECT_EQ(grTextureRecords().IndexOf(picture), 1);
    EXPECT_TRUE(picture->frames[0].empty());
    TextureRecord* screen = grTextureRecords().At(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->frames[0].empty());
    EXPECT_TRUE(screen->frames[0][0].texture->IsSurface());
    EXPECT_NE(screen->frames[0][0].texture->object, nullptr);
}

TEST_F(DeviceTest, SwapEffectComesFromSync) {
    struct Case {
        int32_t sync;
        uint32_t swap;
    };
    // 0 and 1 both give swap effect 1; from 2 to 4 the value is passed on as it is.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}}) {
        // A second Init with the same mode would keep the device, so each case starts the engine
        // afresh.
        grResetForTests();
        host::UseRecordingGfx();
        ASSERT_EQ(Init(1024, 768, 0, 16, c.sync), 0);
        EXPECT_EQ(Dev()->params.swapEffect, c.swap) << c.sync;
    }
}

TEST_F(DeviceTest, SyncIsReadFromTheGameIniWhenNotGiven) {
    const char* base = std::getenv("KH_TEST_TMP");
    std::string pattern = std::string(base ? base : "/tmp") + "/kh-gfx-XXXXXX";
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // buffer; afterwards the string is the folder's real name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before grInit reads it.
    std::ofstream(pattern + "/game.ini") << "[main]\r\nsync=3\r\n";
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(pattern);
    // A sync of -1 stands for not given, and the value then comes from game.ini in the current
    // folder.
    const int32_t result = grInit(1024, 768, 16, 0, -1, Window());
    // Restored before the assertion: a failing ASSERT leaves the function at once, and later tests
    // would run in the temporary folder.
    std::filesystem::current_path(previous);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Dev()->params.swapEffect, 3u);
}

TEST_F(DeviceTest, CreationFallsBackThroughTheVertexProcessingKinds) {
    host::RecordingGfxConfig().failCreateCalls = 4;  // all three, then hardware at the default rate
    ASSERT_EQ(Init(1024, 768, 0), 0);
    // The four failures use up the first round of three kinds and the hardware try of the second
    // round, so the fifth try, with mixed processing, is the first to succeed.
    EXPECT_EQ(Dev()->behaviour, d3d::kCreateMixedVP | d3d::kCreateFpuPreserve);
}

TEST_F(DeviceTest, NoDeviceAtAllEndsTheProcessWithTheHardwareMessage) {
    // The threadsafe style starts the test program again for the child process, which runs this
    // test from its beginning, fixture included.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The engine exits the process itself, so the call runs in the child; its exit code and its
    // error output are what gets checked.
    EXPECT_EXIT(Init(1024, 768, 0, 16, 5), testing::ExitedWithCode(1), "needs video hardware");
}

TEST_F(DeviceTest, MissingTextureCapabilitiesLeaveTheGameWithoutADevice) {
    // Leaves modulate as the only texture operation, which is not enough for the engine.
    host::RecordingGfxConfig().caps.textureOpCaps = d3d::kTexOpCapsModulate;
    EXPECT_EQ(Init(), 2);  // no keyboard focus in a test: no message
    EXPECT_EQ(grIsInitialised(), 0);
    // Without a device the frame calls must simply return; there is nothing to compare, and the
    // test passes if they do.
    grBeginFrame();
    grDrawRect(0, 0, 10, 10, 0xFFFFFFFF);
    grPresent(nullptr, nullptr);
}

TEST_F(DeviceTest, TextureFormatsFollowTheBackBufferDepth) {
    struct Case {
        int32_t bpp;
        std::vector<uint32_t> unsupported;
        uint32_t colour, alpha, mask;
    };
    // For each depth, the first case has every format available and the second takes away the
    // preferred colour format. Only the colour format then changes; alpha and mask stay the same.
    const Case cases[] = {
        {16, {}, d3d::kFmtR5G6B5, d3d::kFmtA4R4G4B4, d3d::kFmtA1R5G5B5},
        {16, {d3d::kFmtR5G6B5}, d3d::kFmtX1R5G5B5, d3d::kFmtA4R4G4B4, d3d::kFmtA1R5G5B5},
        {32, {}, d3d::kFmtR8G8B8, d3d::kFmtA8R8G8B8, d3d::kFmtA8R8G8B8},
        {32, {d3d::kFmtR8G8B8}, d3d::kFmtX8R8G8B8, d3d::kFmtA8R8G8B8, d3d::kFmtA8R8G8B8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpp);
        grResetForTests();
        host::UseRecordingGfx();
        host::RecordingGfxConfig().unsupportedFormats = c.unsupported;
        // Full screen, because a windowed back buffer follows the desktop's format instead of the
        // requested depth.
        ASSERT_EQ(Init(1024, 768, 1, c.bpp), 0);
        EXPECT_EQ(grState().colourFormat.format, c.colour);
        EXPECT_EQ(grState().alphaFormat.format, c.alpha);
        EXPECT_EQ(grState().maskFormat.format, c.mask);
    }
    // The state is that of the last case, 32 bits: four bytes per pixel with alpha in the top
    // byte.
    EXPECT_EQ(grState().alphaFormat.alphaShift, 24);
    EXPECT_EQ(grState().alphaFormat.bytesPerPixel, 4u);
}

TEST_F(DeviceTest, LostDeviceSkipsFramesAndComesBackWithItsTextures) {
    ASSERT_EQ(Init(), 0);
    TextureRecord* picture = MakePicture(32, 32);
    // Kept to show later that the very same texture object is drawn after the reset.
    host::GfxTexture* texels = gfx_test::ObjectOf(picture);
    Dev()->ForceLost(true);
    // Drops the calls made during Init, so the counts below cover only the lost frame.
    Dev()->ClearLog();
    grBeginFrame();
    grDrawSpriteAt(0, 0, picture, 0);
    grDrawRect(0, 0, 5, 5, 0xFFFFFFFF);
    grPresent(nullptr, nullptr);
    EXPECT_EQ(Dev()->Count(GfxCall::BeginScene), 0u);
    EXPECT_TRUE(Dev()->draws.empty());
    EXPECT_EQ(Dev()->presents, 0);

    // Back, it asks for a reset: the back buffer reference and the buffers go first, or the
    // reset would fail; then the frame runs as usual.
    Dev()->ForceLost(false);
    // A regained device is not usable yet: it reports that it needs a reset, which the next
    // grBeginFrame carries out.
    EXPECT_EQ(Dev()->TestCooperativeLevel(), d3d::kErrDeviceNotReset);
    grBeginFrame();
    EXPECT_EQ(Dev()->Count(GfxCall::Reset), 1u);
    EXPECT_EQ(Dev()->TestCooperativeLevel(), d3d::kOk);
    EXPECT_EQ(Dev()->Count(GfxCall::BeginScene), 1u);
    grDrawSpriteAt(0, 0, picture, 0);
    grPresent(nullptr, nullptr);
    ASSERT_EQ(Dev()->draws.size(), 1u);
    // The texture was made in the managed pool, whose contents survive a reset, so it is neither
    // released nor loaded again.
    EXPECT_EQ(Dev()->draws[0].textures[0], texels);
    EXPECT_EQ(Dev()->presents, 1);
    // The back buffer reference, given up for the reset, has been fetched again.
    EXPECT_NE(grTextureRecords().At(0)->frames[0][0].texture->object, nullptr);
}

TEST_F(DeviceTest, FindModeTakesTheLeastTallerModeOfTheSameShape) {
    host::RecordingGfxConfig().modes = {
        {1280, 1024, 60, d3d::kFmtX8R8G8B8}, {1024, 768, 60, d3d::kFmtX8R8G8B8}, {1152, 864, 60, d3d::kFmtR5G6B5},
        {1024, 768, 85, d3d::kFmtX8R8G8B8},  {1024, 768, 75, d3d::kFmtX8R8G8B8}, {800, 600, 60, d3d::kFmtR5G6B5},
    };
    ASSERT_EQ(Init(), 0);
    // 1000 x 750 is 4:3, which rules out 1280 x 1024. Among the modes with this format that leaves
    // 1024 x 768, and the wanted rate of 100 gets 85 out of 60, 75 and 85.
    int32_t w = 1000, h = 750, rate = 100;
    uint32_t format = d3d::kFmtX8R8G8B8;
    ASSERT_EQ(FindMode(&w, &h, &rate, &format), 1);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(rate, 85);
    // Any other format starts at the 16-bit ones.
    w = 1000, h = 750, rate = 60, format = d3d::kFmtR5G6B5;
    ASSERT_EQ(FindMode(&w, &h, &rate, &format), 1);
    // Of the two 16-bit modes 800 x 600 is too low, so 1152 x 864 is taken although a 32-bit mode
    // would be nearer in size.
    EXPECT_EQ(w, 1152);
    EXPECT_EQ(format, d3d::kFmtR5G6B5);
    w = 1600, h = 900;
    // No mode in the list is 16:9, so the search fails and the caller's width is left alone.
    EXPECT_EQ(FindMode(&w, &h, &rate, &format), 0);
    EXPECT_EQ(w, 1600);
}

TEST_F(DeviceTest, DumpSavesEveryDeviceTextureAsATgaFile) {
    ASSERT_EQ(Init(), 0);
    MakePicture(8, 4);
    MakePicture(16, 16);
    const char* base = std::getenv("KH_TEST_TMP");
    std::string folder = std::string(base ? base : "/tmp") + "/kh-gfx-dump-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const auto previous = std::filesystem::current_path();
    // The dump writes to the current folder under names made from the texture's slot number, so it
    // is sent to a folder of its own.
    std::filesystem::current_path(folder);
    grDBGOut();
    std::filesystem::current_path(previous);
    // Slot 0 is the back buffer; the pictures' textures are 1 and 2.
    EXPECT_FALSE(std::filesystem::exists(folder + "/000.tga"));
    ASSERT_TRUE(std::filesystem::exists(folder + "/001.tga"));
    // A TGA header of 18 bytes and four bytes per texel: 18 + 128 = 146.
    EXPECT_EQ(std::filesystem::file_size(folder + "/001.tga"), 18u + 8 * 4 * 4);
    EXPECT_EQ(std::filesystem::file_size(folder + "/002.tga"), 18u + 16 * 16 * 4);
}

TEST_F(DeviceTest, WorldTransformIsSavedAndRestoredInsideAFrame) {
    ASSERT_EQ(Init(), 0);
    // Row-vector layout: the translation sits in elements 12 and 13, here 5 across and 7 down.
    const float shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 7, 0, 1};
    EXPECT_EQ(grSetWorldTransform(shift), 0);  // outside a frame
    grBeginFrame();
    const float before = Dev()->world[12];
    grDrawRect(0, 0, 5, 5, 0xFFFFFFFF);
    // Has to flush the waiting batch before it changes the matrix, or the rectangle would move
    // too.
    grSetWorldTransform(shift);
    // The rectangle batched before is drawn under the old matrix.
    EXPECT_EQ(Dev()->draws.size(), 1u);
    EXPECT_EQ(Dev()->world[12], 5.0f);
    grRestoreWorldTransform();
    EXPECT_EQ(Dev()->world[12], before);
    grPresent(nullptr, nullptr);
}

}  // namespace
