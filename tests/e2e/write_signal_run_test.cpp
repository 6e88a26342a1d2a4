// The real program and the signals that would end it: a closed pipe on its output never ends it,
// from its first line on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/clock.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;

// Output into a pipe nobody reads any more (the reading end closed before the program starts):
// every write to it fails, and the program goes on to its end, here at once for a folder without a
// game.ini. A write signal not ignored from the first line of main ends it with SIGPIPE.
TEST(WriteSignalRun, OutputIntoAClosedPipeNeverEndsTheProgram) {
    GameRun run;
    ASSERT_FALSE(run.Root().empty());
    fs::remove(run.RunDir() / "game.ini");
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const std::string workDir = run.RunDir().string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child starts the program with the usual action of SIGPIPE, its output into the pipe.
        signal(SIGPIPE, SIG_DFL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        if (chdir(workDir.c_str()) != 0) _exit(120);
        setenv("XDG_DATA_HOME", run.userDataHome.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", run.runtimeDir.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(KH_GAME_BINARY, KH_GAME_BINARY, static_cast<char*>(nullptr));
        _exit(121);
    }
    close(ends[1]);
    int status = 0;
    pid_t done = 0;
    const uint64_t end = host::MonotonicMs() + 30000;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && host::MonotonicMs() < end) host::SleepMs(20);
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the program did not end";
    }
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_LT(WEXITSTATUS(status), 120) << "the program was not started";
}

}  // namespace
