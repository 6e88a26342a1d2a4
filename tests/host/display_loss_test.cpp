#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include <unistd.h>

#include "host/display_loss.h"

namespace {

int g_lossActions = 0;
std::vector<int> g_lossEnds;

void RecordLossEnd(int code) { g_lossEnds.push_back(code); }

// The close itself touches the dead display again, which reports the loss a second time.
void CloseThatReportsTheLossAgain() {
    ++g_lossActions;
    host::HandleDisplayLoss();
}

TEST(DisplayLoss, TheCloseRunsOnceHoweverOftenTheLossIsReported) {
    g_lossActions = 0;
    g_lossEnds.clear();
    host::SetDisplayLossEndForTests(RecordLossEnd);
    host::SetDisplayLostAction(CloseThatReportsTheLossAgain);
    EXPECT_FALSE(host::IsDisplayLost());

    host::HandleDisplayLoss();
    host::HandleDisplayLoss();
    EXPECT_TRUE(host::IsDisplayLost());
    EXPECT_EQ(g_lossActions, 1);
    // Every report ends the process, with success: the nested one, the first and the late one.
    EXPECT_EQ(g_lossEnds, (std::vector<int>{0, 0, 0}));

    host::SetDisplayLostAction(nullptr);
    host::SetDisplayLossEndForTests(nullptr);
    EXPECT_FALSE(host::IsDisplayLost());
}

// Once the display is watched, a write to a socket or pipe nobody reads fails with EPIPE instead of
// ending the process, so the loss of the X server's socket reaches the handler.
TEST(DisplayLoss, AWriteToAClosedPipeFailsInsteadOfEndingTheProcess) {
    void (*before)(int) = signal(SIGPIPE, SIG_DFL);
    host::WatchDisplayConnection();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    errno = 0;
    EXPECT_EQ(write(fds[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(fds[1]);
    signal(SIGPIPE, before);
}

}  // namespace
