#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "host/clock.h"
#include "host/display_loss.h"
#include "host/message_box.h"
#include "host/signals.h"

namespace {

namespace fs = std::filesystem;

void IgnoreLossEnd(int) {}

// While a box is up, SIGTERM, SIGINT and the display's loss take the box's process down at once;
// a close request is left for the message loop.
TEST(MessageBox, ACloseOrTheDisplaysLossTakesTheBoxDown) {
    struct Case {
        const char* name;
        void (*trigger)();
        bool closeRequested;
    };
    const Case cases[] = {
        {"SIGTERM", [] { kill(getpid(), SIGTERM); }, true},
        {"SIGINT", [] { kill(getpid(), SIGINT); }, true},
        {"the display's loss", [] { host::HandleDisplayLoss(); }, false},
    };
    const char* tmp = std::getenv("KH_TEST_TMP");
    const fs::path pidFile =
        (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) / ("box-" + std::to_string(getpid()) + ".pid");
    host::InstallCloseSignals();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ForgetCloseSignalForTests();
        host::SetDisplayLossEndForTests(IgnoreLossEnd);
        fs::remove(pidFile);
        // A box nobody answers, which tells where it runs.
        host::SetMessageBoxCommandForTests({"/bin/sh", "-c", "echo $$ > '" + pidFile.string() + "'; exec sleep 120"});
        std::thread trigger([&c] {
            host::SleepMs(300);
            c.trigger();
        });
        const int before = host::MessageBoxCount();
        const uint64_t start = host::MonotonicMs();
        EXPECT_EQ(host::MessageBox(u"text", u"caption", 0), 1);
        trigger.join();
        EXPECT_LT(host::MonotonicMs() - start, 60000u);
        EXPECT_EQ(host::MessageBoxCount() - before, 1);
        std::stringstream box;
        box << std::ifstream(pidFile).rdbuf();
        const int pid = std::atoi(box.str().c_str());
        ASSERT_GT(pid, 0);
        EXPECT_NE(kill(pid, 0), 0);  // gone, and collected
        EXPECT_EQ(host::TakeCloseRequest(), c.closeRequested);
        host::SetDisplayLossEndForTests(nullptr);
    }
    host::SetMessageBoxCommandForTests({});
    fs::remove(pidFile);
}

// A game a signal closes puts up no more boxes, before the message loop takes the request and
// after, while it closes (a save that failed on the way out): the line on stderr stands for the box.
TEST(MessageBox, NoBoxOnceASignalAskedToClose) {
    const char* tmp = std::getenv("KH_TEST_TMP");
    const fs::path shown =
        (tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path()) / ("box-" + std::to_string(getpid()) + ".shown");
    // A box answered at once, which leaves a mark when it was put up.
    host::SetMessageBoxCommandForTests({"/bin/sh", "-c", "touch '" + shown.string() + "'"});
    host::InstallCloseSignals();
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "the loop took the request" : "the request waits");
        host::ForgetCloseSignalForTests();
        fs::remove(shown);
        kill(getpid(), SIGTERM);
        if (taken) {
            EXPECT_TRUE(host::TakeCloseRequest());
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(host::MessageBox(u"late", u"Game not saved", 0), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("[Game not saved] late"), std::string::npos);
        EXPECT_FALSE(fs::exists(shown));
        EXPECT_EQ(host::TakeCloseRequest(), !taken);
    }
    // Without a signal the box is put up.
    host::ForgetCloseSignalForTests();
    EXPECT_EQ(host::MessageBox(u"text", u"Warning", 0), 1);
    EXPECT_TRUE(fs::exists(shown));
    host::SetMessageBoxCommandForTests({});
    fs::remove(shown);
}

}  // namespace
