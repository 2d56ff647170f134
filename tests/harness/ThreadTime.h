#pragma once

#include <ctime>

// The calling thread's processor time so far, in ms: on a busy machine it leaves out the time the thread
// waited for a processor, which a wall clock counts.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
