#pragma once

namespace host {
// Asks for the highest scheduling priority for the calling thread (a real-time class when the
// system grants it); the thread keeps its priority when refused.
void RaiseCurrentThreadPriority();
}  // namespace host
