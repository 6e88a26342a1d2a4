#pragma once
#include <string>

namespace host {
// Opens a web address with the desktop's browser. Only http:// and https:// addresses are
// accepted; the address is passed to xdg-open as one argument, with no shell in between.
bool IsOpenableAddress(const std::string& address);
bool OpenAddress(const std::string& address);
}  // namespace host
