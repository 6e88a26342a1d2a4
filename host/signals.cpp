/*
 * Turns termination signals into two atomic flags that ordinary code polls: one is cleared by
 * whoever takes the request, the other stays set until the test reset.
 */
#include "host/signals.h"

#include <atomic>
#include <csignal>

namespace host {
namespace {
std::atomic<bool> g_close{false};
std::atomic<bool> g_closingBySignal{false};
void OnCloseSignal(int) {
    // Stored before the request, so code that sees the request also sees that a signal caused it.
    g_closingBySignal.store(true);
    g_close.store(true);
}
}  // namespace

void IgnoreWriteSignals() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGXFSZ, &sa, nullptr);
    sigaction(SIGPIPE, &sa, nullptr);
}

void InstallCloseSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnCloseSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

bool TakeCloseRequest() { return g_close.exchange(false); }
bool CloseRequested() { return g_close.load(); }
bool ClosingBySignal() { return g_closingBySignal.load(); }

void ForgetCloseSignalForTests() {
    g_close.store(false);
    g_closingBySignal.store(false);
}

}  // namespace host
