/*
 * Tests timers and the main-thread queue without waiting for real delays. The clock is manual, so
 * a timer comes due only through Clock::advance and fires in the Timers::runDue that follows.
 * Callbacks posted by other threads wait in MainQueue until the main thread drains it.
 */
#include "platform/runtime/Timers.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace gw;

class ManualClock : public ::testing::Test {
protected:
    void SetUp() override {
        Timers::reset();
        Clock::useManual(true);
        Clock::reset();
    }
    void TearDown() override {
        Timers::reset();
        Clock::useManual(false);
    }
};

TEST_F(ManualClock, TimersFireInDueOrderThenCreationOrder) {
    std::vector<int> order;
    // Two timers share 30 ms, and 3 was made before 4, so it fires first. At 15 ms only the 10 ms
    // timer is due; at 115 ms one run fires the other three.
    Timers::after(30, [&] { order.push_back(3); });
    Timers::after(10, [&] { order.push_back(1); });
    Timers::after(30, [&] { order.push_back(4); });
    Timers::after(20, [&] { order.push_back(2); });
    Clock::advance(15);
    Timers::runDue();
    EXPECT_EQ(order, (std::vector<int>{1}));
    Clock::advance(100);
    Timers::runDue();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Timers::pending(), 0u);
}

TEST_F(ManualClock, CancelledTimerNeverFiresEvenFromAnEarlierTimer) {
    int fired = 0;
    TimerHandle late = Timers::after(20, [&] { ++fired; });
    // Both timers are already due in the single run at 50 ms, so the cancel has to take effect
    // while that run is under way.
    Timers::after(10, [&] { late.cancel(); });
    TimerHandle direct = Timers::after(5, [&] { ++fired; });
    direct.cancel();
    Clock::advance(50);
    Timers::runDue();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(late.pending());
}

TEST_F(ManualClock, TimerRearmingItselfWithNoDelayWaitsForTheNextRun) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Due at once but created during the run, so runDue must leave it for the next call or it
        // would loop for ever.
        Timers::after(0, again);
    };
    Timers::after(0, again);
    Timers::runDue();
    EXPECT_EQ(runs, 1);
    Timers::runDue();
    EXPECT_EQ(runs, 2);
}

TEST_F(ManualClock, MainQueueDeliversOtherThreadsCallbacksOnTheMainThread) {
    auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { MainQueue::post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // Still the default id, which belongs to no thread: the callback did not run on the worker.
    EXPECT_NE(ranOn, mainId);
    MainQueue::drain();
    EXPECT_EQ(ranOn, mainId);
}

TEST_F(ManualClock, WaitingForTheMainQueueEndsWhenAWorkerPostsAndRunsWhatCame) {
    EXPECT_FALSE(MainQueue::waitAndDrain(0)) << "nothing queued";
    bool ran = false;
    std::thread worker([&] { MainQueue::post([&] { ran = true; }); });
    // 60000 is only an upper limit. The worker may post before or after the wait begins, and
    // either must end it.
    EXPECT_TRUE(MainQueue::waitAndDrain(60000));
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(MainQueue::waitAndDrain(0)) << "the queue was drained";
}
