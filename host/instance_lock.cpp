#include "host/instance_lock.h"

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {
namespace {
int g_fd = -1;
std::atomic<bool> g_raise{false};

void OnRaiseSignal(int) { g_raise.store(true); }

std::string LockPath(const std::string& title) {
    std::string name;
    for (unsigned char c : title) name += std::isalnum(c) ? static_cast<char>(c) : '_';
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = (runtime && *runtime) ? runtime : "/tmp";
    return dir + "/" + name + "-" + std::to_string(getuid()) + ".lock";
}
}  // namespace

bool AcquireInstanceLock(const std::string& title) {
    std::string path = LockPath(title);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no lock possible: do not stop the game from starting
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char buf[32] = {};
        ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
        close(fd);
        long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
        if (pid > 0) kill(static_cast<pid_t>(pid), SIGUSR1);
        return false;
    }
    if (ftruncate(fd, 0) == 0) {
        std::string pid = std::to_string(getpid());
        if (pwrite(fd, pid.data(), pid.size(), 0) < 0) { /* the pid only helps to raise the window */
        }
    }
    g_fd = fd;
    struct sigaction sa {};
    sa.sa_handler = OnRaiseSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGUSR1, &sa, nullptr);
    return true;
}

void ReleaseInstanceLock() {
    if (g_fd >= 0) {
        flock(g_fd, LOCK_UN);
        close(g_fd);
        g_fd = -1;
    }
}

bool TakeRaiseRequest() { return g_raise.exchange(false); }

}  // namespace host
