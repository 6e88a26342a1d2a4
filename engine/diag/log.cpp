/*
 * Writes the error log and the program's warnings, two separate outputs. errPrint opens the log on
 * demand through errOpenLog, then formats, writes and flushes each message. diagWarning passes its
 * arguments to diagWarningV, which sends the line to the sink or to standard error and does not
 * touch the log file. The open file and the sink are kept in g_diagLog between calls.
 */
#include "engine/diag/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

struct DiagLog {
    std::FILE* file = nullptr;
    DiagWarningSink warningSink = nullptr;
};
DiagLog g_diagLog;

}  // namespace

void errOpenLog() {
    // Makes the call harmless before every message; opening again with "wb" would empty the log.
    if (g_diagLog.file) return;
    g_diagLog.file = std::fopen("gerr.log", "wb");
    if (!g_diagLog.file) return;
    std::fprintf(g_diagLog.file, "------------------- Compilation data: %s time: %s -------------------\n", __DATE__,
                 __TIME__);
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    if (t) {
        // tm_mon counts from 0 and tm_year from 1900, so stored values of 4 and 124 print as 5 and
        // 2024.
        std::fprintf(g_diagLog.file, "------------------- Run data: %d:%d:%d time: %d:%d:%d -------------------\n",
                     t->tm_mday, t->tm_mon + 1, t->tm_year + 1900, t->tm_hour, t->tm_min, t->tm_sec);
    }
    std::fflush(g_diagLog.file);
}

int32_t errPrint(const char* format, ...) {
    errOpenLog();
    if (!g_diagLog.file || !format) return 0;
    // Longer messages are cut to 4095 characters, and the result counts what remains after the
    // cut.
    char line[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const size_t n = std::strlen(line);
    std::fwrite(line, 1, n, g_diagLog.file);
    // Flushed after each message so that the text has left the program's buffer if the run ends
    // abruptly.
    std::fflush(g_diagLog.file);
    return static_cast<int32_t>(n);
}

void diagWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    diagWarningV(format, args);
    va_end(args);
}

void diagWarningV(const char* format, va_list args) {
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    if (g_diagLog.warningSink) {
        g_diagLog.warningSink(line);
    } else {
        std::fprintf(stderr, "kinhold: %s\n", line);
    }
}

void diagSetWarningSink(DiagWarningSink sink) { g_diagLog.warningSink = sink; }

void errResetForTests() {
    if (g_diagLog.file) std::fclose(g_diagLog.file);
    // A null file is what makes the next errOpenLog create the log again.
    g_diagLog.file = nullptr;
}
