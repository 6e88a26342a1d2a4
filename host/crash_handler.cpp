/*
 * Catches fatal signals and offers the tools to write a dump from inside the handler. Installing
 * it sets up a separate signal stack and one handler for all the listed signals; on a crash the
 * handler fills in a small record, calls the filter and raises the signal again. The dump
 * functions write straight to a file descriptor with fixed local buffers, because the heap and the
 * C library's streams may be in a broken state at that moment.
 */
#include "host/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kCrashStackBytes = 64 * 1024;

struct CrashHandlerState {
    CrashFilter filter = nullptr;
    bool installed = false;
};
CrashHandlerState g_crash;
// Static memory, so the handler can still run when the crash is an overflow of the thread's own
// stack.
alignas(16) char g_crashStack[kCrashStackBytes];

void WriteCrashText(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) {
            // An interrupted write is tried again; any other failure gives up, as there is nobody
            // to report it to. Partial writes continue from where they stopped.
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Decimal or hexadecimal digits without the C library's formatting (not safe in a handler).
void WriteCrashNumber(int fd, uint64_t value, unsigned base) {
    // Enough for the largest 64-bit value, which has 20 decimal or 16 hexadecimal digits.
    char digits[24];
    size_t n = 0;
    // Runs at least once, so 0 is written as "0". Digits come out lowest first and are reversed
    // below.
    do {
        const unsigned d = static_cast<unsigned>(value % base);
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        value /= base;
    } while (value > 0 && n < sizeof digits);
    char text[28];
    size_t k = 0;
    if (base == 16) {
        text[k++] = '0';
        text[k++] = 'x';
    }
    while (n > 0) text[k++] = digits[--n];
    text[k] = 0;
    WriteCrashText(fd, text);
}

void OnCrashSignal(int signal, siginfo_t* info, void*) {
    CrashInfo crash;
    crash.signal = signal;
    crash.address = info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
    crash.thread = static_cast<long>(syscall(SYS_gettid));
    const int savedErrno = errno;
    if (g_crash.filter) g_crash.filter(crash);
    errno = savedErrno;
    // The action is the default again (SA_RESETHAND): the signal raised now ends the process once
    // the handler returns, as it would have without the handler.
    raise(signal);
}

}  // namespace

bool SanitizerKeepsCrashes() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

bool InstallCrashHandler(CrashFilter filter) {
    if (SanitizerKeepsCrashes()) return false;
    // The first call of backtrace loads its helper library: not something to do inside a handler.
    void* warm[2];
    backtrace(warm, 2);
    stack_t stack{};
    stack.ss_sp = g_crashStack;
    stack.ss_size = sizeof g_crashStack;
    if (sigaltstack(&stack, nullptr) != 0) return false;
    struct sigaction action {};
    action.sa_sigaction = OnCrashSignal;
    // SA_ONSTACK selects the stack registered above, and SA_SIGINFO supplies the faulting address.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int s : kCrashSignals)
        if (sigaction(s, &action, nullptr) != 0) return false;
    g_crash.filter = filter;
    g_crash.installed = true;
    return true;
}

void RemoveCrashHandler() {
    // Without a completed installation the present signal actions are left alone.
    if (!g_crash.installed) return;
    for (int s : kCrashSignals) ::signal(s, SIG_DFL);
    g_crash = CrashHandlerState{};
}

// The first pass tries the name unchanged; later ones overwrite one character. With "dump0.txt"
// and index 4, an existing file leads to "dump1.txt", then "dump2.txt".
int CreateDumpFile(char* name, size_t digitIndex) {
    if (!name || digitIndex >= std::strlen(name)) return -1;
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (digit != '0') name[digitIndex] = digit;
        // O_EXCL makes the existence check and the creation one step, so an existing dump is not
        // overwritten.
        const int fd = open(name, O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // Only a taken name is worth another digit; a missing folder or denied access would fail
        // the same way each time.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

void WriteDumpFile(int fd, const CrashInfo& info, int32_t dumpType) {
    if (fd < 0) return;
    WriteCrashText(fd, "Kinhold crash dump\nsignal: ");
    WriteCrashNumber(fd, static_cast<uint64_t>(info.signal), 10);
    WriteCrashText(fd, "\naddress: ");
    WriteCrashNumber(fd, info.address, 16);
    WriteCrashText(fd, "\nthread: ");
    WriteCrashNumber(fd, static_cast<uint64_t>(info.thread), 10);
    WriteCrashText(fd, "\ndump type: ");
    WriteCrashNumber(fd, static_cast<uint64_t>(dumpType), 10);
    WriteCrashText(fd, "\nbacktrace:\n");
    void* frames[64];
    const int count = backtrace(frames, 64);
    // This variant writes to the descriptor directly instead of returning allocated strings.
    backtrace_symbols_fd(frames, count, fd);
}

void CloseDumpFile(int fd) {
    if (fd >= 0) close(fd);
}

}  // namespace host
