/*
 * Feeds hand-built window messages to WndProc and checks what comes out: the recorded input
 * events, the return value and the activation and edit-mode state. The WndProcTest fixture
 * installs Record as the input callback, so an event travels from WndProc through Record into the
 * shared vector that g_events refers to. That vector and the window state outlive a single test,
 * which is why both are reset around it. The remaining tests call the typed-word history, the
 * centring arithmetic and the current-directory functions directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/typed_words.h"
#include "engine/platform/window.h"
#include "host/window.h"
#include "tests/engine/platform/recorded_input.h"

namespace {

namespace msg = host::msg;

using recorded_input::Event;
using recorded_input::Record;
// A reference, not a copy: Record appends to the same static vector, so clearing or reading it
// here acts on what the callback stored.
std::vector<Event>& g_events = recorded_input::Events();

class WndProcTest : public ::testing::Test {
protected:
    void SetUp() override {
        wndResetForTests();
        // The second argument opens the gate for input. With false, as in
        // NothingIsSentBeforeTheLoopRuns, WndProc calls no callback. It has to follow the reset,
        // which would otherwise undo it.
        wndSetInputForTests(Record, true);
        g_events.clear();
    }
    void TearDown() override { wndResetForTests(); }
    // Packs a position the way mouse messages carry it, x in the low 16 bits and y in the high 16.
    // The casts through uint16_t keep a negative x from spilling into y: Pos(-5, 7) gives
    // 0x0007FFFB.
    static int64_t Pos(int x, int y) { return int64_t((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); }
    void TypeText(const char* s) {
        // The cast to uint8_t stops a char above 127 from being sign-extended into a huge wParam.
        for (; *s; ++s) WndProc(msg::kChar, uint8_t(*s), 1);
    }
};

TEST_F(WndProcTest, MessagesBecomeInputEvents) {
    struct Case {
        uint32_t message;
        uint64_t wParam;
        int64_t lParam;
        // Kind, code and param in that order. Keys and mouse buttons share kinds 256 and 257, and
        // the button codes are 1, 2 and 4. A button-up message has wParam 0 here, so its code must
        // come from the message itself.
        Event expected;
    } cases[] = {
        {msg::kKeyDown, 0x41, 0x1E0001, {256, 0x41, 0x1E0001}},
        {msg::kKeyUp, 0x41, int64_t(0xC01E0001u), {257, 0x41, int32_t(0xC01E0001u)}},
        {msg::kSysKeyDown, 0x73, 0x203E0001, {256, 0x73, 0x203E0001}},
        {msg::kSysKeyUp, 0x12, 0, {257, 0x12, 0}},
        {msg::kLButtonDown, 1, Pos(10, 20), {256, 1, (20 << 16) | 10}},
        {msg::kLButtonDblClk, 1, Pos(10, 20), {256, 1, (20 << 16) | 10}},
        {msg::kLButtonUp, 0, Pos(10, 20), {257, 1, (20 << 16) | 10}},
        {msg::kRButtonDown, 2, Pos(1, 2), {256, 2, (2 << 16) | 1}},
        {msg::kRButtonUp, 0, Pos(1, 2), {257, 2, (2 << 16) | 1}},
        {msg::kMButtonDown, 0x10, Pos(3, 4), {256, 4, (4 << 16) | 3}},
        {msg::kMButtonUp, 0, Pos(3, 4), {257, 4, (4 << 16) | 3}},
        {msg::kMouseMove, 0x1, Pos(300, 200), {512, 1, (200 << 16) | 300}},
        // A negative x becomes 0; y keeps its sign.
        {msg::kMouseMove, 0, Pos(-5, 7), {512, 0, 7 << 16}},
        {msg::kMouseMove, 0, Pos(5, -1), {512, 0, int32_t(0xFFFF0005u)}},
        // The wheel passes its message values unchanged.
        {msg::kMouseWheel, uint64_t(120) << 16, Pos(9, 9), {0x20A, 120 << 16, int32_t(Pos(9, 9))}},
        {msg::kImeChar, 0x4E2D, 1, {258, 0x4E2D, 1}},
        {msg::kHitTest, 0, 0, {0, 3, 1}},
        {msg::kNonClientMouseMove, 0, 0, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        g_events.clear();
        WndProc(c.message, c.wParam, c.lParam);
        // Asserted rather than expected, because the next line indexes the first element. It also
        // catches a message that is reported twice.
        ASSERT_EQ(g_events.size(), 1u) << std::hex << c.message;
        EXPECT_EQ(g_events[0], c.expected) << std::hex << c.message;
    }
}

TEST_F(WndProcTest, NothingIsSentBeforeTheLoopRuns) {
    wndSetInputForTests(Record, false);
    WndProc(msg::kKeyDown, 0x41, 0);
    WndProc(msg::kChar, 'a', 0);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(WndProcTest, AltAloneGetsNoDefaultProcessing) {
    // The result 0 means the key stops here, yet the event below must still reach the game.
    EXPECT_EQ(WndProc(msg::kSysKeyDown, 0x12, 0x20380001), 0);
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0], (Event{256, 0x12, 0x20380001}));
}

TEST_F(WndProcTest, SystemCommandsSwallowedOnlyWhenExact) {
    struct Case {
        // The command is compared whole, without masking its low bits: 0xF010 gives 1 while
        // 0xF012, which differs only in those bits, gives 0.
        uint64_t command;
        int64_t result;
    } cases[] = {{0xF000, 1}, {0xF010, 1}, {0xF030, 1}, {0xF170, 1}, {0xF012, 0}, {0xF001, 0}, {0xF020, 0}};
    for (const Case& c : cases) EXPECT_EQ(WndProc(msg::kSysCommand, c.command, 0), c.result) << std::hex << c.command;
}

TEST_F(WndProcTest, ActivationIsReportedOnlyWhenItChanges) {
    WndProc(msg::kSize, 0, 0);  // already active: nothing to report
    EXPECT_TRUE(g_events.empty());
    WndProc(msg::kSize, 1, 0);  // minimised
    WndProc(msg::kSize, 1, 0);
    EXPECT_EQ(IsAppActive(), 0);
    WndProc(msg::kActivateApp, 1, 0);
    WndProc(msg::kActivateApp, 0, 0);
    WndProc(msg::kSize, 4, 0);  // another window maximised: still inactive
    // Five messages after the first check give three events: the repeated minimise and the final
    // size message leave the state as it was and stay silent.
    ASSERT_EQ(g_events.size(), 3u);
    EXPECT_EQ(g_events[0], (Event{0, 4, 0}));
    EXPECT_EQ(g_events[1], (Event{0, 4, 1}));
    EXPECT_EQ(g_events[2], (Event{0, 4, 0}));
}

TEST_F(WndProcTest, TypedWordsSwallowTheirLastCharacter) {
    TypeText("uibound");
    // Every character but the completing "d" reaches the game.
    ASSERT_EQ(g_events.size(), 6u);
    EXPECT_EQ(g_events.back().code, 'n');
    EXPECT_EQ(IsUiBoundsShown(), 1);
    g_events.clear();
    TypeText("d");  // the word is no longer at the end of the history
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(IsUiBoundsShown(), 1);

    TypeText("UIEdit");
    EXPECT_EQ(IsUiEditMode(), 1);
    EXPECT_EQ(IsUiBoundsShown(), 0);  // the edit mode toggles the outlines too
}

TEST(TypedWords, HistoryMatchesTheEndIgnoringCase) {
    ClearTypedChars();
    EXPECT_EQ(IsTypedCommand("abc"), 0);
    // The two leading x show that a word needs to match the end of the history, not the whole of
    // it.
    for (char c : std::string("xxShowCursor")) AddTypedChar(c);
    EXPECT_EQ(IsTypedCommand("showcursor"), 1);
    EXPECT_EQ(IsTypedCommand("cursor"), 1);
    // The history ends in "r", so a word that stops one letter earlier does not match even though
    // it occurs inside.
    EXPECT_EQ(IsTypedCommand("showcurso"), 0);
    EXPECT_EQ(IsTypedCommand(""), 0);
    EXPECT_EQ(IsTypedCommand(nullptr), 0);
    // Only the last 31 characters are kept.
    for (int i = 0; i < 40; ++i) AddTypedChar('z');
    EXPECT_EQ(IsTypedCommand("showcursor"), 0);
    // 31 characters is the longest word that can match. One of 32 fails although 40 were typed.
    EXPECT_EQ(IsTypedCommand(std::string(31, 'z').c_str()), 1);
    EXPECT_EQ(IsTypedCommand(std::string(32, 'z').c_str()), 0);
}

TEST(WindowPlacement, OffScreenPositionsAreCentred) {
    struct Case {
        // A position below 0 or at the screen size or beyond is replaced by (screen - size) / 2,
        // so 1280 becomes (1280 - 800) / 2 = 240 while 1279 is kept. An odd remainder is cut:
        // (1024 - 601) / 2 = 211.
        int32_t pos, size, screen, expected;
    } cases[] = {
        {-1, 800, 1280, 240}, {1280, 800, 1280, 240}, {1279, 800, 1280, 1279},
        {0, 800, 1280, 0},    {100, 600, 1024, 100},  {-1, 1025, 1024, 0},  // toward zero: (1024 - 1025) / 2
        {-7, 601, 1024, 211},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentreCoordinate(c.pos, c.size, c.screen), c.expected) << c.pos << " " << c.size;
}

TEST(CurrentDir, NarrowAndWideFormsAgreeAndAreBounded) {
    char narrow[260];
    char16_t wide[260];
    GetCurrentDir(narrow);
    GetCurrentDir(wide);
    std::string fromWide;
    // Keeping the low byte of each wide character is enough for a plain ASCII path.
    for (const char16_t* p = wide; *p; ++p) fromWide += static_cast<char>(*p);
    EXPECT_EQ(fromWide, narrow);
    char tiny[4];
    GetCurrentDir(tiny, 4);
    // The size counts the terminator, so a buffer of 4 holds three characters of the path.
    EXPECT_EQ(std::string(tiny), std::string(narrow).substr(0, 3));
    // Setting the folder the process is already in tests success without moving later tests
    // elsewhere.
    EXPECT_EQ(SetCurrentDir(narrow), 1);
    EXPECT_EQ(SetCurrentDir(u"/no/such/folder/here"), 0);
}

}  // namespace
