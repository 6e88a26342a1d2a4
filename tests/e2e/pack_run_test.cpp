#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/e2e_support.h"
#include "tools/pack/pack_writer.h"

namespace {

// The demo data moved into a pack archive named in game.ini, with no data folder left on the
// disk: the program starts, runs and closes as it does from the folder.
TEST(PackRun, RunsWithTheDataInAPackArchive) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty()) << "demo data generation failed";
    std::string error;
    ASSERT_TRUE(packer::PackFolder((run.RunDir() / "data").string(), (run.RunDir() / "Demo.PAK").string(), 2, &error))
        << error;
    std::filesystem::remove_all(run.RunDir() / "data");
    run.SetGameIni("[main]\r\nname=Kinhold\r\nxs=1024\r\nys=768\r\nx=-1\r\ny=-1\r\nFullScreen=0\r\npack=demo.pak\r\n");
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    // Loaders report a missing picture or font as "file not found" / "Font not found!".
    EXPECT_EQ(run.ReadLog().find("not found"), std::string::npos) << run.ReadLog();
    EXPECT_NE(run.ReadUserFile("profgame.ini").find("xs=1024"), std::string::npos);
}

}  // namespace
