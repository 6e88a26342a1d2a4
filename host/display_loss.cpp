#include "host/display_loss.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

namespace host {
namespace {

struct DisplayLoss {
    void (*action)() = nullptr;
    void (*end)(int) = _exit;
    std::atomic<bool> lost{false};
    std::atomic<bool> actionTaken{false};
    std::thread::id mainThread;
};
DisplayLoss g_loss;

// Xlib's handler type; the display pointer is not needed.
using IoErrorHandler = int (*)(void* display);

// Xlib must never get control back from here: returning would make it end the process itself.
int OnConnectionLost(void*) {
    if (std::this_thread::get_id() != g_loss.mainThread) {
        // Another thread noticed it: the main thread closes on its next look at the display.
        g_loss.lost.store(true);
        for (;;) pause();
    }
    HandleDisplayLoss();
    return 0;
}

}  // namespace

void SetDisplayLostAction(void (*action)()) { g_loss.action = action; }

void WatchDisplayConnection() {
    g_loss.mainThread = std::this_thread::get_id();
    // A write to the display's socket after the server has gone would otherwise end the process
    // with SIGPIPE before the driver could report the loss; ignored, the write fails and the driver
    // reports it through the handler below.
    signal(SIGPIPE, SIG_IGN);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // The library the video driver already loaded; nothing is loaded here.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using SetHandler = IoErrorHandler (*)(IoErrorHandler);
    auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"));
    if (set)
        set(OnConnectionLost);
    else
        std::fprintf(stderr, "display: the connection-loss handler cannot be set\n");
    dlclose(x11);
}

bool IsDisplayLost() { return g_loss.lost.load(); }

void HandleDisplayLoss() {
    g_loss.lost.store(true);
    if (!g_loss.actionTaken.exchange(true)) {
        std::fprintf(stderr, "display: the connection to the display was lost; closing\n");
        if (g_loss.action) g_loss.action();
    }
    g_loss.end(0);
}

void SetDisplayLossEndForTests(void (*end)(int code)) {
    g_loss.end = end ? end : _exit;
    g_loss.lost.store(false);
    g_loss.actionTaken.store(false);
}

}  // namespace host
