#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/window.h"
#include "host/clock.h"
#include "host/message_box.h"
#include "host/signals.h"
#include "host/window.h"

namespace {

int g_frames = 0;
int g_closeAfter = 0;

class MessageLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        wndResetForTests();
        host::ForgetCloseSignalForTests();
        g_frames = 0;
        ASSERT_TRUE(host::CreateMainWindow(u"loop test", 0, 0, 320, 240, false, true, WndProc));
    }
    void TearDown() override {
        host::DestroyMainWindow();
        // Drop the quit message a destroyed window leaves behind.
        host::Message m;
        while (host::PeekMessage(&m)) {}
        wndResetForTests();
    }
};

// Minimises the window on the first frame and asks to close after g_closeAfter frames.
int32_t MinimiseThenClose() {
    ++g_frames;
    if (g_frames == 1) host::PostMessage(host::msg::kSize, 1, 0);
    return g_frames >= g_closeAfter ? 1 : 0;
}

TEST_F(MessageLoopTest, AlwaysActiveKeepsFramesRunningWhileMinimised) {
    wndConfigureForTests(u"loop test", 1);
    g_closeAfter = 3;
    wndMessageLoop(MinimiseThenClose);
    EXPECT_EQ(g_frames, 3);
    EXPECT_EQ(IsAppActive(), 0);
    EXPECT_FALSE(host::HasWindow());  // a non-zero frame result closed the window
}

TEST_F(MessageLoopTest, InactiveWindowRunsNoFrameUntilAMessageCloses) {
    wndConfigureForTests(u"loop test", 0);
    g_closeAfter = 1000;
    // The close request arrives later, while the loop waits for messages of the minimised window;
    // whenever it comes, no frame may have run in between.
    host::InstallCloseSignals();
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::raise(SIGTERM);
    });
    wndMessageLoop(MinimiseThenClose);
    closer.join();
    EXPECT_EQ(g_frames, 1);
    EXPECT_FALSE(host::HasWindow());
}

// A frame that stops at a message box, as a loader's warning does.
int32_t FrameWithABox() {
    ++g_frames;
    if (g_frames == 1) ShowMessage("a warning", "Warning", 0);
    return g_frames >= g_closeAfter ? 1 : 0;
}

// SIGTERM and SIGINT while a box is up take the box down and close the window the way its close
// button does: the box's process stands in for one nobody answers.
TEST_F(MessageLoopTest, ACloseSignalWhileABoxIsUpClosesTheWindowInOrder) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        wndResetForTests();
        if (!host::HasWindow()) {
            ASSERT_TRUE(host::CreateMainWindow(u"loop test", 0, 0, 320, 240, false, true, WndProc));
        }
        wndConfigureForTests(u"loop test", 1);
        g_frames = 0;
        g_closeAfter = 1000000;
        host::ForgetCloseSignalForTests();
        host::InstallCloseSignals();
        host::SetMessageBoxCommandForTests({"/bin/sleep", "120"});
        const uint64_t start = host::MonotonicMs();
        std::thread closer([signal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::raise(signal);
        });
        wndMessageLoop(FrameWithABox);
        closer.join();
        host::SetMessageBoxCommandForTests({});
        EXPECT_FALSE(host::HasWindow());
        EXPECT_LT(host::MonotonicMs() - start, 60000u);
        EXPECT_LT(g_frames, g_closeAfter);
        EXPECT_FALSE(host::TakeCloseRequest());  // the loop took it
    }
}

TEST_F(MessageLoopTest, NoTitleMeansTheLoopReturnsAtOnce) {
    wndConfigureForTests(u"", 0);
    g_closeAfter = 1;
    wndMessageLoop(MinimiseThenClose);
    EXPECT_EQ(g_frames, 0);
}

}  // namespace
