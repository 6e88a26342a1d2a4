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

// Without a window the start-up's error names what is missing.
TEST(Startup, NoWindowSaysWhatIsMissing) {
    struct Case {
        const char* name;
        const char* gameIni;  // null: no game.ini at all
        const char* said;
    };
    const Case cases[] = {
        {"an empty name", "[main]\r\nname=\r\nxs=640\r\nys=480\r\n", "game.ini has no name="},
        {"an empty game.ini", "", "game.ini has no name="},
        {"no game.ini", nullptr, "game.ini is missing from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        ASSERT_FALSE(run.Root().empty());
        if (c.gameIni)
            run.SetGameIni(c.gameIni);
        else
            std::filesystem::remove(run.RunDir() / "game.ini");
        int pid = run.Start();
        int code = 0;
        ASSERT_TRUE(host::WaitProcess(pid, 30000, &code));
        EXPECT_NE(code, 0);
        const std::string log = run.ReadLog();
        EXPECT_NE(log.find(std::string("Window not created: ") + c.said), std::string::npos) << log;
    }
}

// A window size no screen can show falls back to the default and is never written back, so a
// corrected game.ini takes effect on the next start.
TEST(Startup, AnUnusableWindowSizeFallsBackAndIsNotStored) {
    for (const char* size : {"xs=0\r\nys=0", "xs=-1\r\nys=-1", "xs=100000\r\nys=100000", "xs=1024\r\nys=0"}) {
        SCOPED_TRACE(size);
        GameRun run;
        ASSERT_FALSE(run.Root().empty());
        run.SetGameIni(std::string("[main]\r\nname=Kinhold\r\n") + size + "\r\nFullScreen=0\r\n");
        EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
        const std::string log = run.ReadLog();
        EXPECT_NE(log.find("1024x768 is used and not stored"), std::string::npos) << log;
        EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
        const std::string prof = run.ReadUserFile("profgame.ini");
        EXPECT_NE(prof.find("FullScreen=0"), std::string::npos) << prof;
        EXPECT_EQ(prof.find("xs="), std::string::npos) << prof;
        EXPECT_EQ(prof.find("ys="), std::string::npos) << prof;
    }
    // An unusable size an earlier run stored gives way to game.ini's, which is stored over it.
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    std::filesystem::create_directories(run.UserDir());
    { std::ofstream(run.UserDir() / "profgame.ini") << "[main]\r\nxs=0\r\nys=0\r\n"; }
    run.SetGameIni("[main]\r\nname=Kinhold\r\nxs=800\r\nys=600\r\nFullScreen=0\r\n");
    EXPECT_EQ(run.RunBriefly(), 0) << run.ReadLog();
    const std::string prof = run.ReadUserFile("profgame.ini");
    EXPECT_NE(prof.find("xs=800"), std::string::npos) << prof;
    EXPECT_NE(prof.find("ys=600"), std::string::npos) << prof;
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
