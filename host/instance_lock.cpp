#include "host/instance_lock.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {
int g_fd = -1;
std::atomic<bool> g_raise{false};

void OnRaiseSignal(int) { g_raise.store(true); }

// Whether the process is a copy of this very program run by this user: only such a process
// is sent the raise signal, which would end most other programs.
// The real and effective user of a process, from its status (the owner of its /proc folder is
// root for a process that changed its user).
bool ProcessUsers(const std::string& proc, uid_t* real, uid_t* effective) {
    FILE* f = std::fopen((proc + "/status").c_str(), "r");
    if (!f) return false;
    char line[256];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) {
        unsigned long r = 0, e = 0;
        if (std::sscanf(line, "Uid: %lu %lu", &r, &e) == 2) {
            *real = static_cast<uid_t>(r);
            *effective = static_cast<uid_t>(e);
            found = true;
        }
    }
    std::fclose(f);
    return found;
}

bool IsOurCopy(pid_t pid) {
    if (pid <= 0 || pid == getpid()) return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    uid_t real = 0, effective = 0;
    if (!ProcessUsers(proc, &real, &effective) || real != getuid() || effective != geteuid()) return false;
    struct stat theirs {
    }, ours{};
    if (stat((proc + "/exe").c_str(), &theirs) != 0 || stat("/proc/self/exe", &ours) != 0) return false;
    return theirs.st_dev == ours.st_dev && theirs.st_ino == ours.st_ino;
}

// The lock file, opened without following a link and kept only when it is this user's own plain
// file with no other name; -1 otherwise.
int OpenOwnLockFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "instance lock %s not opened (%s); the game runs without it\n", path.c_str(),
                     std::strerror(errno));
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_nlink != 1) {
        close(fd);
        std::fprintf(stderr, "instance lock %s is not this user's own file; the game runs without it\n", path.c_str());
        return -1;
    }
    return fd;
}

// The process holding the lock on the file, 0 when none or unknown.
pid_t LockHolder(int fd) {
    struct flock query {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &query) != 0 || query.l_type == F_UNLCK) return 0;
    return query.l_pid;
}
}  // namespace

bool AcquireInstanceLock(const std::string& userFolder, const std::string& title) {
    // The handler comes first: a copy started a moment later may already signal this one.
    struct sigaction sa {};
    sa.sa_handler = OnRaiseSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGUSR1, &sa, nullptr);

    const std::string path = userFolder + "/" + kInstanceLockName;
    const int fd = OpenOwnLockFile(path);
    if (fd < 0) return true;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) {
        if (errno != EACCES && errno != EAGAIN) {
            std::fprintf(stderr, "instance lock %s not taken (%s); the game runs without it\n", path.c_str(),
                         std::strerror(errno));
            close(fd);
            return true;
        }
        // The system names the holder; the pid written in the file is only for people to read.
        const pid_t holder = LockHolder(fd);
        close(fd);
        if (IsOurCopy(holder)) {
            kill(holder, SIGUSR1);
            std::fprintf(stderr, "%s already runs on %s (process %d); it was asked to come to the front\n",
                         title.c_str(), userFolder.c_str(), static_cast<int>(holder));
        } else {
            std::fprintf(stderr,
                         "%s: another process (%d) holds the lock on %s and cannot be brought to the front; "
                         "this copy ends\n",
                         title.c_str(), static_cast<int>(holder), userFolder.c_str());
        }
        return false;
    }
    if (ftruncate(fd, 0) == 0) {
        const std::string pid = std::to_string(getpid()) + "\n";
        if (pwrite(fd, pid.data(), pid.size(), 0) < 0) { /* the pid is only for people to read */
        }
    }
    g_fd = fd;
    return true;
}

void ReleaseInstanceLock() {
    if (g_fd < 0) return;
    // Emptied while still held, so an empty file means no copy runs.
    if (ftruncate(g_fd, 0) != 0) { /* the next holder empties it */
    }
    close(g_fd);  // closing ends the record lock
    g_fd = -1;
}

bool TakeRaiseRequest() { return g_raise.exchange(false); }

}  // namespace host
