#pragma once
#include <string>

namespace host {
// Single-instance rule: one lock per user data folder, the file kInstanceLockName in it, so two
// copies never play on the same saves whatever their other folders. The lock is a record lock,
// which a forked child never inherits. The file is used only when it is this user's own plain file
// (a link is never followed). False when another process holds the lock: that process is asked to
// come to the front when it is a copy of this program run by this user, and a line on stderr says
// what happened. True when the lock was taken, and also when no lock could be had at all (the game
// then starts unguarded, said on stderr).
inline constexpr const char* kInstanceLockName = "instance.lock";
bool AcquireInstanceLock(const std::string& userFolder, const std::string& title);
void ReleaseInstanceLock();
// True once since another instance asked this one to come to the front.
bool TakeRaiseRequest();
}  // namespace host
