#pragma once
#include <cstdint>

#include "engine/diag/log.h"
#include "host/crash_handler.h"

// Memory-debug settings of game.ini [main]: dbgMemoryMode "crtdbg" (exactly) switches the mode on
// and reads dbgHeapMemoryTest and dbgMemoryLeaks. Allocation never consults them.
void memInitDebug();
// The exit report: header, five counters and a footer on the debug trace, which discards them.
void MemDBG();
int32_t memDebugMode();
int32_t memHeapTestSetting();
int32_t memLeakSetting();
// Where MemDBG's lines go (null: discarded, as in every build).
void memSetReportSink(void (*sink)(const char* line));

// Crash dumps. crashInit(folder, prefix, version) builds the dump name (prefix + "/" when not
// empty, "dump", version, ".0", ".dmp"), reads the dump type from [main] crash (0 gives 1, 2 gives
// 2, anything else 0) and installs the handler; 1 when installed. The library folder names where a
// dump writer would be found; the writer here is built in.
int32_t crashInit(const char* libraryFolder, const char* namePrefix, const char* version);
// The handler's filter: 1 when the dump was written (the process then ends), else 0.
int32_t crashFilter(const host::CrashInfo& info);
// Writes the dump under the first free of the ten names; false when all exist or nothing was built.
bool crashWriteDump(const host::CrashInfo& info);
// Would open a mail with attachments; there is no mail library, so it does nothing.
void crashSendMail(const char* recipient, const char* subject, const char* text, const char* firstPath, int32_t count,
                   int32_t stride);
const char* crashDumpName();
int32_t crashDumpType();
// Forgets the dump name and removes the handler (tests).
void crashResetForTests();
