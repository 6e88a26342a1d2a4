#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "host/clock.h"
#include "host/process.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// An X server of the test's own, stopped when the test ends (if the test did not stop it first).
class OwnXServer {
public:
    OwnXServer() {
        std::random_device rd;
        number_ = 300 + static_cast<int>(rd() % 600);
        host::ProcessOptions o;
        o.program = kXvfb;
        o.args = {":" + std::to_string(number_), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        o.outputFile = "/dev/null";
        pid_ = host::SpawnProcess(o);
    }
    ~OwnXServer() { Stop(); }
    // True once the server takes connections.
    bool WaitUntilReady(int timeoutMs) const {
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number_);
        const uint64_t end = host::MonotonicMs() + static_cast<uint64_t>(timeoutMs);
        while (pid_ > 0 && host::MonotonicMs() < end) {
            if (fs::exists(socket)) return true;
            host::SleepMs(50);
        }
        return false;
    }
    void Stop() {
        if (pid_ <= 0) return;
        host::KillProcess(pid_);
        host::WaitProcess(pid_, 10000, nullptr);
        pid_ = -1;
    }
    std::string Name() const { return ":" + std::to_string(number_); }

private:
    int number_ = 0;
    int pid_ = -1;
};

bool HasDumpFile(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".dmp") return true;
    return false;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The X server ends under the running game, as when the desktop session closes: the game closes the
// orderly way (its settings are written), ends with success and leaves no dump.
TEST(DisplayLossRun, TheGameClosesInOrderWhenItsDisplayEnds) {
    if (!fs::exists(kXvfb)) GTEST_SKIP() << "no X server to stop here (Xvfb)";
    OwnXServer server;
    if (!server.WaitUntilReady(20000)) GTEST_SKIP() << "Xvfb did not start here";
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    run.videoDriver = "x11";
    run.display = server.Name();
    const int pid = run.Start();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(run.WaitUntilRunning(pid, 30000)) << run.ReadLog();
    // The program is a separate process: it has its window, its display handling and its graphics
    // once the sound has started (the line the audio start-up prints), however loaded the machine.
    const uint64_t end = host::MonotonicMs() + 60000;
    while (run.ReadLog().find("audio device") == std::string::npos && host::MonotonicMs() < end) host::SleepMs(50);
    ASSERT_NE(run.ReadLog().find("audio device"), std::string::npos) << "the game never started its sound\n"
                                                                     << run.ReadLog();
    host::SleepMs(500);
    server.Stop();
    int code = -1;
    if (!host::WaitProcess(pid, 30000, &code)) {
        host::KillProcess(pid);
        host::WaitProcess(pid, 5000, nullptr);
        FAIL() << "the game did not end\n" << run.ReadLog();
    }
    const std::string log = run.ReadLog();
    EXPECT_EQ(code, 0) << log;
    EXPECT_EQ(Occurrences(log, "connection to the display was lost"), 1u) << log;
    EXPECT_NE(run.ReadUserFile("profgame.ini").find("FullScreen="), std::string::npos) << log;
    EXPECT_FALSE(HasDumpFile(run.Root())) << log;
}

}  // namespace
