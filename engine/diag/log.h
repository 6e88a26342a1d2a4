#pragma once
#include <cstdarg>
#include <cstdint>

// The error log "gerr.log" in the current folder: created (or emptied) at the first message of a
// run, with a build line and a run line, and kept open for the run. Only the graphics start-up's
// missing-video-card error and the graphics and sound dumps write to it.
int32_t errPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void errOpenLog();

// Every other warning of the program: one line on standard error (or to a sink a test sets).
void diagWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void diagWarningV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
using DiagWarningSink = void (*)(const char* line);
// Replaces the standard-error output (null restores it).
void diagSetWarningSink(DiagWarningSink sink);

// Closes the log so the next message creates it again (tests).
void errResetForTests();
