#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"
#include <fstream>

namespace {

TEST(Startup, RunsFramesAndClosesInOrderOnTerminate) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty()) << "demo data generation failed";
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();

    std::string prof = run.ReadUserFile("profgame.ini");
    EXPECT_NE(prof.find("FullScreen=0"), std::string::npos) << prof;
    EXPECT_NE(prof.find("xs=1024"), std::string::npos) << prof;
    EXPECT_NE(prof.find("ys=768"), std::string::npos) << prof;
    EXPECT_NE(prof.find("x="), std::string::npos) << prof;
    EXPECT_NE(prof.find("y="), std::string::npos) << prof;
}

// Temporary files of saves killed mid-write are cleared away at start-up; a file that only looks
// alike stays.
TEST(Startup, StaleTemporarySavesAreRemovedAtStartUp) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    std::filesystem::create_directories(run.UserDir());
    const auto stale = run.UserDir() / "save0.dat.tmpAb12Cd";
    const auto kept = run.UserDir() / "notes.tmp";
    { std::ofstream(stale) << "half a save"; }
    { std::ofstream(kept) << "mine"; }
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

// The size comes from profgame.ini over game.ini; the graphics start-up then centres the window,
// which is the place written back (the offscreen desktop is 1024 x 768).
TEST(Startup, ProfgameIniSizeWinsAndTheWindowIsCentred) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    std::filesystem::create_directories(run.UserDir());
    { std::ofstream(run.UserDir() / "profgame.ini") << "[main]\r\nx=100\r\ny=50\r\nxs=800\r\nys=600\r\n"; }
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    std::string prof = run.ReadUserFile("profgame.ini");
    EXPECT_NE(prof.find("x=112"), std::string::npos) << prof;
    EXPECT_NE(prof.find("y=84"), std::string::npos) << prof;
    EXPECT_NE(prof.find("xs=800"), std::string::npos) << prof;
    EXPECT_NE(prof.find("ys=600"), std::string::npos) << prof;
}

TEST(Startup, SecondInstanceEndsAtOnce) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    int first = run.Start("first.log");
    ASSERT_TRUE(run.WaitUntilRunning(first, 30000)) << run.ReadLog("first.log");
    int second = run.Start("second.log");
    int code = -1;
    EXPECT_TRUE(host::WaitProcess(second, 30000, &code));
    EXPECT_EQ(code, 0);
    // The first keeps running until asked to close.
    EXPECT_FALSE(host::WaitProcess(first, 0, &code));
    host::TerminateProcess(first);
    EXPECT_TRUE(host::WaitProcess(first, 30000, &code));
    EXPECT_EQ(code, 0) << run.ReadLog("first.log");
}

// A second copy on the same user data folder does not play, whatever its runtime folder: the lock
// lives with the saves it guards.
TEST(Startup, ASecondCopyOnTheSameUserFolderDoesNotPlay) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    int first = run.Start("first.log");
    ASSERT_TRUE(run.WaitUntilRunning(first, 30000)) << run.ReadLog("first.log");
    run.runtimeDir = (run.Root() / "other-runtime").string();
    std::filesystem::create_directories(run.runtimeDir);
    int second = run.Start("second.log");
    int code = -1;
    EXPECT_TRUE(host::WaitProcess(second, 30000, &code));
    EXPECT_EQ(code, 0);
    EXPECT_NE(run.ReadLog("second.log").find("already runs"), std::string::npos) << run.ReadLog("second.log");
    EXPECT_FALSE(host::WaitProcess(first, 0, &code));
    host::TerminateProcess(first);
    EXPECT_TRUE(host::WaitProcess(first, 30000, &code));
    EXPECT_EQ(code, 0) << run.ReadLog("first.log");
}

TEST(Startup, EmptyNameCreatesNoWindow) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    run.SetGameIni("[main]\r\nname=\r\nxs=640\r\nys=480\r\n");
    int pid = run.Start();
    int code = 0;
    ASSERT_TRUE(host::WaitProcess(pid, 30000, &code));
    EXPECT_NE(code, 0);
    EXPECT_NE(run.ReadLog().find("Window not created"), std::string::npos) << run.ReadLog();
}

TEST(Startup, MissingGameIniEndsWithTheSameMessage) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    std::filesystem::remove(run.RunDir() / "game.ini");
    int pid = run.Start();
    int code = 0;
    ASSERT_TRUE(host::WaitProcess(pid, 30000, &code));
    EXPECT_NE(run.ReadLog().find("Window not created"), std::string::npos) << run.ReadLog();
}

TEST(Startup, UnwritableUserFolderStillRuns) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    // A file where the data folder should be: nothing can be created below it.
    std::string blocker = (run.Root() / "not-a-folder").string();
    { std::ofstream(blocker) << "x"; }
    run.userDataHome = blocker;
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    EXPECT_FALSE(run.ReadLog().empty());  // the failed settings write is reported
}

}  // namespace
