#pragma once
#include <string>

namespace host {
// UTF-16 text (surrogate pairs joined) as UTF-8, as the window system takes it.
std::string ToUtf8(const std::u16string& s);
}  // namespace host
