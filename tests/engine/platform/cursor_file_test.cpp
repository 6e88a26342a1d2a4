/*
 * Sets the mouse cursor from a file and follows how often the host makes a colour cursor.
 * SetCursorFromFile remembers the file's name, and a display change message sent through WndProc
 * makes the cursor again from it. The host's count only grows across tests, so each test compares
 * it with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diag/log.h"
#include "engine/platform/window.h"
#include "host/window.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

class CursorFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        wndResetForTests();
        diagSetWarningSink([](const char*) {});
        dir = fixtures::MakeTempFolder();
        const auto body =
            fixtures::EncodeIconBitmap(2, 2, 32, {0xFF0000FFu, 0, 0, 0xFFFFFFFFu}, std::vector<bool>(4, false));
        cursor = dir + "/Arrow.cur";
        // A real 2 x 2 cursor file is written for each test, so loading goes through the actual
        // decoder.
        fixtures::WriteFile(cursor, fixtures::EncodeIconFile(2, {{2, 2, 1, 0, body}}));
    }
    void TearDown() override {
        wndResetForTests();
        // The host's cursor outlives the window state, so the arrow is put back for later tests.
        host::SetArrowCursor();
        diagSetWarningSink(nullptr);
    }
    std::string dir, cursor;
};

TEST_F(CursorFileTest, RememberedAndSetAgainOnADisplayChange) {
    const int before = host::ColourCursorCount();
    SetCursorFromFile(cursor.c_str());
    EXPECT_EQ(host::ColourCursorCount(), before + 1);
    EXPECT_STREQ(CursorFileName(), cursor.c_str());
    WndProc(host::msg::kDisplayChange, 32, 0);
    EXPECT_EQ(host::ColourCursorCount(), before + 2);
    // The window's own cursor is still shown: a hit test leaves it.
    WndProc(host::msg::kHitTest, 0, 0);
    EXPECT_EQ(host::ColourCursorCount(), before + 2);
}

TEST_F(CursorFileTest, AMissingOrBrokenFileChangesNothing) {
    SetCursorFromFile(cursor.c_str());
    const int count = host::ColourCursorCount();
    // Six bytes are too few to hold any picture, so this file exists but cannot be decoded.
    fixtures::WriteFile(dir + "/broken.cur", {0, 0, 2, 0, 9, 0});
    SetCursorFromFile((dir + "/none.cur").c_str());
    SetCursorFromFile((dir + "/broken.cur").c_str());
    SetCursorFromFile(nullptr);
    EXPECT_EQ(host::ColourCursorCount(), count);
    // The good cursor's name must survive the three failures, or the next display change would
    // have nothing to load.
    EXPECT_STREQ(CursorFileName(), cursor.c_str());
}

TEST_F(CursorFileTest, NoFileNoCursorOnTheMessages) {
    const int before = host::ColourCursorCount();
    WndProc(host::msg::kDisplayChange, 32, 0);
    WndProc(host::msg::kHitTest, 0, 0);
    EXPECT_EQ(host::ColourCursorCount(), before);
    EXPECT_STREQ(CursorFileName(), "");
}

TEST_F(CursorFileTest, WindowIconFromFileLeavesNoTraceWithoutAWindow) {
    // Without a window the icon has nowhere to go; a missing file is not an error either.
    SetWindowIconFromFile(cursor.c_str(), 1);
    SetWindowIconFromFile((dir + "/none.ico").c_str(), 0);
    SUCCEED();
}

}  // namespace
