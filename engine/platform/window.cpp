/*
 * Runs the program's window from start to exit and feeds its events to the game. WinMain creates
 * the window, lets the game initialise, runs the message loop until the quit message and then
 * shuts down. The host delivers messages to WndProc, which updates the shared state in g_wnd and
 * passes input on through Send. The remaining functions cover the clock, message boxes, the window
 * size settings, cursor and icon, the shell and folders. An empty title in g_wnd means that no
 * window was set up, and both the loop and the exit steps test for it.
 */
#include "engine/platform/window.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/diag/diagnostics.h"
#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "engine/files/settings.h"
#include "engine/files/translation.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/icon_file.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/joystick.h"
#include "engine/platform/typed_words.h"
#include "engine/sound/sound_system.h"
#include "host/clock.h"
#include "host/display_loss.h"
#include "host/file_system.h"
#include "host/instance_lock.h"
#include "host/message_box.h"
#include "host/shell_open.h"
#include "host/signals.h"
#include "host/user_dir.h"
#include "host/window.h"

namespace {

struct WindowModule {
    std::u16string title;
    InputCallback input = nullptr;
    // Set when wndMessageLoop starts. Until then Send drops events, so messages that arrive during
    // window creation do not reach a game whose init has not run.
    bool loopRunning = false;
    int32_t active = 1;
    int32_t x = 0, y = 0, xs = 0, ys = 0;
    int32_t fullScreen = 0;
    // Read from game.ini: 0 stops the frames while the window is inactive, a nonzero value lets
    // them run slowly.
    int32_t alwaysActive = 0;
    int32_t debug = 0;
    char cursorFile[1024] = {};
    // The last state given to the host; ShowSystemCursor compares against it to skip repeated
    // requests.
    bool systemCursorShown = true;
    // True while a hidden cursor is shown just because the pointer is over the window's border;
    // the next hit test hides it again.
    bool cursorShownForFrame = false;
    bool uiBounds = false;
    bool uiEdit = false;
    // False when start-up ended before the lock was taken, so wndDone releases nothing it does not
    // hold.
    bool holdsLock = false;
    // The size came from the settings (not the fallback), so it may be stored at exit.
    bool sizeFromSettings = false;
    // Why no window was made, for the start-up's error box.
    std::string noWindowReason;
    // The faults whose box was shown this run.
    std::set<std::string> faultsShown;
    // The text of the first box of each named fault.
    std::map<std::string, std::string> faultTexts;
    void (*shutdown)() = nullptr;
    uint64_t clockBase = 0;
    uint64_t clockPrevious = 0;
    // Multiplies the results of timeNow and timeFrameDelta, but not the real pauses of timeSleep.
    float timeScale = 1.0f;
};
WindowModule g_wnd;

void Send(int32_t kind, int32_t code, int32_t param) {
    if (g_wnd.loopRunning && g_wnd.input) g_wnd.input(kind, code, param);
}

int64_t Default(uint32_t message, uint64_t wParam, int64_t lParam) {
    // The 8-bit and UTF-16 default procedures behave alike here; the question is still asked
    // of the ini cache, which keeps the translation file cached.
    IsUnicodeTranslation();
    return host::DefWindowProc(message, wParam, lParam);
}

// The sound system is told on each call, the game just on a change. g_wnd.active is stored first,
// so a callback that asks IsAppActive gets the new value.
void SetActive(int32_t active) {
    bool changed = active != g_wnd.active;
    g_wnd.active = active;
    sndSetActive(active);
    if (changed) Send(input_kind::kNotify, 4, active);
}

// The character joins the history before the tests, so the last letter of a developer word
// triggers it and is not passed to the game; the letters before it have already gone through.
// Typing "uibound" sends six letters on, and the final d flips the flag.
void OnCharacter(uint64_t wParam, int64_t lParam) {
    AddTypedChar(static_cast<int32_t>(wParam));
    if (IsTypedCommand("grdbgout")) {
        grDBGOut();
        return;
    }
    if (IsTypedCommand("grreload")) {
        grReleaseTextures();
        grRestore();
        return;
    }
    if (IsTypedCommand("snddbgout")) {
        sndDBGOut();
        return;
    }
    if (IsTypedCommand("filedbgout")) {
        fileDbgOut();
        return;
    }
    if (IsTypedCommand("uibound")) {
        g_wnd.uiBounds = !g_wnd.uiBounds;
        return;
    }
    if (IsTypedCommand("uiedit")) {
        // This word flips both flags, so typing it twice restores the two of them.
        g_wnd.uiEdit = !g_wnd.uiEdit;
        g_wnd.uiBounds = !g_wnd.uiBounds;
        return;
    }
    if (IsTypedCommand("showcursor")) {
        ShowSystemCursor(g_wnd.systemCursorShown ? 0 : 1);
        return;
    }
    Send(input_kind::kChar, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
}

// The display went away under the program: the steps of a close request follow, with the window
// already gone (the window is forgotten first, keeping its last position, then the game's shutdown
// saves and the engine's exit stores the settings).
void CloseAfterDisplayLoss() {
    host::DestroyMainWindow();
    if (g_wnd.shutdown) g_wnd.shutdown();
    wndDone();
}

}  // namespace

// WinMain calls this before wndCreate, so the action is in place by the time a window exists.
void wndCloseOnDisplayLoss(void (*shutdown)()) {
    g_wnd.shutdown = shutdown;
    host::SetDisplayLostAction(CloseAfterDisplayLoss);
}

// Keeps a start position that lies on the screen and centres one that does not. With size 800 and
// screen 1920, -1 becomes 560 while 1900 is kept: the far edge of the window is not considered.
int32_t CentreCoordinate(int32_t pos, int32_t size, int32_t screen) {
    if (pos < 0 || pos >= screen) return (screen - size) / 2;
    return pos;
}

int32_t PackMousePosition(int64_t lParam) {
    // The halves are signed: 0xFFFF is -1, a pointer just left of the window.
    int32_t cx = static_cast<int16_t>(lParam & 0xFFFF);
    int32_t cy = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
    int32_t x = grWindowToRefX(cx);
    int32_t y = grWindowToRefY(cy);
    if (x < 0) x = 0;
    // The letterbox bars lie outside the game's frame: a pointer over them stays on its edge.
    int32_t width = 0, height = 0, bits = 0, fullScreen = 0;
    grGetMode(&width, &height, &bits, &fullScreen);
    // A width or height of 0 would put the limit at -1, so such a mode skips it.
    if (width > 0 && x >= width) x = width - 1;
    if (height > 0) y = y < 0 ? 0 : (y >= height ? height - 1 : y);
    // x is at least 0 by now, so its sign bits cannot spill into the upper half. For x 639 and y
    // 479 the result is 0x01DF027F.
    return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x));
}

int32_t WinMain(const GameCallbacks& game) {
    wndCloseOnDisplayLoss(game.shutdown);
    // A nonzero result means that another copy is running: the game's init, frame and shutdown and
    // wndDone are then skipped. A window that could not be made returns 0 and still goes on to
    // init.
    if (wndCreate(game.input) != 0) return 0;
    game.init();
    wndMessageLoop(game.frame);
    game.shutdown();
    wndDone();
    return 0;
}

// The order matters: the name and the settings are read before the lock is asked for, and the
// position is checked against the screen once video has been started. Returns 1 when the instance
// lock is refused and 0 otherwise, also when no window could be made; wndNoWindowReason then tells
// why.
int32_t wndCreate(InputCallback input) {
    g_wnd.input = input;
    memInitDebug();
    packInit();
    timeInit();
    InitProfilePaths();
    crashInit("dump", "", "0.0");

    char name[256];
    std::snprintf(name, sizeof name, "%s", iniGetString("game.ini", "main", "name", ""));
    g_wnd.title = WidenText(name);
    if (g_wnd.title.empty()) {
        g_wnd.noWindowReason = fileExists("game.ini") ? "game.ini has no name= in its [main] section"
                                                      : "game.ini is missing from " + host::CurrentFolder();
        std::fprintf(stderr, "no window: %s\n", g_wnd.noWindowReason.c_str());
        return 0;
    }

    g_wnd.sizeFromSettings = ReadWindowSizeSetting(&g_wnd.xs, &g_wnd.ys, true);
    cfgGetInt("main", "x", &g_wnd.x);
    cfgGetInt("main", "y", &g_wnd.y);
    cfgGetInt("main", "FullScreen", &g_wnd.fullScreen);
    g_wnd.alwaysActive = iniGetInt("game.ini", "main", "AlwaysActive", 0);
    g_wnd.debug = iniGetInt("game.ini", "main", "debug", 0);

    // Single instance: a second start hands the first one the focus and ends.
    if (!host::AcquireInstanceLock(UserDataFolder(), name)) return 1;
    g_wnd.holdsLock = true;
    // A save or settings write killed half-way leaves its temporary file; the one running copy
    // clears them away.
    host::RemoveStaleTemporaryFiles(UserDataFolder());
    host::InstallCloseSignals();

    host::InitVideo();
    g_wnd.x = CentreCoordinate(g_wnd.x, g_wnd.xs, host::ScreenWidth());
    g_wnd.y = CentreCoordinate(g_wnd.y, g_wnd.ys, host::ScreenHeight());
    if (!host::CreateMainWindow(g_wnd.title, g_wnd.x, g_wnd.y, g_wnd.xs, g_wnd.ys, g_wnd.fullScreen != 0,
                                IsUnicodeTranslation() != 0, WndProc)) {
        g_wnd.noWindowReason = "the window system refused it (see the lines above)";
        return 0;
    }
    // The joystick reader is given the native handle, so it starts after the window exists.
    joyInit(host::NativeWindow());
    return 0;
}

// Pending messages are handled before a frame runs, so the frame sees the input that has arrived.
// With nothing pending, an inactive window either waits for a message or goes on at a slow rate.
// The loop ends on the quit message, which WndProc posts on kDestroy, and not directly on the
// result of frame.
void wndMessageLoop(FrameCallback frame) {
    g_wnd.loopRunning = true;
    // No title means that no window was set up, so WinMain goes straight on to the shutdown.
    if (g_wnd.title.empty()) return;
    host::Message m;
    FramePacer pacer;
    pacer.SetRefreshHz(host::DisplayRefreshHz());
    FrameStats stats;
    for (;;) {
        if (host::PeekMessage(&m)) {
            if (m.message == host::msg::kQuit) break;
            host::TranslateMessage(m);
            host::DispatchMessage(m);
            continue;
        }
        if (!g_wnd.active) {
            if (g_wnd.alwaysActive == 0) {
                // Blocks until something arrives, then peeks again; no frame, joystick poll or
                // sound update runs in this loop meanwhile.
                host::WaitMessage();
                continue;
            }
            // Holds an inactive program to about ten frames a second at most.
            timeSleep(100);
        }
        // Polled ahead of the frame, so that joystick events reach the game before frame runs.
        joyPoll();
        sndUpdate(0);
        // A nonzero result asks the window to close instead of leaving the loop, so the game's own
        // exit takes the path of an ordinary close message.
        if (frame && frame() != 0) host::SendMessage(host::msg::kClose, 0, 0);
        const uint32_t pause = pacer.AfterFrame(host::MonotonicUs());
        stats.AfterFrame(host::MonotonicUs(), pause);
        if (pause) timeSleep(pause);
    }
}

// Called by the host and also directly by the joystick reader. Events meant for the game go
// through Send, and many cases then continue with the default handling; a bare return keeps a
// message from it.
int64_t WndProc(uint32_t message, uint64_t wParam, int64_t lParam) {
    namespace msg = host::msg;
    switch (message) {
        case msg::kSize:
            SetActive((wParam == 1 || wParam == 4) ? 0 : 1);
            return Default(message, wParam, lParam);
        case msg::kActivateApp: {
            int32_t active = (wParam == 1 || wParam == 2) ? 1 : 0;
            bool changed = active != g_wnd.active;
            g_wnd.active = active;
            sndSetActive(active);
            // These are the steps of SetActive with a present added: on losing the focus, the
            // frame is shown again before the game is notified.
            if (!active) grPresent(nullptr, nullptr);
            if (changed) Send(input_kind::kNotify, 4, active);
            return 0;
        }
        case msg::kEraseBackground:
            // Kept from the default handling, so that no background is painted ahead of the frame
            // that kPaint shows.
            return 0;
        case msg::kPaint:
            // Uncovered or shown again: the last finished frame is shown again at once, also while
            // inactive (when no frame runs until the focus comes back).
            if (grState().inFrame == 0) grPresent(nullptr, nullptr);
            return 0;
        case msg::kDisplayChange:
            if (g_wnd.cursorFile[0]) SetCursorFromFile(g_wnd.cursorFile);
            return Default(message, wParam, lParam);
        case msg::kHitTest:
            if (!host::IsWindowCursorCurrent() && g_wnd.cursorFile[0]) SetCursorFromFile(g_wnd.cursorFile);
            // A hit test precedes the mouse messages, so the cursor is hidden here and
            // kNonClientMouseMove shows it again if the pointer is still on the border.
            if (g_wnd.cursorShownForFrame) {
                ShowSystemCursor(0);
                g_wnd.cursorShownForFrame = false;
            }
            // The game gets 1 on a hit test and 0 when a border move follows, so the last value
            // tells where the pointer is.
            Send(input_kind::kNotify, 3, 1);
            return Default(message, wParam, lParam);
        case msg::kNonClientMouseMove:
            if (!g_wnd.systemCursorShown) {
                ShowSystemCursor(1);
                g_wnd.cursorShownForFrame = true;
            }
            Send(input_kind::kNotify, 3, 0);
            return Default(message, wParam, lParam);
        case msg::kKeyDown:
        case msg::kSysKeyDown:
            // lParam carries the repeat count and the scan code, which keyTranslate reads.
            Send(input_kind::kKeyDown, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
            // Alt alone never opens the system menu.
            if (message == msg::kSysKeyDown && wParam == 0x12) return 0;
            return Default(message, wParam, lParam);
        case msg::kKeyUp:
        case msg::kSysKeyUp:
            Send(input_kind::kKeyUp, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
            return Default(message, wParam, lParam);
        case msg::kChar:
            OnCharacter(wParam, lParam);
            return Default(message, wParam, lParam);
        case msg::kImeChar:
            // Bypasses OnCharacter, so these characters do not enter the typed-word history.
            Send(input_kind::kChar, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
            return Default(message, wParam, lParam);
        case msg::kSysCommand:
            // Answered here without the default handling, so these four commands are not carried
            // out.
            if (wParam == host::syscmd::kSize || wParam == host::syscmd::kMove || wParam == host::syscmd::kMaximize ||
                wParam == host::syscmd::kMonitorPower)
                return 1;
            return Default(message, wParam, lParam);
        case msg::kMouseMove:
            Send(input_kind::kMouseMove, static_cast<int32_t>(wParam), PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        // A quick second press arrives as a double-click in place of a button-down, so both count
        // as a press; otherwise the second would be lost. Codes 1, 2 and 4 are the ones
        // keyTranslate maps to 0x81, 0x82 and 0x83.
        case msg::kLButtonDown:
        case msg::kLButtonDblClk:
            Send(input_kind::kKeyDown, 1, PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        case msg::kRButtonDown:
        case msg::kRButtonDblClk:
            Send(input_kind::kKeyDown, 2, PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        case msg::kMButtonDown:
        case msg::kMButtonDblClk:
            Send(input_kind::kKeyDown, 4, PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        case msg::kLButtonUp:
            Send(input_kind::kKeyUp, 1, PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        case msg::kRButtonUp:
            Send(input_kind::kKeyUp, 2, PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        case msg::kMButtonUp:
            Send(input_kind::kKeyUp, 4, PackMousePosition(lParam));
            return Default(message, wParam, lParam);
        case msg::kMouseWheel:
            // lParam is passed as it came, not through PackMousePosition as for the other mouse
            // events.
            Send(input_kind::kWheel, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
            return Default(message, wParam, lParam);
        case msg::kDestroy:
            // A full-screen position is not taken over, so the windowed one survives for wndDone
            // to store.
            if (g_wnd.fullScreen == 0) {
                int x = 0, y = 0;
                host::GetWindowPosition(&x, &y);
                g_wnd.x = x;
                g_wnd.y = y;
            }
            host::PostQuitMessage(0);
            return Default(message, wParam, lParam);
        default:
            return Default(message, wParam, lParam);
    }
}

// The game should have closed sound and graphics by now; a box reminds the developer if not. The
// settings are handed over before the window goes and before iniFreeAll at the end.
void wndDone() {
    if (sndIsInitialised())
        ShowMessage("Program inited sound with sndInit()", "Program must deinited sound with sndDone()", 0);
    if (grIsInitialised())
        ShowMessage("Program inited graphics with grInit()", "Program must deinited graphics with grDone()", 0);
    // Without a title, wndCreate stopped before it read the settings, so writing here would
    // replace the stored values with zeros.
    if (!g_wnd.title.empty()) {
        joyReset();
        cfgSetInt("main", "FullScreen", g_wnd.fullScreen);
        cfgSetInt("main", "x", g_wnd.x);
        cfgSetInt("main", "y", g_wnd.y);
        // A size that fell back to the default is not stored: the settings keep what they said.
        if (g_wnd.sizeFromSettings) {
            cfgSetInt("main", "xs", g_wnd.xs);
            cfgSetInt("main", "ys", g_wnd.ys);
        }
        host::DestroyMainWindow();
        host::SetArrowCursor();
    }
    if (g_wnd.holdsLock) {
        host::ReleaseInstanceLock();
        // Cleared so that a second wndDone does not release the lock again.
        g_wnd.holdsLock = false;
    }
    host::ShutdownVideo();
    timeDone();
    packFreeAll();
    iniFreeAll();
}

void timeInit() {
    g_wnd.clockBase = host::MonotonicMs();
    // The first timeFrameDelta thus measures from this moment.
    g_wnd.clockPrevious = g_wnd.clockBase;
}

// Milliseconds since timeInit. The subtraction is done in 64-bit integers before the conversion,
// so a large clock value costs the float no precision.
float timeNow() { return static_cast<float>(host::MonotonicMs() - g_wnd.clockBase) * g_wnd.timeScale; }

float timeFrameDelta() {
    // A monotonic 64-bit clock: the delta is never negative, even after weeks of running.
    uint64_t now = host::MonotonicMs();
    float d = static_cast<float>(now - g_wnd.clockPrevious) * g_wnd.timeScale;
    // The call starts the next interval, so a second caller within a frame would get just the time
    // since the first and shorten the following delta.
    g_wnd.clockPrevious = now;
    return d;
}

void timeSleep(uint32_t ms) { host::SleepMs(ms); }
bool timeIsTestClock() { return host::ClockIsFaked(); }
void timeDone() {}

// Shows a box once per fault name, or once per text and caption when fault is null; a repeat
// returns 1 without a box. Text and caption are cut to 1023 bytes.
int32_t ShowMessage(const char* text, const char* caption, uint32_t type, const char* fault) {
    char t[1024], c[1024];
    std::snprintf(t, sizeof t, "%s", text ? text : "");
    std::snprintf(c, sizeof c, "%s", caption ? caption : "");
    // The same fault stops the player once a run; its repeats are only logged.
    const std::string key = fault ? std::string(fault) : std::string(t) + "\n" + c;
    // emplace keeps the first text when the same fault comes again with another one.
    if (fault) g_wnd.faultTexts.emplace(fault, t);
    if (!g_wnd.faultsShown.insert(key).second) {
        diagWarning("[%s] %s (shown before; no box)", c, t);
        return 1;
    }
    // A text naming a player's file holds the player's name in UTF-8.
    return host::MessageBox(WideFromUtf8(t), WideFromUtf8(c), type);
}

// After this, a fault shown earlier gets its box again.
void ForgetShownMessages() {
    g_wnd.faultsShown.clear();
    g_wnd.faultTexts.clear();
}

// Returns an empty string for null or for a fault without a recorded text. Null is tested before
// find, which would build a std::string from it.
std::string ShownFaultText(const char* fault) {
    const auto found = fault ? g_wnd.faultTexts.find(fault) : g_wnd.faultTexts.end();
    return found == g_wnd.faultTexts.end() ? std::string() : found->second;
}

namespace {
bool UsableWindowSize(int32_t w, int32_t h) {
    return w >= kMinWindowWidth && w <= kMaxWindowSide && h >= kMinWindowHeight && h <= kMaxWindowSide;
}
}  // namespace

// Tries the settings, then game.ini, then the default size, taking width and height as a pair: one
// bad side rejects both. The result is true for the first two sources, so wndDone stores their
// size and leaves the settings alone after a fallback to the default. xs and ys must not be null.
bool ReadWindowSizeSetting(int32_t* xs, int32_t* ys, bool report) {
    int32_t w = 0, h = 0;
    cfgGetInt("main", "xs", &w);
    cfgGetInt("main", "ys", &h);
    if (UsableWindowSize(w, h)) {
        *xs = w;
        *ys = h;
        return true;
    }
    // A size stored by an earlier run can be the unusable one: game.ini's own then holds.
    const int32_t gw = iniGetInt(GameIniPath().c_str(), "main", "xs", 0);
    const int32_t gh = iniGetInt(GameIniPath().c_str(), "main", "ys", 0);
    const bool fromGameIni = UsableWindowSize(gw, gh);
    *xs = fromGameIni ? gw : kDefaultWindowWidth;
    *ys = fromGameIni ? gh : kDefaultWindowHeight;
    if (report)
        std::fprintf(stderr, "window size xs=%d ys=%d in the settings is outside %dx%d to %dx%d; %dx%d %s\n", w, h,
                     kMinWindowWidth, kMinWindowHeight, kMaxWindowSide, kMaxWindowSide, *xs, *ys,
                     fromGameIni ? "of game.ini is used" : "is used and not stored");
    return fromGameIni;
}

// The text is empty when nothing failed, and the pointer holds until the reason is next changed.
const char* wndNoWindowReason() { return g_wnd.noWindowReason.c_str(); }

// Changes the visible title alone: g_wnd.title keeps the name from game.ini.
void SetWindowTitle(const char* text) {
    char t[1024];
    std::snprintf(t, sizeof t, "%s", text ? text : "");
    host::SetWindowTitle(WidenText(t));
}

void SetWindowIcon(const IconImage* icon, int32_t) {
    if (icon) host::SetWindowIcon(icon->width, icon->height, icon->pixels);
}

void SetWindowIconFromFile(const char* fileName, int32_t which) {
    IconPicture picture;
    if (!LoadIconFile(fileName, &picture)) return;
    // The image points into picture, so it is good just for the call below.
    const IconImage icon{picture.width, picture.height, picture.pixels.data()};
    SetWindowIcon(&icon, which);
}

void SetCursorFromFile(const char* fileName) {
    if (!fileName) return;
    // The name may be the remembered one itself.
    char name[sizeof g_wnd.cursorFile];
    std::snprintf(name, sizeof name, "%s", fileName);
    IconPicture picture;
    // When the file does not load, the old cursor and its remembered name stay.
    if (!LoadIconFile(name, &picture)) return;
    std::memcpy(g_wnd.cursorFile, name, sizeof name);
    host::SetColourCursor(picture.width, picture.height, picture.pixels.data(), picture.hotX, picture.hotY);
}

const char* CursorFileName() { return g_wnd.cursorFile; }

void ShowSystemCursor(int32_t show) {
    bool want = show != 0;
    if (want == g_wnd.systemCursorShown) return;
    g_wnd.systemCursorShown = want;
    host::ShowSystemCursor(want);
}

void SetMousePosition(int32_t x, int32_t y) { host::SetMousePosition(x, y); }

namespace {
// Both hooks are set by wndSetShellForTests; null means that the host does the work.
void (*g_shellMinimise)() = nullptr;
void (*g_shellOpen)(const char* address) = nullptr;
}  // namespace

int32_t IsWebAddress(const char* address) { return address && host::IsOpenableAddress(address) ? 1 : 0; }

// The address is checked before the window is minimised, so a refused one changes nothing on the
// screen. A result of 1 means that the address was handed over, not that it opened.
int32_t OpenWithShell(const char* address) {
    if (!address || !*address) return 0;
    if (!IsWebAddress(address)) {
        std::fprintf(stderr, "an address was not opened: only http and https addresses are\n");
        return 0;
    }
    if (g_shellMinimise)
        g_shellMinimise();
    else
        host::MinimizeWindow();
    if (g_shellOpen)
        g_shellOpen(address);
    else
        host::OpenAddress(address);
    return 1;
}

void wndSetShellForTests(void (*minimise)(), void (*open)(const char* address)) {
    g_shellMinimise = minimise;
    g_shellOpen = open;
}

void CenterWindow() { host::CenterWindow(); }

// A longer path is cut to size - 1 bytes and still ends with a zero.
void GetCurrentDir(char* buf, int32_t size) {
    if (!buf || size <= 0) return;
    std::snprintf(buf, static_cast<size_t>(size), "%s", host::CurrentFolder().c_str());
}

// Widens byte by byte without decoding, so a two-byte UTF-8 character becomes two units. The cast
// to unsigned char makes a byte 0xE9 into 0x00E9 and not 0xFFE9.
void GetCurrentDir(char16_t* buf, int32_t size) {
    if (!buf || size <= 0) return;
    const std::string folder = host::CurrentFolder();
    int32_t n = 0;
    for (; n < size - 1 && n < static_cast<int32_t>(folder.size()); ++n)
        buf[n] = static_cast<char16_t>(static_cast<unsigned char>(folder[static_cast<size_t>(n)]));
    buf[n] = 0;
}

int32_t SetCurrentDir(const char* path) { return path && host::SetCurrentFolder(path) ? 1 : 0; }

// Takes the low byte of each unit, the reverse of the wide GetCurrentDir, so an uncut path from
// there comes back unchanged.
int32_t SetCurrentDir(const char16_t* path) {
    if (!path) return 0;
    std::string bytes;
    for (; *path; ++path) bytes += static_cast<char>(*path & 0xFF);
    return host::SetCurrentFolder(bytes) ? 1 : 0;
}

int32_t GetArgumentCount() { return static_cast<int32_t>(host::CommandLineArguments().size()); }

// An index out of range gives an empty string, and a longer argument is cut to fit.
void GetArgument(int32_t index, char* buf, int32_t size) {
    if (!buf || size <= 0) return;
    std::vector<std::string> args = host::CommandLineArguments();
    const std::string arg =
        (index >= 0 && index < static_cast<int32_t>(args.size())) ? args[static_cast<size_t>(index)] : "";
    std::snprintf(buf, static_cast<size_t>(size), "%s", arg.c_str());
}

int32_t IsFullScreen() { return g_wnd.fullScreen; }
int32_t IsAppActive() { return g_wnd.active; }
int32_t IsDebugMode() { return g_wnd.debug; }
// Switches nothing by itself: kDestroy and wndDone read the flag later.
void SetFullScreenFlag(int32_t fullScreen) { g_wnd.fullScreen = fullScreen; }
void GetWindowGeometry(int32_t* x, int32_t* y, int32_t* xs, int32_t* ys) {
    *x = g_wnd.x;
    *y = g_wnd.y;
    *xs = g_wnd.xs;
    *ys = g_wnd.ys;
}
const std::u16string& WindowTitle() { return g_wnd.title; }
int32_t IsUiBoundsShown() { return g_wnd.uiBounds ? 1 : 0; }
int32_t IsUiEditMode() { return g_wnd.uiEdit ? 1 : 0; }

// The typed history lives outside g_wnd and needs its own reset. The shell hooks are not touched.
void wndResetForTests() {
    g_wnd = WindowModule{};
    ClearTypedChars();
}

// A title that is not empty gets wndMessageLoop past its first test without wndCreate.
void wndConfigureForTests(const std::u16string& title, int32_t alwaysActive) {
    g_wnd.title = title;
    g_wnd.alwaysActive = alwaysActive;
}

// With loopRunning true, Send forwards events although no loop is running.
void wndSetInputForTests(InputCallback input, bool loopRunning) {
    g_wnd.input = input;
    g_wnd.loopRunning = loopRunning;
}
