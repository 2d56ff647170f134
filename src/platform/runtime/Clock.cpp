#include "platform/runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace gw {

namespace {
using SteadyClock = std::chrono::steady_clock;
struct ClockState {
    SteadyClock::time_point start = SteadyClock::now();
    bool manual = false;
    double manualMs = 0;
};
ClockState& state() {
    static ClockState s;
    return s;
}
} // namespace

double Clock::nowPrecise() {
    auto& s = state();
    if (s.manual) return s.manualMs;
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - s.start).count();
}

int64_t Clock::now() {
    return static_cast<int64_t>(nowPrecise());
}

void Clock::useManual(bool manual) {
    auto& s = state();
    if (manual == s.manual) return;
    double at = nowPrecise();
    s.manual = manual;
    if (manual) {
        // From exactly 0, not from the real time start-up took: a test's times are then the same exact values
        // on every run, whatever the machine's load (a fade of 600 frames of 10 ms ends at 6000, not just
        // short).
        s.manualMs = 0;
    } else {
        // Real time goes on from where manual time stood.
        s.start = SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(
                                           std::chrono::duration<double, std::milli>(at));
    }
}

bool Clock::isManual() {
    return state().manual;
}

void Clock::advance(double ms) {
    if (state().manual && ms > 0) state().manualMs += ms;
}

void Clock::sleepUntil(double ms) {
    auto& s = state();
    if (s.manual) {
        s.manualMs = std::max(s.manualMs, ms);
        return;
    }
    // An absolute deadline: oversleeping one frame does not push the next one later.
    std::this_thread::sleep_until(s.start + std::chrono::duration_cast<SteadyClock::duration>(
                                                std::chrono::duration<double, std::milli>(ms)));
}

void Clock::reset() {
    auto& s = state();
    s.start = SteadyClock::now();
    s.manualMs = 0;
}

} // namespace gw
