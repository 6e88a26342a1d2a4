#pragma once

namespace host {
// A write past the process's limit on file sizes (ulimit -f) fails with EFBIG, as on a full disk,
// instead of ending the program: every writer then takes its path for a failed write. Called first
// thing at start-up; the setting passes on to the processes the program starts.
void IgnoreFileSizeSignal();
// SIGTERM and SIGINT become a request to close the window the orderly way.
void InstallCloseSignals();
// Takes the request (true once per request).
bool TakeCloseRequest();
// Whether a request waits, leaving it for TakeCloseRequest.
bool CloseRequested();
}  // namespace host
