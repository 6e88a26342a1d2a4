#include "host/message_box.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/clock.h"
#include "host/display_loss.h"
#include "host/signals.h"
#include "host/text_utf8.h"
#include "host/window.h"

extern char** environ;

namespace host {
namespace {

constexpr const char* kBoxRole = "--kinhold-message-box";

struct MessageBoxState {
    int count = 0;
    bool unattended = false;
    std::vector<std::string> testCommand;
};
MessageBoxState g_boxes;

// The box process in a process group of its own, so that the video driver's helper process,
// which shows the box, goes with it.
int SpawnBox(const std::vector<std::string>& command) {
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

// Waits for the box to be answered; a close request or the display's loss takes it down at once
// (the request stays for the message loop, the loss for the next look at the display).
void WaitForBox(int pid) {
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || r < 0) return;
        if (CloseRequested() || IsDisplayLost()) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        // Reading the display's events is where its loss shows; the events stay queued.
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_PumpEvents();
        SleepMs(20);
    }
}

// The box process's end by the signal its parent's death sends: the whole group goes.
void EndBoxGroup(int) { kill(0, SIGKILL); }

}  // namespace

int MessageBox(const std::u16string& text, const std::u16string& caption, uint32_t) {
    const std::string t = ToUtf8(text), c = ToUtf8(caption);
    std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
    ++g_boxes.count;
    std::vector<std::string> command = g_boxes.testCommand;
    if (command.empty()) {
        // A box would block a run with no one to answer it; the log line stands in for it then.
        if (g_boxes.unattended || IsHeadless() || IsDisplayLost()) return 1;
        char self[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) return 1;
        command = {std::string(self, static_cast<size_t>(n)), kBoxRole, std::to_string(getpid()), c, t};
    }
    // A game a signal closes shows no more boxes, also once the close is under way: it waits on no
    // one, and the line above says what the box would have.
    if (ClosingBySignal()) return 1;
    const int pid = SpawnBox(command);
    if (pid < 0) {
        std::fprintf(stderr, "the message box could not be shown\n");
        return 1;
    }
    WaitForBox(pid);
    return 1;
}

int MessageBoxCount() { return g_boxes.count; }

void SetUnattended() { g_boxes.unattended = true; }

void SetMessageBoxCommandForTests(const std::vector<std::string>& argv) { g_boxes.testCommand = argv; }

int RunMessageBoxProcess(int argc, char** argv) {
    if (argc != 5 || std::strcmp(argv[1], kBoxRole) != 0) return -1;
    // The box goes when the game goes, however the game ends.
    signal(SIGTERM, EndBoxGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != static_cast<pid_t>(std::atoi(argv[2]))) return 0;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, argv[3], argv[4], nullptr);
    return 0;
}

}  // namespace host
