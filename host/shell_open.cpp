#include "host/shell_open.h"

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
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the address to the browser and returns; reap it so no zombie stays behind.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace host
