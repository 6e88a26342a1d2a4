#pragma once
#include <cstdint>

void memInitDebug();
int32_t crashInit(const char* libraryFolder, const char* namePrefix, const char* version);
// Writes a formatted message to "gerr.log" (created at the first message of a run).
int32_t errPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
