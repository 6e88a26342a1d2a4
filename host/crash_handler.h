#pragma once
#include <cstddef>
#include <cstdint>

// Crash dumps: a handler for the fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) that runs
// on a stack of its own, hands the crash to a filter, then lets the signal take its default action.
// Everything the filter may call here is async-signal-safe.
namespace host {

struct CrashInfo {
    int signal = 0;
    uintptr_t address = 0;  // the faulting address, where the signal has one
    long thread = 0;        // the kernel's id of the crashing thread
};
using CrashFilter = int (*)(const CrashInfo& info);

// True in AddressSanitizer builds, which keep the sanitizer's own report.
bool SanitizerKeepsCrashes();
// Installs the handler (false when the system refuses, or in sanitizer builds).
bool InstallCrashHandler(CrashFilter filter);
// Gives the fatal signals their default action back (tests).
void RemoveCrashHandler();

// Creates the dump file, never replacing one: the name as given, then with the character at
// digitIndex set to '1' ... '9'. The open file, or -1 when all ten names exist or creation fails;
// name holds the name tried last.
int CreateDumpFile(char* name, size_t digitIndex);
// Writes signal, address, thread, dump type and the call stack as text lines.
void WriteDumpFile(int fd, const CrashInfo& info, int32_t dumpType);
void CloseDumpFile(int fd);

}  // namespace host
