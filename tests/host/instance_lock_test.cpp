#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/instance_lock.h"
#include "host/process.h"

namespace {

namespace fs = std::filesystem;

// The folder the forked lock holders use (they take no arguments), and the pipe on which they say
// they are ready: a byte, or its closing at exec.
std::string g_lockFolder;
int g_readyFd = -1;

void SayReady() {
    if (write(g_readyFd, "r", 1) != 1) _exit(6);
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("KH_TEST_TMP");
        folder_ = (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) /
                  ("lock-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        g_lockFolder = folder_.string();
    }
    void TearDown() override {
        host::ReleaseInstanceLock();
        for (int pid : children_) {
            host::KillProcess(pid);
            host::WaitProcess(pid, 5000, nullptr);
        }
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path LockPath() const { return folder_ / host::kInstanceLockName; }
    // Waits until the lock file names a holder.
    bool WaitForHolder() const {
        const uint64_t end = host::MonotonicMs() + 30000;
        while (host::MonotonicMs() < end) {
            if (!ReadFile(LockPath()).empty()) return true;
            host::SleepMs(10);
        }
        return false;
    }
    int Spawn(const std::vector<std::string>& command) {
        host::ProcessOptions o;
        o.program = command[0];
        o.args.assign(command.begin() + 1, command.end());
        const int pid = host::SpawnProcess(o);
        children_.push_back(pid);
        return pid;
    }
    int Fork(void (*body)()) {
        const int pid = host::ForkProcess(body);
        children_.push_back(pid);
        return pid;
    }
    // Forks a holder and waits until it is ready.
    int ForkReady(void (*body)()) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return -1;
        g_readyFd = fds[1];
        const int pid = Fork(body);
        close(fds[1]);
        char byte = 0;
        if (read(fds[0], &byte, 1) < 0) { /* an end of file says ready as well */
        }
        close(fds[0]);
        return pid;
    }

    fs::path folder_;
    std::vector<int> children_;
};

// Holders, each run in a forked copy of this program. Those taking the lock the game's way let the
// raise signal end them, so a test sees whether they were asked to come to the front.
void HoldAsThisProgram() {
    if (!host::AcquireInstanceLock(g_lockFolder, "holder")) _exit(3);
    signal(SIGUSR1, SIG_DFL);
    SayReady();
    for (;;) pause();
}

void HoldAsAnotherUser() {
    if (!host::AcquireInstanceLock(g_lockFolder, "holder")) _exit(3);
    signal(SIGUSR1, SIG_DFL);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(4);
    SayReady();
    for (;;) pause();
}

// Another program holding a lock on the file: sleep, started with the lock taken before it.
void HoldAsAnotherProgram() {
    const std::string path = g_lockFolder + "/" + host::kInstanceLockName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);  // kept over exec: the lock stays
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fd < 0 || fcntl(fd, F_SETLK, &lock) != 0) _exit(3);
    const std::string pid = std::to_string(getpid());
    if (pwrite(fd, pid.data(), pid.size(), 0) < 0) _exit(3);
    execl("/bin/sleep", "sleep", "120", static_cast<char*>(nullptr));
    _exit(5);
}

// Takes the lock, then leaves a forked child behind, as a box shown by the video driver does.
void HoldWithAForkedChild() {
    if (!host::AcquireInstanceLock(g_lockFolder, "holder")) _exit(3);
    const pid_t child = fork();
    if (child == 0) {
        for (;;) pause();
    }
    std::ofstream(g_lockFolder + "/child.pid") << child;
    for (;;) pause();
}

bool Alive(int pid) { return !host::WaitProcess(pid, 0, nullptr); }

// Only a copy of this program run by this user is signalled; whatever the lock file says is not
// believed, and a copy that cannot raise the holder says so.
TEST_F(InstanceLockTest, OnlyACopyOfThisProgramOfThisUserIsAskedToComeToTheFront) {
    struct Case {
        const char* name;
        void (*holder)();
        bool plantAnotherPid;  // the lock file names an unrelated live process
        bool raised;
        bool needsRoot;
    };
    const Case cases[] = {
        {"this program of this user", HoldAsThisProgram, false, true, false},
        {"the file names another process", HoldAsThisProgram, true, true, false},
        {"another program", HoldAsAnotherProgram, false, false, false},
        {"this program of another user", HoldAsAnotherUser, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && geteuid() != 0) continue;
        fs::remove(LockPath());
        const int holder = ForkReady(c.holder);
        ASSERT_GT(holder, 0);
        ASSERT_TRUE(WaitForHolder());
        int bystander = -1;
        if (c.plantAnotherPid) {
            bystander = Spawn({"/bin/sleep", "120"});
            std::ofstream(LockPath(), std::ios::trunc) << bystander;
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(host::AcquireInstanceLock(folder_.string(), "second"));
        const std::string said = testing::internal::GetCapturedStderr();
        int code = 0;
        if (c.raised) {
            EXPECT_TRUE(host::WaitProcess(holder, 30000, &code));
            EXPECT_EQ(code, 128 + SIGUSR1);
            EXPECT_NE(said.find("asked to come to the front"), std::string::npos) << said;
        } else {
            host::SleepMs(200);
            EXPECT_TRUE(Alive(holder));
            EXPECT_NE(said.find("cannot be brought to the front"), std::string::npos) << said;
            host::KillProcess(holder);
            host::WaitProcess(holder, 30000, nullptr);
        }
        if (bystander > 0) {
            host::SleepMs(200);
            EXPECT_TRUE(Alive(bystander));
        }
    }
}

// A file at the lock's place that is not this user's own plain file is neither followed nor
// changed; the game then runs without the lock.
TEST_F(InstanceLockTest, AFileThatIsNotOurOwnIsLeftAlone) {
    const fs::path target = folder_ / "precious";
    struct Case {
        const char* name;
        void (*make)(const fs::path& lock, const fs::path& target);
        bool needsRoot;
    };
    const Case cases[] = {
        {"a symbolic link", [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }, false},
        {"a dangling symbolic link",
         [](const fs::path& l, const fs::path& t) { fs::create_symlink(t.string() + ".none", l); }, false},
        {"a second name of another file", [](const fs::path& l, const fs::path& t) { fs::create_hard_link(t, l); },
         false},
        {"a pipe", [](const fs::path& l, const fs::path&) { mkfifo(l.c_str(), 0600); }, false},
        {"another user's file",
         [](const fs::path& l, const fs::path&) {
             std::ofstream(l) << "theirs";
             if (chown(l.c_str(), 65534, 65534) != 0) FAIL();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && geteuid() != 0) continue;
        fs::remove(LockPath());
        fs::remove(target);
        fs::remove(target.string() + ".none");
        std::ofstream(target) << "keep me";
        c.make(LockPath(), target);
        const auto before = fs::symlink_status(LockPath()).type();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(host::AcquireInstanceLock(folder_.string(), "game"));
        const std::string said = testing::internal::GetCapturedStderr();
        host::ReleaseInstanceLock();
        EXPECT_NE(said.find("runs without it"), std::string::npos) << said;
        EXPECT_EQ(ReadFile(target), "keep me");
        EXPECT_FALSE(fs::exists(target.string() + ".none"));
        EXPECT_EQ(fs::symlink_status(LockPath()).type(), before);
        if (c.needsRoot) {
            EXPECT_EQ(ReadFile(LockPath()), "theirs");
        }
    }
}

// A child forked while the lock is held (the video driver's box process) does not keep it: once
// the game is killed the next copy starts.
TEST_F(InstanceLockTest, AForkedChildDoesNotKeepTheLock) {
    const int holder = Fork(HoldWithAForkedChild);
    ASSERT_GT(holder, 0);
    ASSERT_TRUE(WaitForHolder());
    const uint64_t end = host::MonotonicMs() + 30000;
    while (ReadFile(folder_ / "child.pid").empty() && host::MonotonicMs() < end) host::SleepMs(10);
    const int orphan = std::atoi(ReadFile(folder_ / "child.pid").c_str());
    ASSERT_GT(orphan, 0);
    host::KillProcess(holder);
    ASSERT_TRUE(host::WaitProcess(holder, 30000, nullptr));
    EXPECT_EQ(kill(orphan, 0), 0);  // the child lives on, as an unanswered box would

    EXPECT_TRUE(host::AcquireInstanceLock(folder_.string(), "next"));
    EXPECT_EQ(ReadFile(LockPath()), std::to_string(getpid()) + "\n");
    host::ReleaseInstanceLock();
    EXPECT_EQ(ReadFile(LockPath()), "");  // emptied at release
    kill(orphan, SIGKILL);
}

}  // namespace
