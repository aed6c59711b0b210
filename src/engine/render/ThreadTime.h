#pragma once

#include <ctime>

namespace veltrix::engine {

/// Processor time used by the calling thread, in seconds; waiting does not count.
inline double ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace veltrix::engine
