#pragma once

namespace host {
// SIGTERM and SIGINT become a request to close the window the orderly way.
void InstallCloseSignals();
bool TakeCloseRequest();
}  // namespace host
