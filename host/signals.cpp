#include "host/signals.h"

#include <atomic>
#include <csignal>

namespace host {
namespace {
std::atomic<bool> g_close{false};
void OnCloseSignal(int) { g_close.store(true); }
}  // namespace

void IgnoreFileSizeSignal() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGXFSZ, &sa, nullptr);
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

}  // namespace host
