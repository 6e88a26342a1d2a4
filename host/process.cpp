/*
 * Starts child processes with posix_spawn or fork and follows them by process id. SpawnProcess
 * builds the argument and environment arrays and the redirections first, then starts the program.
 * WaitProcess polls and reaps the child, so once it has returned true the id must not be signalled
 * again.
 */
#include "host/process.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/clock.h"

extern char** environ;

namespace host {

int SpawnProcess(const ProcessOptions& options) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        // The "=" is part of the comparison, so replacing PATH leaves an entry such as PATHEXT=x
        // alone.
        for (const auto& [key, value] : options.env)
            if (entry.compare(0, key.size() + 1, key + "=") == 0) replaced = true;
        if (!replaced) envStrings.push_back(entry);
    }
    for (const auto& [key, value] : options.env) envStrings.push_back(key + "=" + value);

    // The arrays hold pointers into program, args and envStrings, so these must not change or go
    // away before posix_spawn returns.
    std::vector<char*> argv;
    std::string program = options.program;
    argv.push_back(program.data());
    std::vector<std::string> args = options.args;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so a relative outputFile is opened inside
    // workDir.
    if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());
    if (!options.outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Sharing one descriptor gives stdout and stderr a common file offset, so neither
        // overwrites the other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = -1;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

bool WaitProcess(int pid, int timeoutMs, int* exitCode) {
    uint64_t end = MonotonicMs() + static_cast<uint64_t>(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            // A child ended by SIGKILL (9) gives 137.
            if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        if (r < 0) return false;
        // Tested after waitpid, so a timeout of 0 still looks once.
        if (MonotonicMs() >= end) return false;
        SleepMs(10);
    }
}

void TerminateProcess(int pid) { kill(pid, SIGTERM); }
void KillProcess(int pid) { kill(pid, SIGKILL); }

}  // namespace host

namespace host {

int ForkProcess(void (*body)()) {
    const pid_t pid = fork();
    if (pid != 0) return pid < 0 ? -1 : static_cast<int>(pid);
    if (body) body();
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(0);
}

}  // namespace host
