// Stand-in until the diagnostics land: the log file without its header lines.
#include <cstdarg>
#include <cstdio>

#include "engine/diag/diagnostics.h"

int32_t errPrint(const char* format, ...) {
    static std::FILE* log = nullptr;
    if (!log) log = std::fopen("gerr.log", "w");
    if (!log) return 0;
    char line[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::fputs(line, log);
    std::fflush(log);
    return 1;
}
