#pragma once

namespace host {
// SIGTERM and SIGINT become a request to close the window the orderly way.
void InstallCloseSignals();
// Takes the request (true once per request).
bool TakeCloseRequest();
// Whether a request waits, leaving it for TakeCloseRequest.
bool CloseRequested();
}  // namespace host
