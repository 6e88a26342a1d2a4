/*
 * Loads the memory-debug settings, prints an exit report and prepares crash dumps. memInitDebug
 * stores its settings in g_memDebug and registers MemDBG to run at exit, whose lines reach the
 * sink if one is set. crashInit stores the dump name and type in g_crashDumps and installs
 * crashFilter, which calls crashWriteDump when a crash is reported. A dump therefore depends on
 * crashInit having run first.
 */
#include "engine/diag/diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/files/ini_cache.h"

namespace {

struct MemoryDebug {
    int32_t mode = 0;
    int32_t heapTest = 0;
    int32_t leaks = 0;
    // Keeps MemDBG registered once, however many times memInitDebug runs; a second registration
    // would print the report twice at exit.
    bool reportRegistered = false;
    void (*sink)(const char* line) = nullptr;
};
MemoryDebug g_memDebug;

struct CrashDumps {
    char name[272] = {};  // fixed storage: the handler reads and changes it without allocating
    int32_t type = 0;
};
CrashDumps g_crashDumps;

// The default value supplies the 0 for the counter lines; snprintf ignores it for the header and
// footer, which have no placeholder.
void MemReportLine(const char* format, int32_t value = 0) {
    if (!g_memDebug.sink) return;
    char line[256];
    std::snprintf(line, sizeof line, format, value);
    g_memDebug.sink(line);
}

}  // namespace

void memInitDebug() {
    char mode[256];
    std::snprintf(mode, sizeof mode, "%s", iniGetString("game.ini", "main", "dbgMemoryMode", ""));
    g_memDebug.mode = std::strcmp(mode, "crtdbg") == 0 ? 1 : 0;
    // Cleared before the mode is checked, so a repeated call with the mode now off leaves no
    // earlier settings behind.
    g_memDebug.heapTest = g_memDebug.leaks = 0;
    if (g_memDebug.mode) {
        g_memDebug.heapTest = iniGetInt("game.ini", "main", "dbgHeapMemoryTest", 0);
        g_memDebug.leaks = iniGetInt("game.ini", "main", "dbgMemoryLeaks", 0);
    }
    if (!g_memDebug.reportRegistered) {
        g_memDebug.reportRegistered = true;
        std::atexit(MemDBG);
    }
}

void MemDBG() {
    // No allocation is counted, so every figure is 0 and no block is reported as leaked.
    MemReportLine("--------------------- MemDBG - START ---------------------\n");
    MemReportLine("all memory \t= %d\n");
    MemReportLine("max block \t= %d\n");
    MemReportLine("crest memory \t= %d\n");
    MemReportLine("all blocks \t= %d\n");
    MemReportLine("crest blocks \t= %d\n");
    MemReportLine("--------------------- MemDBG - FINISH ---------------------\n");
}

int32_t memDebugMode() { return g_memDebug.mode; }
int32_t memHeapTestSetting() { return g_memDebug.heapTest; }
int32_t memLeakSetting() { return g_memDebug.leaks; }
void memSetReportSink(void (*sink)(const char* line)) { g_memDebug.sink = sink; }

int32_t crashInit(const char*, const char* namePrefix, const char* version) {
    const int32_t setting = iniGetInt("game.ini", "main", "crash", 0);
    g_crashDumps.type = setting == 0 ? 1 : setting == 2 ? 2 : 0;
    const char* prefix = namePrefix ? namePrefix : "";
    // Prefix "logs" and version "7" give "logs/dump7.0.dmp". An empty prefix also drops the slash,
    // which would otherwise point the name at the root folder.
    std::snprintf(g_crashDumps.name, sizeof g_crashDumps.name, "%s%sdump%s.0.dmp", prefix, *prefix ? "/" : "",
                  version ? version : "");
    // Installed last, so that a crash straight afterwards finds the name and type complete.
    return host::InstallCrashHandler(crashFilter) ? 1 : 0;
}

int32_t crashFilter(const host::CrashInfo& info) { return crashWriteDump(info) ? 1 : 0; }

bool crashWriteDump(const host::CrashInfo& info) {
    const size_t length = std::strlen(g_crashDumps.name);
    // An empty name means crashInit has not run, and length - 5 would wrap around.
    if (length < 5) return false;
    // length - 5 is the index of the digit in ".0.dmp", the character that tells the ten names
    // apart. In "dump.0.dmp" the length is 10 and the digit stands at index 5.
    const int fd = host::CreateDumpFile(g_crashDumps.name, length - 5);
    if (fd < 0) return false;
    host::WriteDumpFile(fd, info, g_crashDumps.type);
    host::CloseDumpFile(fd);
    return true;
}

void crashSendMail(const char*, const char*, const char*, const char*, int32_t, int32_t) {}

const char* crashDumpName() { return g_crashDumps.name; }
int32_t crashDumpType() { return g_crashDumps.type; }

void crashResetForTests() {
    // The handler goes first, so that it cannot run with a cleared name.
    host::RemoveCrashHandler();
    g_crashDumps = CrashDumps{};
}
