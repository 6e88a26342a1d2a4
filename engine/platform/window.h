#pragma once
#include <cstdint>
#include <string>

// The program's one window, its message loop and the engine's start-up and exit around it.
using InputCallback = int32_t (*)(int32_t kind, int32_t code, int32_t param);
using FrameCallback = int32_t (*)();

// The game's four entry points, handed to WinMain by the program's main.
struct GameCallbacks {
    InputCallback input = nullptr;
    void (*init)() = nullptr;
    FrameCallback frame = nullptr;
    void (*shutdown)() = nullptr;
};

// Input event kinds that reach the input callback.
namespace input_kind {
constexpr int32_t kNotify = 0;
constexpr int32_t kKeyDown = 256;
constexpr int32_t kKeyUp = 257;
constexpr int32_t kChar = 258;
constexpr int32_t kMouseMove = 512;
constexpr int32_t kWheel = 0x20A;
}  // namespace input_kind

int32_t WinMain(const GameCallbacks& game);
int32_t wndCreate(InputCallback input);
void wndMessageLoop(FrameCallback frame);
int64_t WndProc(uint32_t message, uint64_t wParam, int64_t lParam);
void wndDone();
// A lost display ends the program as a close request does, once: the window is forgotten, the given
// shutdown runs (the game saves there), then wndDone; the process ends afterwards.
void wndCloseOnDisplayLoss(void (*shutdown)());

// The x or y of a window start position after the centring rule: a value off the screen centres.
int32_t CentreCoordinate(int32_t pos, int32_t size, int32_t screen);
// Packed mouse position of an lParam in window coordinates: y << 16 | x in reference coordinates,
// kept inside the reference frame while graphics run (a negative x always becomes 0).
int32_t PackMousePosition(int64_t lParam);

// The millisecond clock.
void timeInit();
float timeNow();
float timeFrameDelta();
void timeSleep(uint32_t ms);
void timeDone();
// True while a test clock stands in for the real one: time passes only when the test moves it.
bool timeIsTestClock();

// A message box. The same fault shows one box a run, its repeats only a log line: the fault is the
// text and caption together, or the given fault name where the text or caption names a file.
int32_t ShowMessage(const char* text, const char* caption, uint32_t type, const char* fault = nullptr);
// Forgets which faults showed their box, as at the start of a run (tests that start several).
void ForgetShownMessages();
// The text of the first message of the named fault in this run ("picture not found": the
// picture's name); empty when there was none.
std::string ShownFaultText(const char* fault);
// The window's client size from [main] xs and ys (profgame.ini over game.ini). A size with a side
// outside the usable range (a missing key reads 0) gives way to game.ini's own when that one is
// usable, else to the default size, said on stderr when report is set; false for the default (which
// is then not to be stored).
inline constexpr int32_t kDefaultWindowWidth = 1024;
inline constexpr int32_t kDefaultWindowHeight = 768;
inline constexpr int32_t kMinWindowWidth = 320;
inline constexpr int32_t kMinWindowHeight = 240;
inline constexpr int32_t kMaxWindowSide = 8192;
bool ReadWindowSizeSetting(int32_t* xs, int32_t* ys, bool report);
// Why wndCreate made no window (empty when it did, or was not asked).
const char* wndNoWindowReason();
void SetWindowTitle(const char* text);
// An icon picture: 32-bit pixels 0xAARRGGBB, row by row.
struct IconImage {
    int32_t width = 0;
    int32_t height = 0;
    const uint32_t* pixels = nullptr;
};
// which: 0 small, 1 big. The desktop keeps one icon per window, so both set it.
void SetWindowIcon(const IconImage* icon, int32_t which);
// Loads an icon file (".ico") at full size and sets it like SetWindowIcon; a missing or broken
// file changes nothing.
void SetWindowIconFromFile(const char* fileName, int32_t which);
// Loads a cursor file (".cur") and makes it the window's cursor, remembering the name so the
// cursor is set again after a display change or when another cursor took its place. A missing or
// broken file changes nothing.
void SetCursorFromFile(const char* fileName);
// The remembered cursor file name (empty unless SetCursorFromFile succeeded).
const char* CursorFileName();
void ShowSystemCursor(int32_t show);
void SetMousePosition(int32_t x, int32_t y);
// Minimises the window and hands the address to the desktop's browser; only an http:// or
// https:// address without blanks or control characters is opened. 1 when handed on.
int32_t OpenWithShell(const char* address);
// Whether OpenWithShell would open the address.
int32_t IsWebAddress(const char* address);
// Replaces the minimising and the opening (tests); null puts the real ones back.
void wndSetShellForTests(void (*minimise)(), void (*open)(const char* address));
// Moves the window to the middle of the screen (the engine has only the one window).
void CenterWindow();
// The process's current folder, cut to size - 1 characters. The wide form widens the folder's
// bytes one by one, as the file layer spells wide names back to the same bytes.
void GetCurrentDir(char* buf, int32_t size = 260);
void GetCurrentDir(char16_t* buf, int32_t size = 260);
int32_t SetCurrentDir(const char* path);
int32_t SetCurrentDir(const char16_t* path);
int32_t GetArgumentCount();
// The argument narrowed into buf (at most size - 1 characters); empty when out of range.
void GetArgument(int32_t index, char* buf, int32_t size);
int32_t IsFullScreen();
int32_t IsAppActive();
int32_t IsDebugMode();
// The window state the engine keeps; grInit records the mode it set.
void SetFullScreenFlag(int32_t fullScreen);
void GetWindowGeometry(int32_t* x, int32_t* y, int32_t* xs, int32_t* ys);
const std::u16string& WindowTitle();
// The bounds switch and layout-edit mode toggled by the typed words "uibound" and "uiedit".
int32_t IsUiBoundsShown();
int32_t IsUiEditMode();

// Puts the window module back to its start state (tests).
void wndResetForTests();
// Sets the input callback and the loop-running flag without a window (tests).
void wndSetInputForTests(InputCallback input, bool loopRunning);
// Gives the module a title and the AlwaysActive setting without reading game.ini (tests).
void wndConfigureForTests(const std::u16string& title, int32_t alwaysActive);
