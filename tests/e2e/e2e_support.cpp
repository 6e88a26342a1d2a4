#include "tests/e2e/e2e_support.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/ui_game.h"
#include "host/clock.h"
#include "host/gfx_device.h"
#include "host/instance_lock.h"
#include "host/window.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "tests/support/e2e_input.h"
#include "tests/support/missing.h"
#include "tools/pack/pack_writer.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/records/quest.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Files the program or a test rewrites in place (an error log opened for writing, the settings a
// test replaces) are never shared with the build's run folder.
bool IsCopiedNotLinked(const fs::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ini" || ext == ".log";
}

// Mirrors the build's generated run folder into `to`: folders made, data files hard-linked (copied
// where the file system refuses a link), so every test starts from the one data set the build
// wrote without paying for a copy. An error log left there by a played game is not taken over.
bool MirrorRunFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from / ".generated", ec)) return false;
    fs::create_directories(to, ec);
    if (ec) return false;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), from, ec);
        if (ec) return false;
        const fs::path target = to / rel;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
        } else if (rel == "gerr.log") {
            continue;
        } else if (IsCopiedNotLinked(rel)) {
            fs::copy_file(it->path(), target, ec);
        } else {
            fs::create_hard_link(it->path(), target, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(it->path(), target, ec);
            }
        }
        if (ec) return false;
    }
    return !ec;
}
}  // namespace

GameRun::GameRun() {
    const char* tmp = std::getenv("KH_TEST_TMP");
    fs::path base = tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path();
    std::random_device rd;
    root_ = base / ("e2e-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root_ / "runtime");
    fs::create_directories(root_ / "user");
    userDataHome = (root_ / "user").string();
    runtimeDir = (root_ / "runtime").string();
    if (!MirrorRunFolder(KH_DEMO_RUN_DIR, RunDir())) {
        std::error_code ec;
        fs::remove_all(root_, ec);
        root_.clear();
    }
}

void GameRun::OwnFile(const fs::path& relative) const {
    const fs::path path = RunDir() / relative;
    const fs::path copy = path.string() + ".own";
    std::error_code ec;
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(copy, path, ec);
}

GameRun::~GameRun() {
    std::error_code ec;
    if (!root_.empty() && !std::getenv("KH_KEEP_TMP")) fs::remove_all(root_, ec);
}

void GameRun::SetGameIni(const std::string& text) {
    std::ofstream out(RunDir() / "game.ini", std::ios::binary | std::ios::trunc);
    out << text;
}

int GameRun::Start(const std::string& logName) {
    host::ProcessOptions o;
    o.program = KH_GAME_BINARY;
    o.workDir = RunDir().string();
    o.outputFile = (root_ / logName).string();
    lastLog_ = logName;
    o.env = {{"XDG_DATA_HOME", userDataHome},
             {"XDG_RUNTIME_DIR", runtimeDir},
             {"SDL_VIDEODRIVER", videoDriver},
             {"SDL_AUDIODRIVER", audioDriver}};
    if (!display.empty()) o.env.emplace_back("DISPLAY", display);
    if (!fileSizeLimit.empty()) {
        // The shell lowers the limit and becomes the program, which keeps the shell's process id.
        o.args = {"-c", "ulimit -f " + fileSizeLimit + " && exec \"$0\"", o.program};
        o.program = "/bin/sh";
    }
    return host::SpawnProcess(o);
}

bool GameRun::WaitUntilRunning(int pid, int timeoutMs) {
    uint64_t end = host::MonotonicMs() + static_cast<uint64_t>(timeoutMs);
    while (host::MonotonicMs() < end) {
        std::error_code ec;
        if (fs::file_size(UserDir() / host::kInstanceLockName, ec) > 0 && !ec) return true;
        // No lock to be had (no user folder): the program says so and runs on.
        if (ReadLog(lastLog_).find("the game runs without it") != std::string::npos) return true;
        int code = 0;
        if (host::WaitProcess(pid, 0, &code)) return false;  // it ended before it ran
        host::SleepMs(20);
    }
    return false;
}

int GameRun::RunBriefly() {
    const int pid = Start();
    if (pid <= 0) return -1;
    if (!WaitUntilRunning(pid, 30000)) {
        // A program that runs on unseen is not left behind.
        host::KillProcess(pid);
        host::WaitProcess(pid, 5000, nullptr);
        return -1;
    }
    // The program is a separate process: this lets it run rather than advancing a simulated clock.
    host::SleepMs(500);
    host::TerminateProcess(pid);
    int code = -1;
    if (!host::WaitProcess(pid, 30000, &code)) {
        host::KillProcess(pid);
        host::WaitProcess(pid, 5000, nullptr);
        return -1;
    }
    return code;
}

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The names in the first column of the docs' table of files that stay on the disk: "*.ext"
// patterns and paths below the run folder, in lower case.
std::vector<std::string> DiskOnlyNames() {
    std::ifstream in(fs::path(KH_SOURCE_DIR) / "docs" / "data-files.md");
    std::vector<std::string> names;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind('#', 0) == 0) {
            inTable = line.find("What stays on the disk beside a pack") != std::string::npos;
            continue;
        }
        if (!inTable || line.rfind("| `", 0) != 0) continue;
        const std::string cell = line.substr(0, line.find('|', 1));
        for (size_t open = cell.find('`'); open != std::string::npos;) {
            const size_t close = cell.find('`', open + 1);
            if (close == std::string::npos) break;
            names.push_back(Lower(cell.substr(open + 1, close - open - 1)));
            open = cell.find('`', close + 1);
        }
    }
    return names;
}

bool StaysOnDisk(const fs::path& relative, const std::vector<std::string>& names) {
    const std::string path = Lower(relative.generic_string()), extension = Lower(relative.extension().string());
    for (const std::string& name : names)
        if (name == path || (name.rfind("*.", 0) == 0 && name.substr(1) == extension)) return true;
    return false;
}
}  // namespace

bool MoveDataIntoPack(const GameRun& run, std::string* error) {
    const std::vector<std::string> names = DiskOnlyNames();
    if (names.empty()) {
        *error = "docs/data-files.md lists no file that stays on the disk";
        return false;
    }
    if (!packer::PackFolder((run.RunDir() / "data").string(), (run.RunDir() / "data.pak").string(), 2, error))
        return false;
    std::error_code ec;
    std::vector<fs::path> packedOnly;
    for (auto it = fs::recursive_directory_iterator(run.RunDir() / "data", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && !StaysOnDisk(fs::relative(it->path(), run.RunDir(), ec), names))
            packedOnly.push_back(it->path());
    for (const fs::path& p : packedOnly) fs::remove(p, ec);
    if (ec) *error = ec.message();
    return !ec;
}

std::string PlayerGameIni(const std::string& player) {
    return "[main]\r\nname=Kinhold\r\nxs=1024\r\nys=768\r\nFullScreen=0\r\n" +
           (player.empty() ? std::string() : "cur_player=" + player + "\r\n") +
           "SoundVolume=1.0\r\nMusicVolume=1.0\r\n";
}

std::string PyroBesideProgram() { return (fs::path(KH_GAME_BINARY).parent_path() / "libpyro.so").string(); }

std::string GameRun::ReadLog(const std::string& logName) const { return ReadAll(root_ / logName); }
std::string GameRun::ReadUserFile(const std::string& name) const { return ReadAll(UserDir() / name); }

namespace {
uint64_t g_e2eClockMs = 0;
uint64_t E2eFakeClock() { return g_e2eClockMs; }
int64_t IgnoreDemoWindowMessages(uint32_t, uint64_t, int64_t) { return 0; }
}  // namespace

void DemoWindowTest::SetUp() {
    RewindClock();
    host::SetClockFunctionForTests(E2eFakeClock);
    if (run_.Root().empty()) KH_MISSING("the demo data (build the demo_data target)");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(run_.RunDir());
    iniFreeAll();
    fileForgetListings();
    // The player's files in this run's own user folder, never where an earlier test of the process
    // left the folder set (nor, with none set, beside the file system's root).
    userDataHome_.Set(run_.userDataHome);
    InitProfilePaths();
    grResetForTests();
    host::SetGfxSystemFactory(nullptr);
    if (!host::InitVideo()) KH_MISSING("a video driver (SDL_VIDEODRIVER=offscreen)");
    ASSERT_TRUE(host::CreateMainWindow(title_, 0, 0, 1024, 768, false, false, IgnoreDemoWindowMessages));
    ASSERT_EQ(grInit(1024, 768, 32, 0, 0, nullptr), 0);
    Problems().clear();
    filesSetLogSink([](const char* line) { Problems().emplace_back(line); });
}

void DemoWindowTest::TearDown() {
    filesSetLogSink(nullptr);
    grResetForTests();
    grTextureRecords().Reset(200);
    host::DestroyMainWindow();
    iniFreeAll();
    fileForgetListings();
    userDataHome_.Restore();
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    host::SetClockFunctionForTests(nullptr);
}

void DemoWindowTest::StartGameScreen() {
    ResetShellForTests();
    auto* root = new UIAppRoot();
    SetAppRootForTests(root);
    root->RemoveScreen(root->FindChild("MAIN_LOGO"));
    root->AddScreen(new UIGame());
    // The pointer where a fresh start has it: one left by the test before lit what lay under it.
    g_pScene->mouseX = g_pScene->mouseY = 0;
    g_pScene->LoadFastLoad();
    g_pScene->LoadResourceLists();
    g_pMap->Init();
}

void DemoWindowTest::StopGameScreen() {
    if (g_pTips) g_pTips->Clear();
    if (g_pMap) WorldFonts().TipsFont = WorldFonts().TipTextFont = -1;
    if (g_pScene) {
        g_pScene->ReleaseResources();
        g_pScene->Clear();
    }
    ResetShellForTests();
}

void DemoLevelTest::SetUp() {
    DemoWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartGameScreen();
    // A new game offers its first quest; the tests look at the world after the player took it
    // without the tutorial (tests of the quest's window and tips open them themselves): the quest
    // runs, stands in the journal and the build button is on, as the next drawn frame leaves them.
    int32_t position = -1;
    CQuest* first = g_pMap ? WorldQuestLog().FindQuestById(0, &position) : nullptr;
    if (!first || !first->IsOffered) return;
    first->SetStarted();
    WorldQuestLog().AddQuestRef(0, position);
    UpdateHudUnlocks(*g_pMap, 0);
}

void DemoLevelTest::TearDown() {
    if (g_pMap) {
        g_pMap->Reset();
        g_pMap->Clear();
    }
    StopGameScreen();
    DemoWindowTest::TearDown();
}

void StartVillageTest::SetUp() {
    DemoLevelTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    g_pScene->LoadGameSave("", 1);
    FindMapHud(*g_pMap)->PreloadInterface();
    SettleStart();
}

void StartVillageTest::SettleStart() { e2e::LeaveActiveTip(); }

void StartVillageTest::TearDown() {
    if (g_pScene) g_pScene->Clear();
    DemoLevelTest::TearDown();
}

void OpenVillageTest::SettleStart() {
    e2e::AnswerWindowsAndTips();
    g_pMap->Grid.OpenZoneLevel = 100;
}

std::vector<std::string>& DemoWindowTest::Problems() {
    static std::vector<std::string> lines;
    return lines;
}

void DemoWindowTest::RewindClock() const { g_e2eClockMs = startMs_; }

void DemoWindowTest::AdvanceClock(uint64_t ms) { g_e2eClockMs += ms; }

bool IsStandingBuilding(CMap& map, const CBuilding* b) {
    return b && b->IsBuilt() && !IsFoundThingType(b->GetType()) && !IsRoadType(b->GetType()) &&
           map.Grid.IsCellOpen(b->Col, b->Row);
}

CQuest* FirstQuestNotTaken(CMap& map) {
    for (int32_t k = 0; k < map.QuestLog.Quests.count; ++k)
        if (CQuest* q = map.QuestLog.Quests[k]; q && !q->IsFinished && !q->IsStarted) return q;
    return nullptr;
}
