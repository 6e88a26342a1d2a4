#pragma once

// One line of trace from the file, ini and settings services: bad input they met and writes that
// failed. Until the diagnostics log exists the line goes to stderr; tests may catch the lines.
void filesLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
using FilesLogSink = void (*)(const char* line);
// Replaces the stderr output (null restores it).
void filesSetLogSink(FilesLogSink sink);
