#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
