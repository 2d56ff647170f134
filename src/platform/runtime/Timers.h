#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace gw {

// Cancels its timer when asked; a cancelled or fired timer's handle does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> live) : _live(std::move(live)) {}
    void cancel() {
        if (_live) *_live = false;
        _live.reset();
    }
    bool pending() const { return _live && *_live; }

private:
    std::shared_ptr<bool> _live;
};

// One-shot timers on the main thread. They fire from runDue(), which the runtime calls between frames, in the
// order of their due time (ties in the order they were made).
class Timers {
public:
    static TimerHandle after(double ms, std::function<void()> fn);
    static void runDue();
    static std::size_t pending();
    static void reset();
};

// Callbacks from other threads (SDL timers, the mixer's audio thread) reach the main thread through this
// queue; the runtime drains it between frames.
class MainQueue {
public:
    static void post(std::function<void()> fn);
    static void drain();
    // Waits until something is queued, at most timeoutMs of real time, then drains: how a caller waits for a
    // worker's answer without sleeping for a guessed time. False when nothing came.
    static bool waitAndDrain(double timeoutMs);
    static void reset();
};

} // namespace gw
