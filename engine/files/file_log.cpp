#include "engine/files/file_log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/diag/log.h"

void filesLog(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    diagWarning("%s", line);
}

void filesSetLogSink(FilesLogSink sink) { diagSetWarningSink(sink); }
