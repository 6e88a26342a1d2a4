#include "host/shell_open.h"

#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

extern char** environ;

namespace host {

bool IsOpenableAddress(const std::string& address) {
    auto starts = [&](const char* prefix, size_t n) {
        return address.size() > n && strncasecmp(address.c_str(), prefix, n) == 0;
    };
    if (!starts("http://", 7) && !starts("https://", 8)) return false;
    for (unsigned char c : address)
        if (c < 0x21 || c == 0x7F) return false;  // no blanks or control characters in an address
    return true;
}

bool OpenAddress(const std::string& address) {
    if (!IsOpenableAddress(address)) return false;
    std::string arg = address;
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    // The game ignores SIGPIPE; the opener and the browser it starts get the usual action back.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    // xdg-open hands the address to the browser and returns; reap it so no zombie stays behind.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace host
