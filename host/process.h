#pragma once
#include <string>
#include <utility>
#include <vector>

// Starting and stopping child processes: used by the developer tools and the end-to-end tests,
// which run the real program.
namespace host {

struct ProcessOptions {
    std::string program;
    std::vector<std::string> args;
    std::string workDir;                                   // empty: the current folder
    std::vector<std::pair<std::string, std::string>> env;  // added to (or replacing) the environment
    std::string outputFile;                                // stdout and stderr go here when set
};

// The child's id, or -1 when it could not be started.
int SpawnProcess(const ProcessOptions& options);
// Runs body in a forked copy of this process (tests of what a process leaves behind when it
// dies): the child's id, or -1. A child whose body returns ends with exit code 0.
int ForkProcess(void (*body)());
// Waits up to timeoutMs for the child to end; true with its exit code (128 + signal when killed).
bool WaitProcess(int pid, int timeoutMs, int* exitCode);
// Asks the child to close (SIGTERM), or ends it at once (SIGKILL).
void TerminateProcess(int pid);
void KillProcess(int pid);

}  // namespace host
