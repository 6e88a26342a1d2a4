#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/process.h"
#include "tests/support/user_data_home.h"

class CBuilding;
class CMap;
class CQuest;

// A temporary run folder with the demo data, its own user data and runtime folders, and helpers
// to start the real program in it. The data files are links to the build's generated set: a test
// that changes one in place calls OwnFile first (ini files are private copies already).
class GameRun {
public:
    GameRun();
    ~GameRun();
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path RunDir() const { return root_ / "run"; }
    std::filesystem::path UserDir() const { return root_ / "user" / "Kinhold"; }
    // Makes the run folder's file (a path below it) a private copy, so it can be changed in place.
    void OwnFile(const std::filesystem::path& relative) const;
    // Replaces a [main] key of the run folder's game.ini.
    void SetGameIni(const std::string& text);

    int Start(const std::string& logName = "game.log");
    // True once the program last started holds its single-instance lock in the user folder, or
    // said that it runs without one (its window is being made).
    bool WaitUntilRunning(int pid, int timeoutMs);
    // Starts the program, lets it draw frames for a moment and asks it to close (SIGTERM).
    // Returns its exit code, or -1 when it did not start, run or end.
    int RunBriefly();
    std::string ReadLog(const std::string& logName = "game.log") const;
    std::string ReadUserFile(const std::string& name) const;

    std::string userDataHome;               // XDG_DATA_HOME handed to the program
    std::string runtimeDir;                 // XDG_RUNTIME_DIR handed to the program
    std::string audioDriver = "dummy";      // SDL_AUDIODRIVER handed to the program
    std::string videoDriver = "offscreen";  // SDL_VIDEODRIVER handed to the program
    std::string display;                    // DISPLAY handed to the program when not empty
    std::string fileSizeLimit;              // the shell's "ulimit -f" the program runs under, when not empty

private:
    std::filesystem::path root_;
    std::string lastLog_ = "game.log";
};

// Packs the run folder's data into the archive "data.pak" beside it and leaves on the disk only
// the files docs/data-files.md lists as staying there (its table under "What stays on the disk
// beside a pack"); false, with the reason, when the list is missing or the pack cannot be written.
bool MoveDataIntoPack(const GameRun& run, std::string* error);

// A game.ini for the whole program in the test process: the 1024 x 768 window and full volumes,
// with the player as the current one (none when empty: a first run, which asks for a name).
std::string PlayerGameIni(const std::string& player);
// The particle kit the program keeps beside itself.
std::string PyroBesideProgram();

// The clock every window test starts from unless it names its own.
inline constexpr uint64_t kDemoClockStartMs = 6000000;

// A window of the given title drawn through OpenGL, in a run folder with the demo data made the
// current folder, with the file warnings caught. The host clock is faked from a fixed start and
// moves only when the test moves it, so what reads the time (the level seed, animations, the path
// search budget) never depends on the machine or its load. A derived fixture calls SetUp first and
// stops when it skipped or failed.
class DemoWindowTest : public ::testing::Test {
protected:
    explicit DemoWindowTest(const char16_t* title, uint64_t startMs = kDemoClockStartMs)
        : title_(title), startMs_(startMs) {}
    void SetUp() override;
    void TearDown() override;
    static std::vector<std::string>& Problems();
    // The game screen alone under a fresh root, with the loader's resource lists and the world's
    // set-up done; and its undoing.
    static void StartGameScreen();
    static void StopGameScreen();
    // Sets the clock back to the start.
    void RewindClock() const;
    static void AdvanceClock(uint64_t ms);

    GameRun run_;
    std::filesystem::path previous_;

private:
    UserDataHome userDataHome_;
    const char16_t* title_;
    uint64_t startMs_;
};

// The demo start level on the game screen in such a window; the level is cleared afterwards.
class DemoLevelTest : public DemoWindowTest {
protected:
    explicit DemoLevelTest(const char16_t* title, uint64_t startMs = kDemoClockStartMs)
        : DemoWindowTest(title, startMs) {}
    void SetUp() override;
    void TearDown() override;
};

// A new player's village on that screen: the start save loaded as the level loader loads it, the
// interface's pictures in, and the tip the start shows left; the scene is cleared afterwards.
class StartVillageTest : public DemoLevelTest {
protected:
    explicit StartVillageTest(const char16_t* title) : DemoLevelTest(title) {}
    void SetUp() override;
    void TearDown() override;
    // After the save is loaded: the tip the start shows is left.
    virtual void SettleStart();
};

// The same village with every window and tip it opens answered and every zone of the map open (the
// places of the later quests lie beyond the start's).
class OpenVillageTest : public StartVillageTest {
protected:
    explicit OpenVillageTest(const char16_t* title) : StartVillageTest(title) {}
    void SettleStart() override;
};

// A finished building of the village itself (no found thing or road) on a cell the map has opened.
bool IsStandingBuilding(CMap& map, const CBuilding* b);
// The first quest of the log that is neither taken nor done; null when every quest is.
CQuest* FirstQuestNotTaken(CMap& map);
