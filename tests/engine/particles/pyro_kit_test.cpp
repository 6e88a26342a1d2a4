/*
 * Loads the particle kit from its library and runs it against the engine's file, picture and
 * drawing layers. pyroInit loads the kit and creates its device, pyroLibrary and pyroDevice hand
 * them out, and pyroDone drops both. The kit reaches files and pictures through the functions in
 * the host table. Files and emitters are the kit's own objects, so the tests release them before
 * pyroDone. The last test draws a whole effect and compares the frame with a stored picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/particles/pyro_adapter.h"
#include "engine/particles/pyro_graphics.h"
#include "host/window.h"
#include "tests/engine/files/files_fixture.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/engine/graphics/golden_image.h"
#include "tests/support/missing.h"
#include "tools/picture_encode/picture_encode.h"

namespace {

// The real kit, loaded the way the program loads it, reading files from a test folder.
class PyroKitTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        // The path must be set before pyroInit, which the tests call themselves, so that one of
        // them can put another path in its place.
        pyroSetLibraryPath(KH_PYRO_LIBRARY);
    }
    void TearDown() override {
        // Tests that have already called pyroDone reach it a second time here, so it has to bear
        // being called with nothing loaded.
        pyroDone();
        pyroSetLibraryPath("");
        FilesTest::TearDown();
    }
};

TEST_F(PyroKitTest, LoadsTheKitAndReadsFilesThroughTheFileLayer) {
    pyroInit();
    PyroParticles::IPyroParticleLibrary* kit = pyroLibrary();
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(pyroDevice(), nullptr);
    pyroInit();  // already loaded: nothing changes
    EXPECT_EQ(pyroLibrary(), kit);
    Write("Data/Effect/Spark.pyro", "pyro 1\n[Spark]\ntexture = data\\effect\\none.png\nspeeed = 2\n");
    // A name written on Windows finds the file whatever its case and separators.
    std::unique_ptr<PyroParticles::IPyroFile> file(kit->LoadPyroFile("data\\effect\\spark.pyro"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetNumEmitters(), 1);
    EXPECT_TRUE(Logged("data\\effect\\spark.pyro:4: unknown key speeed"));
    EXPECT_TRUE(Logged("picture data\\effect\\none.png unreadable"));
    EXPECT_EQ(kit->LoadPyroFile("data\\effect\\missing.pyro"), nullptr);
    // The file is destroyed by the kit's code, so it has to go while the kit is still loaded.
    file.reset();
    pyroDone();
    EXPECT_EQ(pyroLibrary(), nullptr);
    EXPECT_EQ(pyroDevice(), nullptr);
}

TEST_F(PyroKitTest, PicturesReachTheKitAsRedGreenBlueAlphaBytes) {
    // A 2 x 1 PNG with alpha, read through the file layer's case-blind names.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 128, 255, 64};
    const std::vector<uint8_t> png = picture_encode::EncodePng(2, 1, 6, 8, rgba);
    Write("Data/Spark.png", std::string(png.begin(), png.end()));
    const PyroHostTable& host = pyroHostTable();
    int32_t w = 0, h = 0;
    uint8_t* pixels = nullptr;
    ASSERT_EQ(host.readPicture("data\\spark.png", &w, &h, &pixels), 1);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    // Two pixels of four bytes each. The second has an alpha of 64 and its colour must come
    // through unmultiplied.
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 8), rgba);
    // Buffers handed out by the table go back through the table, which knows how they were
    // allocated.
    host.freePicture(pixels);
    EXPECT_EQ(host.readPicture("data\\none.png", &w, &h, &pixels), 0);
    // The pointer still held the freed picture before this call, so null shows that a failed read
    // clears it.
    EXPECT_EQ(pixels, nullptr);
    uint8_t* bytes = nullptr;
    // The result is the file's length in bytes, and the name is matched whatever its case.
    EXPECT_EQ(host.readFile("DATA/SPARK.PNG", &bytes), static_cast<int32_t>(png.size()));
    host.freeFile(bytes);
}

TEST_F(PyroKitTest, WithoutTheLibraryNothingIsLoaded) {
    pyroSetLibraryPath("no-such-folder/libpyro.so");
    pyroInit();
    EXPECT_EQ(pyroLibrary(), nullptr);
    EXPECT_EQ(pyroDevice(), nullptr);
    EXPECT_TRUE(Logged("particle kit not loaded"));
    pyroDone();
}

// Window procedure for a window whose messages do not matter here.
int64_t IgnorePyroMessages(uint32_t, uint64_t, int64_t) { return 0; }

// One effect drawn by the kit through the OpenGL device, compared with its golden picture.
TEST_F(PyroKitTest, OneEffectThroughOpenGL) {
    grResetForTests();
    // The null factory puts the default graphics system back, so this test draws for real and not
    // into a recorder.
    host::SetGfxSystemFactory(nullptr);
    if (!host::InitVideo()) KH_MISSING("a video driver");
    ASSERT_TRUE(host::CreateMainWindow(u"particles", 0, 0, 128, 96, false, false, IgnorePyroMessages));
    ASSERT_EQ(grInit(128, 96, 32, 0, 0, nullptr), 0);
    pyroInit();
    ASSERT_NE(pyroLibrary(), nullptr);
    Write("fx.pyro",
          "pyro 1\n"
          "[Glow]\nblend = 4 1\nrate = 40\nburst = 6\nlife = 1 1.5\nspeed = 20 40\ndirection = -90\nspread = 70\n"
          "gravity = 0 30\nsize = 14 4\ncolour = FFFFD060 80FF4000\nshape = circle 4\n"
          "[Smoke]\nrate = 10\nlife = 2\nspeed = 10\ndirection = -90\nspread = 40\nsize = 10 30\n"
          "colour = A0808080 00404040\nshape = line 30\n");
    std::unique_ptr<PyroParticles::IPyroFile> file(pyroLibrary()->LoadPyroFile("fx.pyro"));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->CreateTextures(), 0);
    std::unique_ptr<PyroParticles::IPyroEmitter> glow(file->CreateEmitter("Glow"));
    std::unique_ptr<PyroParticles::IPyroEmitter> smoke(file->CreateEmitter("Smoke"));
    // Fixed seeds make the random particles the same in each run; without them no golden picture
    // could match.
    glow->SetSeed(11);
    smoke->SetSeed(12);
    // Each emitter is moved to the lower middle of the 128 x 96 window and run for 30 steps of
    // 0.04 s, 1.2 s in all. Every step prepares first and then updates with the same time.
    for (auto* e : {smoke.get(), glow.get()}) {
        e->Move(64, 80, 0);
        for (int i = 0; i < 30; ++i) {
            e->Prepare(i * 0.04f, 0.04f);
            e->Update(i * 0.04f, 0.04f, 0, 0, 0, 1);
        }
    }
    grBeginFrame();
    grDrawRect(0, 0, 128, 96, 0xFF182838);
    // Smoke is drawn first so that the glow blends over it. The other order would give another
    // picture.
    smoke->Render();
    glow->Render();
    grPresent(nullptr, nullptr);
    const golden::Image frame = golden::BackBuffer();
    // Taken down in reverse order of creation: emitters, their file, the kit, the graphics device
    // and last the window.
    glow.reset();
    smoke.reset();
    file.reset();
    pyroDone();
    grDone();
    host::DestroyMainWindow();
    grResetForTests();
    // Compared after the teardown, from the copy in memory, so a mismatch leaves nothing open for
    // later tests.
    EXPECT_TRUE(golden::MatchesGolden(frame, "particle_effect", 10, 40));
}

}  // namespace
