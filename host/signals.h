#pragma once

namespace host {
// A write past the process's limit on file sizes (ulimit -f) fails with EFBIG, as on a full disk,
// and a write to a pipe or socket whose reader has gone (stderr into a closed pipe, the display's
// socket) fails with EPIPE, instead of either ending the program: every writer then takes its path
// for a failed write. Called on the first line of main; the settings pass on to the processes the
// program starts (the opener of web addresses gives SIGPIPE its usual action back).
void IgnoreWriteSignals();
// SIGTERM and SIGINT become a request to close the window the orderly way.
void InstallCloseSignals();
// Takes the request (true once per request).
bool TakeCloseRequest();
// Whether a request waits, leaving it for TakeCloseRequest.
bool CloseRequested();
// Whether a signal asked the program to close, taken or not: the close then waits on no one.
bool ClosingBySignal();
// Forgets a signal's close (tests).
void ForgetCloseSignalForTests();
}  // namespace host
