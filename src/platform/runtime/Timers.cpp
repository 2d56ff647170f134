/*
 * Keeps one-shot timers in a priority queue and callbacks from other threads in a list under a
 * mutex. The timer queue has no lock, so calls to Timers must stay on one thread, whereas post()
 * may come from any. Callbacks run on the thread that calls runDue(), drain() or waitAndDrain().
 */
#include "platform/runtime/Timers.h"

#include "platform/runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <vector>

namespace gw {

namespace {
struct Timer {
    double due;
    uint64_t serial;
    std::shared_ptr<bool> live;
    std::function<void()> fn;
};
// std::priority_queue puts the greatest element on top, so the comparison is reversed to bring the
// earliest due time, then the lowest serial, to the top.
struct Later {
    bool operator()(const Timer& a, const Timer& b) const {
        return a.due != b.due ? a.due > b.due : a.serial > b.serial;
    }
};
struct TimerState {
    std::priority_queue<Timer, std::vector<Timer>, Later> queue;
    uint64_t serial = 0;
};
TimerState& timers() {
    static TimerState s;
    return s;
}

struct QueueState {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> items;
};
QueueState& mainQueue() {
    static QueueState q;
    return q;
}
} // namespace

TimerHandle Timers::after(double ms, std::function<void()> fn) {
    auto& s = timers();
    auto live = std::make_shared<bool>(true);
    s.queue.push(Timer{Clock::nowPrecise() + (ms > 0 ? ms : 0), s.serial++, live, std::move(fn)});
    return TimerHandle(live);
}

void Timers::runDue() {
    auto& s = timers();
    const double now = Clock::nowPrecise();
    // Timers made while this runs wait for the next call, so a timer that re-arms itself with no delay cannot
    // hold the frame for ever.
    const uint64_t made = s.serial;
    std::vector<Timer> later;
    while (!s.queue.empty() && s.queue.top().due <= now) {
        // Taken off the queue before its callback runs, since the callback may call after() and
        // change the queue.
        Timer t = s.queue.top();
        s.queue.pop();
        // If serial is 5 on entry, a timer made by a callback gets 5 or more; if already due, it
        // is held in `later` and queued again after the loop.
        if (t.serial >= made) {
            later.push_back(std::move(t));
            continue;
        }
        if (!*t.live) continue;
        *t.live = false;
        t.fn();
    }
    for (auto& t : later)
        s.queue.push(std::move(t));
}

std::size_t Timers::pending() {
    // Cancelled timers stay queued until they come due; count only live ones.
    auto copy = timers().queue;
    std::size_t n = 0;
    while (!copy.empty()) {
        n += *copy.top().live ? 1 : 0;
        copy.pop();
    }
    return n;
}

void Timers::reset() {
    auto& s = timers();
    // Clearing each flag makes handles still held elsewhere report that nothing is pending.
    while (!s.queue.empty()) {
        *s.queue.top().live = false;
        s.queue.pop();
    }
}

void MainQueue::post(std::function<void()> fn) {
    auto& q = mainQueue();
    {
        std::lock_guard lock(q.mutex);
        q.items.push_back(std::move(fn));
    }
    q.posted.notify_all();
}

bool MainQueue::waitAndDrain(double timeoutMs) {
    auto& q = mainQueue();
    {
        std::unique_lock lock(q.mutex);
        // The condition is checked before waiting, so items already queued return at once. The
        // lock must be released before drain(), which takes the same non-recursive mutex.
        if (!q.posted.wait_for(lock, std::chrono::duration<double, std::milli>(std::max(0.0, timeoutMs)),
                               [&] { return !q.items.empty(); }))
            return false;
    }
    drain();
    return true;
}

void MainQueue::drain() {
    auto& q = mainQueue();
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(q.mutex);
        // Swapping lets the callbacks run unlocked, so they may post; what they post waits for the
        // next drain.
        items.swap(q.items);
    }
    for (auto& fn : items)
        fn();
}

void MainQueue::reset() {
    auto& q = mainQueue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

} // namespace gw
