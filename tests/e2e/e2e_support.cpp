#include "tests/e2e/e2e_support.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "host/clock.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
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
    host::ProcessOptions gen;
    gen.program = KH_DATAGEN_BINARY;
    gen.args = {RunDir().string()};
    gen.outputFile = (root_ / "datagen.log").string();
    int pid = host::SpawnProcess(gen);
    int code = -1;
    if (pid < 0 || !host::WaitProcess(pid, 120000, &code) || code != 0) root_.clear();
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
    o.env = {{"XDG_DATA_HOME", userDataHome},
             {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
             {"SDL_VIDEODRIVER", "offscreen"},
             {"SDL_AUDIODRIVER", audioDriver}};
    return host::SpawnProcess(o);
}

bool GameRun::WaitUntilRunning(int pid, int timeoutMs) {
    uint64_t end = host::MonotonicMs() + static_cast<uint64_t>(timeoutMs);
    while (host::MonotonicMs() < end) {
        for (const auto& entry : fs::directory_iterator(root_ / "runtime"))
            if (entry.path().extension() == ".lock" && fs::file_size(entry.path()) > 0) return true;
        int code = 0;
        if (host::WaitProcess(pid, 0, &code)) return false;  // it ended before it ran
        host::SleepMs(20);
    }
    return false;
}

int GameRun::RunBriefly() {
    const int pid = Start();
    if (pid <= 0) return -1;
    if (!WaitUntilRunning(pid, 30000)) return -1;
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

std::string GameRun::ReadLog(const std::string& logName) const { return ReadAll(root_ / logName); }
std::string GameRun::ReadUserFile(const std::string& name) const { return ReadAll(UserDir() / name); }
