#pragma once
#include <cstdint>
#include <string>

// The one top-level window, with a message queue in the Windows message model. SDL events are
// turned into messages carrying the Windows numbers (message kinds, virtual-key codes, key-state
// bits, lParam layout), so the engine's window procedure reads them as the data and tables expect.
namespace host {

namespace msg {
constexpr uint32_t kDestroy = 0x0002;
constexpr uint32_t kSize = 0x0005;
constexpr uint32_t kPaint = 0x000F;
constexpr uint32_t kClose = 0x0010;
constexpr uint32_t kQuit = 0x0012;
constexpr uint32_t kEraseBackground = 0x0014;
constexpr uint32_t kActivateApp = 0x001C;
constexpr uint32_t kDisplayChange = 0x007E;
constexpr uint32_t kHitTest = 0x0084;
constexpr uint32_t kNonClientMouseMove = 0x00A0;
constexpr uint32_t kKeyDown = 0x0100;
constexpr uint32_t kKeyUp = 0x0101;
constexpr uint32_t kChar = 0x0102;
constexpr uint32_t kSysKeyDown = 0x0104;
constexpr uint32_t kSysKeyUp = 0x0105;
constexpr uint32_t kSysCommand = 0x0112;
constexpr uint32_t kMouseMove = 0x0200;
constexpr uint32_t kLButtonDown = 0x0201;
constexpr uint32_t kLButtonUp = 0x0202;
constexpr uint32_t kLButtonDblClk = 0x0203;
constexpr uint32_t kRButtonDown = 0x0204;
constexpr uint32_t kRButtonUp = 0x0205;
constexpr uint32_t kRButtonDblClk = 0x0206;
constexpr uint32_t kMButtonDown = 0x0207;
constexpr uint32_t kMButtonUp = 0x0208;
constexpr uint32_t kMButtonDblClk = 0x0209;
constexpr uint32_t kMouseWheel = 0x020A;
constexpr uint32_t kImeChar = 0x0286;
}  // namespace msg

namespace syscmd {
constexpr uint64_t kSize = 0xF000;
constexpr uint64_t kMove = 0xF010;
constexpr uint64_t kMaximize = 0xF030;
constexpr uint64_t kClose = 0xF060;
constexpr uint64_t kMonitorPower = 0xF170;
}  // namespace syscmd

struct Message {
    uint32_t message = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
};

using WindowProc = int64_t (*)(uint32_t message, uint64_t wParam, int64_t lParam);

// Starts the video subsystem (idempotent). False when no video driver could start.
bool InitVideo();
void ShutdownVideo();
// Size of the desktop the window opens on; 1024 x 768 when unknown.
int ScreenWidth();
int ScreenHeight();
// Refresh rate of the display the window shows on (of the desktop before there is a window), in
// hertz; 0 when the system does not say.
int DisplayRefreshHz();

// Creates the window with its client area at (x, y) sized w x h. Full screen uses a borderless
// desktop-sized window. unicode selects UTF-16 character messages (else Latin-1 bytes).
bool CreateMainWindow(const std::u16string& title, int x, int y, int w, int h, bool fullScreen, bool unicode,
                      WindowProc proc);
bool HasWindow();
// Sends the destroy message to the window procedure, then destroys the window.
void DestroyMainWindow();
void GetWindowPosition(int* x, int* y);
void SetWindowTitle(const std::u16string& title);
// The title the window shows, in UTF-8; empty without a window.
std::string ShownWindowTitle();
void MinimizeAndRestore();
void MinimizeWindow();
// Moves the window to the middle of the desktop, keeping its size.
void CenterWindow();
// Sets the window icon from 32-bit pixels, 0xAARRGGBB, row by row.
void SetWindowIcon(int width, int height, const uint32_t* pixels);

// The message queue. PeekMessage takes a waiting message (pumping the system's events first).
bool PeekMessage(Message* out);
// Blocks until a message is waiting.
void WaitMessage();
void PostMessage(uint32_t message, uint64_t wParam, int64_t lParam);
void PostQuitMessage(int exitCode);
// Generates the character messages of a key message, as the system's translation step does.
void TranslateMessage(const Message& m);
int64_t DispatchMessage(const Message& m);
int64_t SendMessage(uint32_t message, uint64_t wParam, int64_t lParam);
// The system's default handling: close destroys the window, Alt+F4 and the close command close it.
int64_t DefWindowProc(uint32_t message, uint64_t wParam, int64_t lParam);

// No display to show anything on (an offscreen or dummy video driver, or no display named).
bool IsHeadless();

void ShowSystemCursor(bool show);
// Makes a colour cursor of 32-bit pixels 0xAARRGGBB (row by row) with its hot spot, destroys the
// previous one and shows it over the window. False for an empty picture. Where the video driver
// offers no cursors (headless) the picture is still taken as the window's cursor.
bool SetColourCursor(int width, int height, const uint32_t* pixels, int hotX, int hotY);
// Destroys the colour cursor and goes back to the system's arrow.
void SetArrowCursor();
// Whether the cursor over the window is the last one set by SetColourCursor or SetArrowCursor.
bool IsWindowCursorCurrent();
// How many colour cursors were made since the start (tests).
int ColourCursorCount();
void SetMousePosition(int x, int y);
// Full screen: a borderless window over the whole desktop; windowed: a framed window.
void SetWindowFullScreen(bool fullScreen);
void GetClientSize(int* w, int* h);
bool HasKeyboardFocus();
// Either Shift key is held down.
bool IsShiftHeld();
// Sizes the client area and centres the window on the screen; nothing in full screen.
void PlaceWindow(int w, int h);

// Native handle for the graphics back end (an SDL_Window*), null without a window.
void* NativeWindow();

}  // namespace host
