/*
 * Keeps the handles of the timers started through it so they can be cancelled together; after()
 * first drops handles no longer pending, or the list would grow with each reply.
 */
#include "platform/services/TimerGroup.h"

#include <algorithm>

namespace gw {

TimerHandle TimerGroup::after(double ms, std::function<void()> fn) {
    std::erase_if(_handles, [](const TimerHandle& h) { return !h.pending(); });
    _handles.push_back(Timers::after(ms, std::move(fn)));
    return _handles.back();
}

void TimerGroup::cancelAll() {
    for (auto& h : _handles)
        h.cancel();
    _handles.clear();
}

std::size_t TimerGroup::pending() const {
    return std::count_if(_handles.begin(), _handles.end(), [](const TimerHandle& h) { return h.pending(); });
}

} // namespace gw
