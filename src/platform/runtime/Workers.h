#pragma once

#include <atomic>
#include <future>
#include <type_traits>
#include <utility>

namespace gw {

// Jobs the process runs off the main thread (decodes, file reads), each on a thread of its own, and how many
// are under way: a run on the manual clock that goes faster than 60 frames a second can then give them the
// time such frames would.
class Workers {
public:
    // Runs fn on a new thread; throws as std::async does when no thread can be had. The job counts as under
    // way until fn has returned.
    template <typename F> static std::future<std::invoke_result_t<F>> start(F&& fn) {
        busyCount().fetch_add(1);
        try {
            return std::async(std::launch::async, [fn = std::forward<F>(fn)]() mutable {
                struct Done {
                    ~Done() { busyCount().fetch_sub(1); }
                } done;
                return fn();
            });
        } catch (...) {
            busyCount().fetch_sub(1);
            throw;
        }
    }
    static int busy() { return busyCount().load(); }

private:
    static std::atomic<int>& busyCount() {
        static std::atomic<int> count{0};
        return count;
    }
};

} // namespace gw
