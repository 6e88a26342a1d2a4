// The real program under a limit of 0 on the size of the files it writes (ulimit -f 0): it starts,
// runs and closes in order; every write fails, as on a full disk, and is told. Its output goes
// through a pipe, which the limit does not cover.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/clock.h"
#include "tests/e2e/e2e_support.h"

namespace {

// The program's output read from a named pipe as it comes.
class OutputPipe {
public:
    explicit OutputPipe(const std::filesystem::path& path) {
        if (mkfifo(path.c_str(), 0600) == 0) fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    }
    ~OutputPipe() {
        if (fd_ >= 0) close(fd_);
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    // Everything written so far.
    const std::string& Text() {
        char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) text_.append(buffer, static_cast<size_t>(n));
        return text_;
    }

private:
    int fd_ = -1;
    std::string text_;
};

TEST(FileSizeLimit, TheGameStartsRunsAndClosesUnderALimitOfNothing) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty()) << "demo data generation failed";
    OutputPipe output(run.Root() / "output.pipe");
    ASSERT_TRUE(output.IsOpen());
    run.fileSizeLimit = "0";
    const int pid = run.Start("output.pipe");
    ASSERT_GT(pid, 0);
    // The sound starts after the window is made.
    int code = -1;
    bool ended = false;
    const uint64_t end = host::MonotonicMs() + 30000;
    while (output.Text().find("audio device") == std::string::npos && host::MonotonicMs() < end &&
           !(ended = host::WaitProcess(pid, 0, &code)))
        host::SleepMs(20);
    ASSERT_FALSE(ended) << "ended with " << code << " before it ran:\n" << output.Text();
    host::SleepMs(500);
    ASSERT_FALSE(host::WaitProcess(pid, 0, &code)) << "ended with " << code << ":\n" << output.Text();
    host::TerminateProcess(pid);
    if (!host::WaitProcess(pid, 30000, &code)) {
        host::KillProcess(pid);
        host::WaitProcess(pid, 5000, nullptr);
    }
    EXPECT_EQ(code, 0) << output.Text();
    const std::string text = output.Text();
    EXPECT_NE(text.find("audio device"), std::string::npos) << text;
    EXPECT_EQ(text.find("no window"), std::string::npos) << text;
    // The settings it stores at the end could not be written, and it says so.
    EXPECT_NE(text.find("profgame.ini: not written (cannot write: File too large)"), std::string::npos) << text;
    for (const auto& e : std::filesystem::directory_iterator(run.UserDir()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
