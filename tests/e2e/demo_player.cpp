/*
 * Plays the whole game inside the test process, with posted window messages as the only input and
 * a faked clock as the only time. SetUp swaps in the run folder, clock, sleep and recording device
 * before starting the game, and TearDown puts them back. Between the two, the input helpers queue
 * messages and Frame() delivers them, moves the clock and runs one game frame. Waiting is
 * therefore counted in frames, not real time.
 */
#include "tests/e2e/demo_player.h"

#include "engine/core/random.h"
#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_state.h"
#include "engine/particles/pyro_adapter.h"
#include "engine/platform/window.h"
#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "host/clock.h"
#include "host/gfx_device.h"
#include "host/gfx_recording.h"
#include "host/window.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/support/e2e_input.h"
#include "tests/support/missing.h"

namespace {

// The clock hook is a plain function that cannot reach the fixture, so clockMs_ is copied here
// whenever it changes.
uint64_t g_playerClockMs = 0;
uint64_t PlayerClock() { return g_playerClockMs; }
// The clock every play starts from.
constexpr uint64_t kPlayerClockStartMs = 7000000;

}  // namespace

void DemoPlayerTest::SetUp() {
    if (run_.Root().empty()) KH_MISSING("the demo data (build the demo_data target)");
    run_.SetGameIni(PlayerGameIni(player_));
    // Taken before the folder changes, since TearDown returns to it.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(run_.RunDir());
    userDataHome_.Set(run_.userDataHome);
    // Every run draws the same random numbers, whatever ran before it in the process.
    ResetRandomSeeds();
    g_playerClockMs = clockMs_ = kPlayerClockStartMs;
    host::SetClockFunctionForTests(PlayerClock);
    // Sleeping returns at once, so a play takes no longer than its frames need.
    host::SetSleepFunctionForTests([](uint32_t) {});
    iniFreeAll();
    fileForgetListings();
    InitProfilePaths();
    ResetShellForTests();
    wndResetForTests();
    timeInit();
    grResetForTests();
    host::UseRecordingGfx();
    // What a player sees is read from the game's state; the draws run but are not kept.
    host::RecordingGfxConfig().keepVertices = false;
    ASSERT_TRUE(host::CreateMainWindow(u"play", 0, 0, 1024, 768, false, true, WndProc));
    wndSetInputForTests(GameInput, true);
    pyroSetLibraryPath(PyroBesideProgram());
    GameInit();
    ASSERT_NE(GetAppRoot(), nullptr);
    // Whatever the window system queued while the window was made.
    host::Message m;
    // Taken off the queue without being dispatched, so the first Frame() starts with the test's
    // own input.
    while (host::PeekMessage(&m)) {}
}

void DemoPlayerTest::TearDown() {
    if (run_.Root().empty()) return;
    // The game shuts down first, while its window, recording device and faked clock are still in
    // place.
    GameShutdown();
    pyroSetLibraryPath("");
    wndSetInputForTests(nullptr, false);
    host::DestroyMainWindow();
    grResetForTests();
    host::SetGfxSystemFactory(nullptr);
    host::RecordingGfxConfig().keepVertices = true;
    host::SetSleepFunctionForTests(nullptr);
    host::SetClockFunctionForTests(nullptr);
    ResetShellForTests();
    wndResetForTests();
    userDataHome_.Restore();
    iniFreeAll();
    fileForgetListings();
    std::filesystem::current_path(previous_);
}

void DemoPlayerTest::Post(uint32_t message, uint64_t wParam, int64_t lParam) {
    host::PostMessage(message, wParam, lParam);
}

void DemoPlayerTest::Frame() {
    host::Message m;
    while (host::PeekMessage(&m)) {
        // Quit ends only the draining: messages behind it wait for the next Frame(), and this turn
        // still moves the clock and runs the game's frame.
        if (m.message == host::msg::kQuit) break;
        host::TranslateMessage(m);
        host::DispatchMessage(m);
    }
    // The clock moves before the game's frame, so with 100 ms steps the first frame after SetUp
    // already reads 7000100.
    clockMs_ += static_cast<uint64_t>(frameMs_);
    g_playerClockMs = clockMs_;
    GameFrame();
    AfterFrame();
}

void DemoPlayerTest::Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Frame();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame.
bool DemoPlayerTest::FramesUntil(const std::function<bool()>& done, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void DemoPlayerTest::MoveTo(int32_t x, int32_t y) {
    lastX_ = x;
    lastY_ = y;
    Post(host::msg::kMouseMove, 0, e2e::MessagePoint(x, y));
    Frame();
}

void DemoPlayerTest::Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    Post(host::msg::kLButtonDown, 1, e2e::MessagePoint(x, y));
    Post(host::msg::kLButtonUp, 0, e2e::MessagePoint(x, y));
    Frame();
}

void DemoPlayerTest::ClickWhereThePointerRests() {
    Post(host::msg::kLButtonDown, 1, e2e::MessagePoint(lastX_, lastY_));
    Post(host::msg::kLButtonUp, 0, e2e::MessagePoint(lastX_, lastY_));
    Frame();
}

void DemoPlayerTest::PostRightClick() const {
    Post(host::msg::kRButtonDown, 2, e2e::MessagePoint(lastX_, lastY_));
    Post(host::msg::kRButtonUp, 0, e2e::MessagePoint(lastX_, lastY_));
}

void DemoPlayerTest::Key(uint32_t vk) {
    Post(host::msg::kKeyDown, vk, 1);
    // As in a Windows key-up message: repeat count 1, with the two top bits saying the key was
    // down and is now released.
    Post(host::msg::kKeyUp, vk, static_cast<int64_t>(0xC0000001u));
    Frame();
}

void DemoPlayerTest::Type(const std::string& text) {
    // The cast keeps a character above 127 from being sign-extended: 0xE9 is posted as 233, not as
    // a huge number.
    for (char c : text) Post(host::msg::kChar, static_cast<uint8_t>(c), 1);
    Frame();
}

bool DemoPlayerTest::ReachTitle() {
    return FramesUntil([] { return GetAppRoot()->FindChild("MENU_MAIN") != nullptr; }, 200);
}

bool DemoPlayerTest::PlayFromTitle() {
    // One second of game time whatever the step: 10 frames at 100 ms, 20 at 50 ms.
    Frames(1000 / frameMs_);  // the title screen fades in
    Click(512, 474);          // Play
    return FramesUntil([] { return GetAppRoot()->ChildCount() == 1 && g_pScene->gameLoaded == 1; }, 2000);
}

CMenu* DemoPlayerTest::TopMenu() {
    const int32_t n = g_pScene ? g_pScene->MenuCount() : 0;
    return n > 0 ? g_pScene->MenuAt(n - 1) : nullptr;
}

std::string DemoPlayerTest::ShownTipName() {
    const CTipDesc* tip = g_pTips ? g_pTips->GetShownTip() : nullptr;
    return tip ? tip->name : std::string();
}

// On false, x and y are left unwritten, so callers must check the result first.
bool DemoPlayerTest::ControlCentre(const CMenu& menu, int32_t index, int32_t* x, int32_t* y) {
    if (index < 0 || index >= menu.controls.count || !menu.controls[index]) return false;
    const CControl& c = *menu.controls[index];
    *x = c.x + c.width / 2;
    *y = c.y + c.height / 2;
    return true;
}
