#pragma once

#include "platform/runtime/Timers.h"

#include <functional>
#include <vector>

namespace gw {

// One-shot timers owned by one object: destroying the group cancels every timer still pending, so no reply
// reaches an owner that is gone.
class TimerGroup {
public:
    TimerGroup() = default;
    TimerGroup(const TimerGroup&) = delete;
    TimerGroup& operator=(const TimerGroup&) = delete;
    ~TimerGroup() { cancelAll(); }

    TimerHandle after(double ms, std::function<void()> fn);
    void cancelAll();
    std::size_t pending() const;

private:
    std::vector<TimerHandle> _handles;
};

} // namespace gw
