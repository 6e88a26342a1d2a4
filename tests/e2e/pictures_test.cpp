#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/e2e_support.h"

namespace {

// Starts the program on a run folder, lets it draw a moment and closes it; returns its log.
std::string RunBriefly(GameRun& run) {
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    return run.ReadLog();
}

TEST(Pictures, FramePictureOfTheDemoDataLoads) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    const std::string log = RunBriefly(run);
    EXPECT_EQ(log.find("file not found"), std::string::npos) << log;
}

TEST(Pictures, ABrokenFramePictureIsReportedAndTheGameGoesOn) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    run.OwnFile("data/board_outborder.png");
    const auto frame = run.RunDir() / "data" / "board_outborder.png";
    std::filesystem::resize_file(frame, std::filesystem::file_size(frame) / 3);
    const std::string log = RunBriefly(run);
    EXPECT_NE(log.find("file not found"), std::string::npos) << log;
}

}  // namespace
