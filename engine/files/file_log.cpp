#include "engine/files/file_log.h"

#include <cstdarg>
#include <cstdio>

namespace {
FilesLogSink g_sink = nullptr;
}

void filesLog(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (g_sink) {
        g_sink(line);
    } else {
        std::fprintf(stderr, "kinhold: %s\n", line);
    }
}

void filesSetLogSink(FilesLogSink sink) { g_sink = sink; }
