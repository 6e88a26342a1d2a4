#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/scene/scene.h"
#include "host/gfx_device.h"
#include "host/window.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"

namespace {

int64_t IgnoreComicsMessages(uint32_t, uint64_t, int64_t) { return 0; }

// The demo comics page registered with the scene and drawn through OpenGL.
class ComicsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (run_.Root().empty()) GTEST_SKIP() << "no demo data";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(run_.RunDir());
        iniFreeAll();
        fileForgetListings();
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        if (!host::InitVideo()) GTEST_SKIP() << "no video";
        ASSERT_TRUE(host::CreateMainWindow(u"comics", 0, 0, 1024, 768, false, false, IgnoreComicsMessages));
        ASSERT_EQ(grInit(1024, 768, 32, 0, 0, nullptr), 0);
        Problems().clear();
        filesSetLogSink([](const char* line) { Problems().emplace_back(line); });
    }
    void TearDown() override {
        filesSetLogSink(nullptr);
        g_pScene->Clear();
        grResetForTests();
        grTextureRecords().Reset(200);
        host::DestroyMainWindow();
        iniFreeAll();
        fileForgetListings();
        if (!previous_.empty()) std::filesystem::current_path(previous_);
    }
    static std::vector<std::string>& Problems() {
        static std::vector<std::string> lines;
        return lines;
    }
    GameRun run_;
    std::filesystem::path previous_;
};

TEST_F(ComicsPageTest, ThePageHalfwayToItsStop) {
    const int32_t index = g_pScene->FindOrLoadAnimation("data\\comics\\1.anm");
    C_Animation* page = g_pScene->GetAnimation(index);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    // The panel with the sun and the caption, the star under the caption.
    ASSERT_EQ(page->GetObjectCount(), 1);
    C_AnimationObject* sun = page->FindObject("sun");
    C_AnimationObject* caption = page->FindObject("caption");
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(sun->picture, nullptr);
    EXPECT_NE(sun->mask, nullptr);
    EXPECT_EQ(caption->textLines.size(), 2u);
    EXPECT_NE(page->FindObject("star")->picture, nullptr);
    EXPECT_EQ(page->GetLength(), 4.0f);
    EXPECT_EQ(page->stops.count, 2);
    EXPECT_EQ(g_pScene->FindOrLoadAnimation("DATA\\Comics\\1.anm"), index);

    // The page runs to its stop and waits there.
    EXPECT_EQ(page->Play(3.0f, 1.0f, 512.0f, 384.0f, 1), 2.0f);
    // Only top-level objects take part in the page's hit test; a child is tested in its parent's
    // place, with its own origin at 0, 0.
    EXPECT_EQ(page->HitTest(392.0f, 264.0f, 1.0f, 1.0f, 512.0f, 384.0f), 0);
    EXPECT_EQ(sun->HitTest(392.0f, 264.0f, 1.0f, 1.0f, 0.0f, 0.0f), 1);

    page->Reset();
    grBeginFrame();
    page->Play(1.5f, 1.0f, 512.0f, 384.0f, 1);
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "comics_page", 12, 400));
}

}  // namespace
