#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "host/gfx_device.h"
#include "host/window.h"
#include "tests/e2e/e2e_support.h"

// Screens built in this process from the demo data, in its run folder, with a window and the
// OpenGL device. A derived SetUp returns when IsSkipped() (no demo data or no video).
class DemoScreenTest : public ::testing::Test {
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
        ASSERT_TRUE(host::CreateMainWindow(u"screen", 0, 0, 1024, 768, false, false, IgnoreScreenMessages));
        ASSERT_EQ(grInit(1024, 768, 32, 0, 0, nullptr), 0);
    }
    void TearDown() override {
        grResetForTests();
        grTextureRecords().Reset(200);
        host::DestroyMainWindow();
        iniFreeAll();
        fileForgetListings();
        if (!previous_.empty()) std::filesystem::current_path(previous_);
    }
    static int64_t IgnoreScreenMessages(uint32_t, uint64_t, int64_t) { return 0; }

    GameRun run_;
    std::filesystem::path previous_;
};
