#pragma once
#include <string>

namespace host {
// Single-instance rule: an advisory lock on a file named after the title in the user's runtime
// folder. False when another process holds it; that process is then asked to come to the front.
bool AcquireInstanceLock(const std::string& title);
void ReleaseInstanceLock();
// True once since another instance asked this one to come to the front.
bool TakeRaiseRequest();
}  // namespace host
