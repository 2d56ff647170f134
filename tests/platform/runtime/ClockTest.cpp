#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

using namespace gw;

// However long the program ran before, a test's manual times are the same exact values on every run: a fade
// of 600 frames of 10 ms ends at 6000 ms, not a rounding short of it.
TEST(Clock, ManualTimeStartsAtZeroAndRealTimeGoesOnFromIt) {
    Clock::useManual(false);
    Clock::reset();
    // Some real time passes, as start-up takes its time before a test's runtime starts.
    while (Clock::nowPrecise() == 0) {
    }
    Clock::useManual(true);
    EXPECT_EQ(Clock::nowPrecise(), 0);
    for (int i = 0; i < 600; ++i)
        Clock::advance(10);
    EXPECT_EQ(Clock::nowPrecise(), 6000);
    Clock::advance(-5);
    EXPECT_EQ(Clock::now(), 6000) << "manual time never goes back";

    Clock::useManual(false);
    EXPECT_GE(Clock::nowPrecise(), 6000) << "real time goes on from where manual time stood";
}
