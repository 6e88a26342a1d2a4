#pragma once

// One line of trace from the file, ini and settings services: bad input they met and writes that
// failed. The lines are the program's warnings (standard error, never the error log); tests may
// catch them.
void filesLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
using FilesLogSink = void (*)(const char* line);
// Replaces the standard-error output of every warning (null restores it).
void filesSetLogSink(FilesLogSink sink);
