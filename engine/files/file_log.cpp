/*
 * Hands the file services' messages and their replacement sink straight to the diagnostics'
 * warning channel.
 */
#include "engine/files/file_log.h"

#include <cstdarg>

#include "engine/diag/log.h"

void filesLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    diagWarningV(format, args);
    va_end(args);
}

void filesSetLogSink(FilesLogSink sink) { diagSetWarningSink(sink); }
