/*
 * Runs the single SDL window behind a Windows-style message queue. Pump turns signal requests and
 * SDL events into messages; PeekMessage takes them from the front, and DispatchMessage hands them
 * to the window procedure. Everything works on one shared state object, and the window must be
 * created before the calls that act on it do anything. Once the display is lost, the code drops
 * its window and cursor pointers instead of asking SDL to destroy them.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "host/display_loss.h"
#include "host/event_translate.h"
#include "host/instance_lock.h"
#include "host/pointer_frame.h"
#include "host/signals.h"
#include "host/text_utf8.h"
#include "host/window.h"

namespace host {
namespace {

// Nothing here is locked, so the functions of this file belong on one thread.
struct WindowState {
    bool videoUp = false;
    SDL_Window* window = nullptr;
    WindowProc proc = nullptr;
    std::deque<Message> queue;
    EventTranslator translator;
    bool cursorShown = true;
    // Owned here and freed by SetArrowCursor; null while the arrow is in use or the driver made no
    // cursor.
    SDL_Cursor* cursor = nullptr;
    int colourCursors = 0;
};
WindowState g_hostWindow;

// The window system can still be asked: video is up and the display was not lost.
bool VideoLive() { return g_hostWindow.videoUp && !IsDisplayLost(); }

// How pointer positions of the window map onto the back buffer shown in it.
PointerFrame CurrentPointerFrame() {
    // Without a window the sizes stay 0, which makes the pointer mapping return points unchanged.
    PointerFrame f;
    if (!g_hostWindow.window) return f;
    SDL_GetWindowSize(g_hostWindow.window, &f.windowW, &f.windowH);
    SDL_GL_GetDrawableSize(g_hostWindow.window, &f.drawableW, &f.drawableH);
    GetShownBackBuffer(&f.backW, &f.backH);
    return f;
}

// Moves the system's pending events and the signal requests into the message queue.
void Pump() {
    // A loss noticed away from the main thread is handled here.
    if (IsDisplayLost()) {
        // Returns without polling SDL, whose connection is gone; messages queued earlier can still
        // be taken.
        HandleDisplayLoss();
        return;
    }
    // Comes before the video check, so a signal is heard even when video never started. The close
    // travels as a system command, so the window procedure sees it like a close chosen by the
    // user.
    if (TakeCloseRequest()) g_hostWindow.queue.push_back({msg::kSysCommand, syscmd::kClose, 0});
    if (TakeRaiseRequest()) MinimizeAndRestore();
    if (!g_hostWindow.videoUp) return;
    // Refreshed on each pump, because the window or the back buffer may have changed size since
    // the last one.
    g_hostWindow.translator.SetPointerFrame(CurrentPointerFrame());
    SDL_Event e;
    // Translated messages go behind those already queued, which keeps them in order of arrival.
    std::vector<Message> out;
    while (SDL_PollEvent(&e)) g_hostWindow.translator.Translate(e, out);
    for (const Message& m : out) g_hostWindow.queue.push_back(m);
}

}  // namespace

bool IsHeadless() {
    // Reads only the environment, so it can be asked before InitVideo. A variable that is set but
    // empty counts as no display.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

bool InitVideo() {
    if (g_hostWindow.videoUp) return true;
    // The program handles SIGINT and SIGTERM itself, closing its window the orderly way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "video start-up failed: %s\n", SDL_GetError());
        return false;
    }
    // The GL library is loaded once and kept for the life of the process: closing the video would
    // otherwise unload the driver with it, each new window would load it again, and a leak check
    // at exit could no longer name the blocks the unloaded driver kept.
    if (SDL_GL_LoadLibrary(nullptr) != 0) std::fprintf(stderr, "GL library not loaded: %s\n", SDL_GetError());
    WatchDisplayConnection();
    g_hostWindow.videoUp = true;
    return true;
}

void ShutdownVideo() {
    if (!g_hostWindow.videoUp) return;
    // The pointers are dropped without SDL calls, which would talk to a display that no longer
    // answers.
    if (IsDisplayLost()) {
        // Nothing is left to close on the display's side.
        g_hostWindow.window = nullptr;
        g_hostWindow.cursor = nullptr;
        g_hostWindow.videoUp = false;
        return;
    }
    // Must run while video is still up, since it puts the default cursor back before freeing ours.
    SetArrowCursor();
    if (g_hostWindow.window) SDL_DestroyWindow(g_hostWindow.window);
    g_hostWindow.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    g_hostWindow.videoUp = false;
}

int ScreenWidth() {
    SDL_DisplayMode mode;
    if (g_hostWindow.videoUp && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0) return mode.w;
    return 1024;
}

int ScreenHeight() {
    SDL_DisplayMode mode;
    if (g_hostWindow.videoUp && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) return mode.h;
    return 768;
}

int DisplayRefreshHz() {
    if (!g_hostWindow.videoUp) return 0;
    SDL_DisplayMode mode;
    // SDL reports failure with a negative index; the query below then falls back to display 0.
    const int display = g_hostWindow.window ? SDL_GetWindowDisplayIndex(g_hostWindow.window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 0;
}

bool CreateMainWindow(const std::u16string& title, int x, int y, int w, int h, bool fullScreen, bool unicode,
                      WindowProc proc) {
    if (!InitVideo()) return false;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (fullScreen) flags |= SDL_WINDOW_BORDERLESS;
    // A width or height of 0 or less becomes 1.
    g_hostWindow.window = SDL_CreateWindow(ToUtf8(title).c_str(), x, y, w > 0 ? w : 1, h > 0 ? h : 1, flags);
    if (!g_hostWindow.window) {
        std::fprintf(stderr, "window creation failed: %s\n", SDL_GetError());
        return false;
    }
    // Set only once the window exists, so a failed creation leaves the earlier procedure and
    // character mode in place.
    g_hostWindow.proc = proc;
    g_hostWindow.translator.SetUnicode(unicode);
    // SDL sends text events only while text input is on; without it no printable characters would
    // arrive.
    SDL_StartTextInput();
    return true;
}

bool HasWindow() { return g_hostWindow.window != nullptr; }

void DestroyMainWindow() {
    if (!g_hostWindow.window) return;
    // Called while the window still exists, so the procedure can still query it.
    if (g_hostWindow.proc) g_hostWindow.proc(msg::kDestroy, 0, 0);
    if (!IsDisplayLost()) SDL_DestroyWindow(g_hostWindow.window);
    g_hostWindow.window = nullptr;
}

void GetWindowPosition(int* x, int* y) {
    *x = *y = 0;
    if (g_hostWindow.window) SDL_GetWindowPosition(g_hostWindow.window, x, y);
}

void SetWindowTitle(const std::u16string& title) {
    if (g_hostWindow.window && !IsDisplayLost()) SDL_SetWindowTitle(g_hostWindow.window, ToUtf8(title).c_str());
}

std::string ShownWindowTitle() {
    if (!g_hostWindow.window) return std::string();
    const char* title = SDL_GetWindowTitle(g_hostWindow.window);
    return title ? title : "";
}

void MinimizeAndRestore() {
    if (!g_hostWindow.window || IsDisplayLost()) return;
    SDL_MinimizeWindow(g_hostWindow.window);
    SDL_RestoreWindow(g_hostWindow.window);
    SDL_RaiseWindow(g_hostWindow.window);
}

void SetWindowIcon(int width, int height, const uint32_t* pixels) {
    if (!g_hostWindow.window || IsDisplayLost() || !pixels || width <= 0 || height <= 0) return;
    // The surface borrows the caller's pixels, with rows of width * 4 bytes (128 for a width of
    // 32). SDL copies the picture for the icon, so the surface can be freed right after.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(g_hostWindow.window, s);
    SDL_FreeSurface(s);
}

void CenterWindow() {
    if (g_hostWindow.window && !IsDisplayLost())
        SDL_SetWindowPosition(g_hostWindow.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void MinimizeWindow() {
    if (g_hostWindow.window && !IsDisplayLost()) SDL_MinimizeWindow(g_hostWindow.window);
}

bool PeekMessage(Message* out) {
    Pump();
    if (g_hostWindow.queue.empty()) return false;
    *out = g_hostWindow.queue.front();
    g_hostWindow.queue.pop_front();
    return true;
}

void WaitMessage() {
    for (;;) {
        Pump();
        // Checked before the video state, so a message already queued is reported even after the
        // display is lost.
        if (!g_hostWindow.queue.empty()) return;
        // With no live video no event can come, so this returns with an empty queue rather than
        // wait forever. A caller must accept that PeekMessage may then find nothing.
        if (!VideoLive()) return;
        // Wake now and then to see the signal requests, which do not wake the event queue.
        SDL_Event e;
        // The event returned is already off SDL's queue and the next Pump would not see it, so it
        // is translated here. The limit of 100 ms bounds how long a signal goes unnoticed.
        if (SDL_WaitEventTimeout(&e, 100)) {
            g_hostWindow.translator.SetPointerFrame(CurrentPointerFrame());
            std::vector<Message> out;
            g_hostWindow.translator.Translate(e, out);
            for (const Message& m : out) g_hostWindow.queue.push_back(m);
        }
    }
}

void PostMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
    g_hostWindow.queue.push_back({message, wParam, lParam});
}

void PostQuitMessage(int exitCode) { PostMessage(msg::kQuit, static_cast<uint64_t>(exitCode), 0); }

void TranslateMessage(const Message& m) {
    // Alt combinations arrive as kSysKeyDown and so give no character here.
    if (m.message != msg::kKeyDown) return;
    // Text input brings the printable characters; these keys give control characters.
    switch (m.wParam) {
        case 0x08:
        case 0x09:
        case 0x0D:
        case 0x1B:
            // Put at the front so the character directly follows its key message: with Enter's
            // key-up already waiting, the order is key-down, character 0x0D, key-up. For these
            // four keys the key code equals the character code.
            g_hostWindow.queue.push_front({msg::kChar, m.wParam, m.lParam});
            break;
        default:
            break;
    }
}

int64_t DispatchMessage(const Message& m) {
    return g_hostWindow.proc ? g_hostWindow.proc(m.message, m.wParam, m.lParam) : 0;
}

int64_t SendMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
    // Without a procedure the default handling runs, whereas DispatchMessage drops the message.
    return g_hostWindow.proc ? g_hostWindow.proc(message, wParam, lParam) : DefWindowProc(message, wParam, lParam);
}

int64_t DefWindowProc(uint32_t message, uint64_t wParam, int64_t lParam) {
    switch (message) {
        case msg::kClose:
            DestroyMainWindow();
            return 0;
        // 0x73 is the F4 key, and bit 29 of lParam says that Alt was held.
        case msg::kSysKeyDown:
            // Alt+F4 asks to close the window.
            if (wParam == 0x73 && (lParam & (1 << 29))) PostMessage(msg::kSysCommand, syscmd::kClose, 0);
            return 0;
        case msg::kSysCommand:
            // The low four bits of a system command are not part of its number: 0xF063 still means
            // 0xF060. Sending kClose through the procedure lets it refuse, since only the default
            // handling of kClose destroys the window.
            if ((wParam & 0xFFF0) == syscmd::kClose) SendMessage(msg::kClose, 0, 0);
            return 0;
        default:
            return 0;
    }
}

void ShowSystemCursor(bool show) {
    g_hostWindow.cursorShown = show;
    if (VideoLive()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool SetColourCursor(int width, int height, const uint32_t* pixels, int hotX, int hotY) {
    if (!pixels || width <= 0 || height <= 0) return false;
    // Frees the previous cursor and leaves the pointer null, so a failure further down ends with
    // the arrow.
    SetArrowCursor();
    // Counted before the video check, so the count also grows without a display.
    ++g_hostWindow.colourCursors;
    if (!VideoLive()) return true;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return true;
    g_hostWindow.cursor = SDL_CreateColorCursor(s, hotX, hotY);
    SDL_FreeSurface(s);
    if (g_hostWindow.cursor) SDL_SetCursor(g_hostWindow.cursor);
    return true;
}

void SetArrowCursor() {
    if (!g_hostWindow.cursor) return;
    if (IsDisplayLost()) {
        g_hostWindow.cursor = nullptr;
        return;
    }
    // The arrow takes over first, so the cursor being freed is no longer the one in use.
    if (g_hostWindow.videoUp) SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(g_hostWindow.cursor);
    g_hostWindow.cursor = nullptr;
}

bool IsWindowCursorCurrent() {
    // Without cursors from the driver there is nothing another program could have changed.
    if (!g_hostWindow.videoUp || !g_hostWindow.cursor) return true;
    return SDL_GetCursor() == g_hostWindow.cursor;
}

int ColourCursorCount() { return g_hostWindow.colourCursors; }

void SetMousePosition(int x, int y) {
    if (!g_hostWindow.window || IsDisplayLost()) return;
    // The position is a back-buffer pixel, as the pointer positions the game receives are.
    int wx = x, wy = y;
    // With an 800 wide window, a 1600 wide drawable and a 400 wide back buffer, x = 100 becomes
    // pixel 402 and window position 201.
    UnmapPointer(CurrentPointerFrame(), x, y, &wx, &wy);
    SDL_WarpMouseInWindow(g_hostWindow.window, wx, wy);
}

void SetWindowFullScreen(bool fullScreen) {
    if (!g_hostWindow.window || IsDisplayLost()) return;
    // The desktop variant keeps the display's mode and stretches the window over it; 0 returns to
    // windowed.
    SDL_SetWindowFullscreen(g_hostWindow.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowBordered(g_hostWindow.window, fullScreen ? SDL_FALSE : SDL_TRUE);
}

void GetClientSize(int* w, int* h) {
    *w = *h = 0;
    // These are window units, which can be fewer than the drawable's pixels on a scaled display.
    if (g_hostWindow.window) SDL_GetWindowSize(g_hostWindow.window, w, h);
}

// The null test matters: SDL returns null when none of its windows has the focus, which would
// equal a missing window.
bool HasKeyboardFocus() { return g_hostWindow.window && SDL_GetKeyboardFocus() == g_hostWindow.window; }

bool IsShiftHeld() { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

void PlaceWindow(int w, int h) {
    // SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this one test
    // catches both kinds.
    if (!g_hostWindow.window || IsDisplayLost() ||
        (SDL_GetWindowFlags(g_hostWindow.window) & SDL_WINDOW_FULLSCREEN) != 0)
        return;
    SDL_SetWindowSize(g_hostWindow.window, w, h);
    // On a 1920 wide screen a width of 800 gives x = 560; a window larger than the screen gets a
    // negative position.
    SDL_SetWindowPosition(g_hostWindow.window, (ScreenWidth() - w) / 2, (ScreenHeight() - h) / 2);
}

void* NativeWindow() { return g_hostWindow.window; }

}  // namespace host
