#include "host/thread_priority.h"

#include <pthread.h>
#include <sched.h>

namespace host {

void RaiseCurrentThreadPriority() {
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_FIFO);
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0) return;
    // Without the right to real-time scheduling nothing is changed.
}

}  // namespace host
