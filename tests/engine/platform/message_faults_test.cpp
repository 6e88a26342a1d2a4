/*
 * Runs lists of ShowMessage calls and counts the message boxes that the host opened for each list.
 * A call that names a fault is grouped by that fault, and one without is grouped by its text. Only
 * the first of a group opens a box, but each call still writes its text to the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/window.h"
#include "host/message_box.h"

namespace {

struct BoxCall {
    const char* text;
    const char* caption;
    // Null when the text itself tells the faults apart. Otherwise calls with different texts but
    // the same fault share one box, as the three pictures of the broken archive do.
    const char* fault;
};

struct FaultCase {
    const char* name;
    std::vector<BoxCall> calls;
    int boxes;
};

// A fault opens one box a run however often it is met; the repeats go to the log only.
TEST(MessageFaults, TheSameFaultOpensOneBoxARun) {
    const std::vector<FaultCase> cases = {
        {"one warning met for every sound",
         {{"Sounds script: pan>1", "Warning", nullptr},
          {"Sounds script: pan>1", "Warning", nullptr},
          {"Sounds script: pan>1", "Warning", nullptr}},
         1},
        {"two different warnings",
         {{"Sounds script: pan>1", "Warning", nullptr}, {"Sounds script: maxVolume>1", "Warning", nullptr}},
         2},
        {"one picture reported by two loading steps",
         {{"data/a.png", "file not found", "picture not found"}, {"data/a.png", "file not found", "picture not found"}},
         1},
        {"many pictures of a broken archive",
         {{"data/a.png", "file not found", "picture not found"},
          {"data/b.png", "file not found", "picture not found"},
          {"data/c.png", "file not found", "picture not found"}},
         1},
        {"a missing library and a missing picture",
         {{"pyro.dll", "file not found", nullptr}, {"data/a.png", "file not found", "picture not found"}},
         2},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the faults already shown, since several cases use the same texts and would
        // otherwise open no box.
        wndResetForTests();
        const int before = host::MessageBoxCount();
        testing::internal::CaptureStderr();
        // The result is 1 whether or not a box was opened, so callers cannot tell a repeat from a
        // first report.
        for (const BoxCall& call : c.calls) EXPECT_EQ(ShowMessage(call.text, call.caption, 0, call.fault), 1);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(host::MessageBoxCount() - before, c.boxes);
        // Every call leaves its line in the log, box or not.
        for (const BoxCall& call : c.calls) EXPECT_NE(log.find(call.text), std::string::npos) << log;
    }
    wndResetForTests();
}

}  // namespace
