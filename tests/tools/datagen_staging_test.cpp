#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/datagen_test_folder.h"
#include "tools/datagen/datagen.h"

namespace {

namespace fs = std::filesystem;

class DatagenStagingTest : public DatagenFolderTest {
protected:
    void SetUp() override {
        DatagenFolderTest::SetUp();
        run_ = (root_ / "run").string();
    }
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) { return datagen::ReadWholeFile(path.string()); }

    std::string run_;
};

// A set made beside the run folder replaces the one there entry by entry; what else the run
// folder holds stays, and nothing is left beside it.
TEST_F(DatagenStagingTest, AFinishedSetReplacesTheOldOneAndKeepsForeignFiles) {
    Write(fs::path(run_) / "data" / "old_only.txt", "old");
    Write(fs::path(run_) / "game.ini", "[main]\r\nname=Old\r\n");
    Write(fs::path(run_) / "gerr.log", "kept");
    // A folder left over by a run that was killed is emptied first.
    Write(fs::path(run_ + ".partial") / "data" / "stale.txt", "stale");

    const std::string staging = datagen::StagingFolder(run_);
    ASSERT_EQ(staging, run_ + ".partial");
    EXPECT_FALSE(fs::exists(fs::path(staging) / "data" / "stale.txt"));
    Write(fs::path(staging) / "data" / "new.txt", "new");
    Write(fs::path(staging) / "game.ini", "[main]\r\nname=New\r\n");
    ASSERT_TRUE(datagen::MoveStagingIn(staging, run_));

    EXPECT_EQ(Read(fs::path(run_) / "data" / "new.txt"), "new");
    EXPECT_FALSE(fs::exists(fs::path(run_) / "data" / "old_only.txt"));
    EXPECT_EQ(Read(fs::path(run_) / "game.ini"), "[main]\r\nname=New\r\n");
    EXPECT_EQ(Read(fs::path(run_) / "gerr.log"), "kept");
    EXPECT_FALSE(fs::exists(staging));
}

// A run that stops leaves the run folder as it was: the half-made set is dropped.
TEST_F(DatagenStagingTest, AStoppedRunLeavesTheRunFolderAsItWas) {
    Write(fs::path(run_) / "data" / "kept.txt", "kept");
    const std::string staging = datagen::StagingFolder(run_);
    Write(fs::path(staging) / "data" / "half.txt", "half");
    EXPECT_EQ(datagen::DropStaging(staging, run_), 1);
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_EQ(Read(fs::path(run_) / "data" / "kept.txt"), "kept");
    EXPECT_FALSE(fs::exists(fs::path(run_) / "data" / "half.txt"));
}

// The run folder is named as given, with or without a final slash; a new one is made.
TEST_F(DatagenStagingTest, TheRunFolderIsMadeWhenMissingAndAFinalSlashIsIgnored) {
    EXPECT_EQ(datagen::StagingTarget(run_ + "/"), run_);
    const std::string staging = datagen::StagingFolder(run_);
    Write(fs::path(staging) / "data" / "a.txt", "a");
    ASSERT_TRUE(datagen::MoveStagingIn(staging, run_));
    EXPECT_EQ(Read(fs::path(run_) / "data" / "a.txt"), "a");
}

}  // namespace
