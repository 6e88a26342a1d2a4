#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/process.h"

// A temporary run folder with the demo data, its own user data and runtime folders, and helpers
// to start the real program in it.
class GameRun {
public:
    GameRun();
    ~GameRun();
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path RunDir() const { return root_ / "run"; }
    std::filesystem::path UserDir() const { return root_ / "user" / "Kinhold"; }
    // Replaces a [main] key of the run folder's game.ini.
    void SetGameIni(const std::string& text);

    int Start(const std::string& logName = "game.log");
    // True once the program holds its single-instance lock (its window is being made).
    bool WaitUntilRunning(int pid, int timeoutMs);
    // Starts the program, lets it draw frames for a moment and asks it to close (SIGTERM).
    // Returns its exit code, or -1 when it did not start, run or end.
    int RunBriefly();
    std::string ReadLog(const std::string& logName = "game.log") const;
    std::string ReadUserFile(const std::string& name) const;

    std::string userDataHome;  // XDG_DATA_HOME handed to the program
    std::string audioDriver = "dummy";  // SDL_AUDIODRIVER handed to the program

private:
    std::filesystem::path root_;
};

// A window of the given title drawn through OpenGL, in a run folder with the demo data made the
// current folder, with the file warnings caught. A derived fixture calls SetUp first and stops
// when it skipped or failed.
class DemoWindowTest : public ::testing::Test {
protected:
    explicit DemoWindowTest(const char16_t* title) : title_(title) {}
    void SetUp() override;
    void TearDown() override;
    static std::vector<std::string>& Problems();
    // The game screen alone under a fresh root, with the loader's resource lists and the world's
    // set-up done; and its undoing.
    static void StartGameScreen();
    static void StopGameScreen();

    GameRun run_;
    std::filesystem::path previous_;

private:
    const char16_t* title_;
};

// The demo start level on the game screen in such a window; the level is cleared afterwards.
class DemoLevelTest : public DemoWindowTest {
protected:
    explicit DemoLevelTest(const char16_t* title) : DemoWindowTest(title) {}
    void SetUp() override;
    void TearDown() override;
};

// The demo start level with the host clock faked from a fixed start, moving only when the test
// moves it (the level seed and the path search budget never depend on the machine).
class ClockedDemoLevelTest : public DemoLevelTest {
protected:
    ClockedDemoLevelTest(const char16_t* title, uint64_t startMs) : DemoLevelTest(title), startMs_(startMs) {}
    void SetUp() override;
    void TearDown() override;
    // Sets the clock back to the start.
    void RewindClock() const;
    static void AdvanceClock(uint64_t ms);

private:
    uint64_t startMs_;
};
