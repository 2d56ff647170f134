#pragma once

#include "platform/runtime/Timers.h"

#include <functional>

// Waiting for work that other threads do (PNG decodes, the audio thread) without sleeping for a guessed time:
// each wait ends as soon as a worker posts its answer to the main thread, so the outcome does not depend on
// the machine's load. The minute is only a guard against a worker that never answers.
constexpr double WORKER_GUARD_MS = 60000;

// Runs what other threads post to the main thread until done() holds; false when no answer came in time.
inline bool drainUntil(const std::function<bool()>& done) {
    gw::MainQueue::drain();
    while (!done())
        if (!gw::MainQueue::waitAndDrain(WORKER_GUARD_MS)) return done();
    return true;
}
