/*
 * Checks the message log, the warning path, the memory debug settings and the writing of crash
 * dumps, using real files in the current folder. The log is opened only at the first errPrint
 * after a reset, which puts two header lines before the message. Settings come from game.ini when
 * an init function runs, so the loops free the loaded ini data, write the file and only then call
 * init. Log, crash and report state belongs to the whole process, and the fixture clears it around
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/diag/diagnostics.h"
#include "host/process.h"
#include "tests/engine/files/files_fixture.h"

namespace {

// The base fixture is set up first and torn down last, so the resets run while its surroundings
// still exist.
class DiagnosticsTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        errResetForTests();
        crashResetForTests();
    }
    void TearDown() override {
        errResetForTests();
        crashResetForTests();
        // A test's sink may point at a vector on its own stack, which is gone once the test body
        // has returned.
        memSetReportSink(nullptr);
        FilesTest::TearDown();
    }
    static std::vector<std::string> DumpFiles() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator("."))
            if (e.path().extension() == ".dmp") names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to be compared as a
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Crashes a forked copy of the test with SIGSEGV after crashInit; true when it died of it.
    static bool CrashChild() {
        // The signal ends the process that raises it, hence the fork, and crashInit runs in the
        // child so that the parent gets no handler. A death by signal is reported as 128 plus its
        // number.
        const int pid = host::ForkProcess([] {
            crashInit("dump", "", "0.0");
            std::raise(SIGSEGV);
        });
        int code = 0;
        return pid > 0 && host::WaitProcess(pid, 20000, &code) && code == 128 + SIGSEGV;
    }
};

TEST_F(DiagnosticsTest, TheLogStartsWithItsTwoHeaderLinesAtTheFirstMessage) {
    Write("gerr.log", "left from an earlier run");
    // The reset only forgets the open log. The old text goes at the first errPrint, which is why
    // the header is expected at the very start of the file below.
    errResetForTests();
    EXPECT_EQ(Read("gerr.log"), "left from an earlier run");  // nothing written yet: untouched
    EXPECT_EQ(errPrint("ERROR: %s %d\n", "card", 8), 14);
    // No line break is added by errPrint, so this message and the next form one line.
    errPrint("no line break");
    errPrint("%s", "!\n");
    const std::string log = Read("gerr.log");
    const size_t first = log.find('\n'), second = log.find('\n', first + 1);
    ASSERT_NE(second, std::string::npos) << log;
    // The build date and time as the compiler spells them ("Dec 14 2026", "17:02:09")...
    char month[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, sec = 0, end = 0;
    // %n stores how many characters were read and does not count as a conversion, so seven targets
    // give 6. Comparing that position with the line's end shows that the closing dashes matched
    // too, which the return value cannot tell.
    ASSERT_EQ(std::sscanf(log.c_str(),
                          "------------------- Compilation data: %3s %d %d time: %d:%d:%d "
                          "-------------------%n",
                          month, &day, &year, &hour, &minute, &sec, &end),
              6)
        << log;
    EXPECT_EQ(size_t(end), first);
    EXPECT_GT(year, 2000);
    // ...then the local day, month, year and time as plain numbers.
    int runDay = 0, runMonth = 0, runYear = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + first + 1,
                          "------------------- Run data: %d:%d:%d time: %d:%d:%d "
                          "-------------------%n",
                          &runDay, &runMonth, &runYear, &hour, &minute, &sec, &end),
              6)
        << log;
    EXPECT_EQ(first + 1 + size_t(end), second);
    EXPECT_TRUE(runMonth >= 1 && runMonth <= 12 && runYear >= year) << log;
    EXPECT_EQ(log.substr(second + 1), "ERROR: card 8\nno line break!\n");
}

TEST_F(DiagnosticsTest, WarningsGoToTheirSinkNeverToTheLog) {
    filesLog("bad %s", "ini");
    diagWarning("bad %d", 2);
    EXPECT_TRUE(Logged("bad ini"));
    EXPECT_TRUE(Logged("bad 2"));
    EXPECT_FALSE(std::filesystem::exists("gerr.log"));
}

TEST_F(DiagnosticsTest, LongMessagesAreCutTo4095Characters) {
    errPrint("%s", std::string(5000, 'x').c_str());
    const std::string log = Read("gerr.log");
    // The header lines contain no 'x', so the first one marks the start of the message, and the
    // message runs to the end of the file.
    EXPECT_EQ(log.size() - log.find('x'), 4095u);
}

TEST_F(DiagnosticsTest, MemoryDebugModeOnlyForExactlyCrtdbg) {
    struct Case {
        const char* mode;
        int32_t expected;
    };
    // Another case or a trailing space leaves the mode off. The heap test value counts only while
    // the mode is on, so the same 3 in the file is reported as 3 in the first round and as 0 in
    // the others.
    for (const Case& c : {Case{"crtdbg", 1}, Case{"CRTDBG", 0}, Case{"crtdbg ", 0}, Case{"", 0}}) {
        iniFreeAll();
        Write("game.ini", std::string("[main]\r\ndbgMemoryMode=") + c.mode + "\r\ndbgHeapMemoryTest=3\r\n");
        memInitDebug();
        EXPECT_EQ(memDebugMode(), c.expected) << c.mode;
        EXPECT_EQ(memHeapTestSetting(), c.expected ? 3 : 0) << c.mode;
    }
    std::vector<std::string> lines;
    // The lambda captures nothing and reaches the local vector through this static pointer.
    static std::vector<std::string>* sink = &lines;
    memSetReportSink([](const char* l) { sink->emplace_back(l); });
    MemDBG();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "all memory \t= 0\n");
    EXPECT_EQ(lines[6], "--------------------- MemDBG - FINISH ---------------------\n");
}

TEST_F(DiagnosticsTest, DumpTypeAndNameFromSettings) {
    struct Case {
        const char* ini;
        int32_t type;
    };
    // The setting is not the dump type itself: 1 gives type 0, 2 gives 2, a missing value or 0
    // gives 1, and an unknown value such as 7 falls back to 0.
    for (const Case& c : {Case{"", 1}, Case{"crash=0\r\n", 1}, Case{"crash=1\r\n", 0}, Case{"crash=2\r\n", 2},
                          Case{"crash=7\r\n", 0}}) {
        iniFreeAll();
        Write("game.ini", std::string("[main]\r\n") + c.ini);
        crashInit("dump", "", "0.0");
        EXPECT_EQ(crashDumpType(), c.type) << c.ini;
        crashResetForTests();
    }
    crashInit("dump", "crashes", "1.2");
    // The name is made of folder, base name, version and a running digit that starts at 0.
    EXPECT_STREQ(crashDumpName(), "crashes/dump1.2.0.dmp");
}

TEST_F(DiagnosticsTest, DumpsTakeTheFirstFreeOfTenNamesAndNeverOverwrite) {
    crashInit("dump", "", "0.0");
    host::RemoveCrashHandler();  // the name stays; this process keeps no handler
    Write("dump0.0.0.dmp", "an earlier crash");
    host::CrashInfo info;
    info.signal = SIGSEGV;
    // Digit 0 is taken by the file above, so the nine dumps use 1 to 9 and i is also the digit of
    // the file it writes.
    for (int i = 1; i <= 9; ++i) ASSERT_TRUE(crashWriteDump(info)) << i;
    EXPECT_EQ(crashFilter(info), 0);  // all ten names exist: no eleventh dump
    const std::vector<std::string> expected = {"dump0.0.0.dmp", "dump0.0.1.dmp", "dump0.0.2.dmp", "dump0.0.3.dmp",
                                               "dump0.0.4.dmp", "dump0.0.5.dmp", "dump0.0.6.dmp", "dump0.0.7.dmp",
                                               "dump0.0.8.dmp", "dump0.0.9.dmp"};
    EXPECT_EQ(DumpFiles(), expected);
    EXPECT_EQ(Read("dump0.0.0.dmp"), "an earlier crash");
    crashSendMail("a@b", "crash", "text", "dump0.0.0.dmp", 1, 0);  // no mail library: nothing happens
}

TEST_F(DiagnosticsTest, ACrashingProcessLeavesADump) {
    if (host::SanitizerKeepsCrashes()) GTEST_SKIP() << "the sanitizer reports crashes itself";
    Write("game.ini", "[main]\r\ncrash=1\r\n");
    ASSERT_TRUE(CrashChild());
    ASSERT_EQ(DumpFiles(), std::vector<std::string>{"dump0.0.0.dmp"});
    const std::string dump = Read("dump0.0.0.dmp");
    EXPECT_NE(dump.find("signal: 11\n"), std::string::npos) << dump;
    // Type 0 follows from crash=1, which shows that the child read the settings before it died.
    EXPECT_NE(dump.find("dump type: 0\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("thread: "), std::string::npos);
    EXPECT_NE(dump.find("backtrace:\n"), std::string::npos);
    // This is a new process that knows nothing of the first one, so it must find the free digit by
    // looking at the files. The first dump has to stay unchanged.
    ASSERT_TRUE(CrashChild());
    EXPECT_EQ(DumpFiles(), (std::vector<std::string>{"dump0.0.0.dmp", "dump0.0.1.dmp"}));
    EXPECT_EQ(Read("dump0.0.0.dmp"), dump);
}

}  // namespace
